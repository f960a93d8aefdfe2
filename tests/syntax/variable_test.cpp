/*
 * Checks how a VARIABLE definition is read: which faults are reported, in which order and wording,
 * and which values reach the networkvars table.
 */
#include "support/descriptions.h"

namespace vek {
namespace {

// The text before each case has already given MODE, so a case that gives it again reports a
// duplicate. Keywords match in either case, so name repeats NAME, but a quoted "NAME" is not taken
// as one. Several cases expect more than one message, since reading can go on after a fault.
TEST(VariableDefinition, Refusals) {
    const std::string long_text(101, 'x');
    // The RANGE case sits on the edge of a signed 32-bit number: 2147483647 is accepted for
    // MINVALUE, and 2147483648, one more, is refused for MAXVALUE. Order counts as well: TYPE
    // after VALUE is refused, and so is MINVALUE before TYPE = RANGE.
    expect_refusals(
        bare_topology("NETWORKVARS BEGIN VARIABLE = (MODE = FIXED-ASSIGNED, "), ") END",
        {{"VALUE = \"x\"", {"ERROR: token 'NAME' is missing in VARIABLE block : @ 2\n"}},
         {"NAME = a,", {"ERROR :Syntax error 'NAME' 'MODE','TYPE'  'VALUE' or 'OPTIONAL' expected: ) @2\n"}},
         {"NAME = a VALUE", {"ERROR : Syntax error ',' or ')' expected :VALUE @2\n"}},
         {"NAME = a, name = b",
          {"ERROR: Duplicate token : 'NAME' @ 2\n",
           "ERROR : Syntax error . A value is expected for type STRING @2\n"}},
         {"NAME = a, \"NAME\" = \"b\"",
          {"ERROR :Syntax error 'NAME' 'MODE','TYPE'  'VALUE' or 'OPTIONAL' expected: NAME @2\n"}},
         {"VALUE = 12", {"ERROR : Specify variable value within quotes : 12 @2\n"}},
         {"VALUE = \"" + long_text + '"',
          {"ERROR: token size exceeds datbase field size :  '" + long_text + "' @ 2\n"}},
         {"VALUE = \"x\", TYPE = STRING",
          {"ERROR: Give TYPE before DEFAULTVALUE,VALUE or LISTNAME fields : @ 2\n"}},
         {"NAME = a, TYPE = BOOLEAN, VALUE = yes, OPTIONAL",
          {"ERROR : Invalid value for BOOLEAN attribute . Valid values are TRUE/FALSE : YES @2\n",
           "ERROR: OPTIONAL attribute can be given only for variables of mode VARIABLE-UNASSIGNED @ 2 \n",
           "ERROR: OPTIONAL attribute can be given only for variables of type NUMBER and STRING @ 2 \n"}},
         {"NAME = a, TYPE = NUMBER, VALUE = \"1\", UNIQUECONS = x, LISTNAME = l",
          {"ERROR : Invalid value for NUMBER attribute. Must be a number : 1 @2\n",
           "ERROR :Syntax error . Invalid constraint specified :X @2\n",
           "ERROR : Syntax error . List value can only be  specified for 'STATIC-LIST','DYNAMIC-LIST': ) @2\n"}},
         {"NAME = a, MINVALUE = 1, TYPE = RANGE, VALUE = \"1\"",
          {"ERROR : MINVALUE attribute can be specified only for RANGE types : @2\n",
           "ERROR : Syntax error . A value is expected for type RANGE @2\n"}},
         {"NAME = a, TYPE = RANGE, VALUE = \"1\", MINVALUE = 2147483647, MAXVALUE = 2147483648",
          {"ERROR : Invalid value for MAXVALUE attribute. Must be a number : 2147483648 @2\n"}},
         {"NAME = a, TYPE = STATIC-LIST, VALUE = \"1\", LISTNAME = l",
          {"ERROR : Syntax error . Invalid List Name specified : l @2\n"}},
         {"MODE = DERIVED-VAR, VALUE = \"a.b.c\"",
          {"ERROR: Duplicate token : 'MODE' @ 2\n", "ERROR: Wrong value for DERIVED-VAR: @ 2\n"}}});
}

// Both separators are judged by their text, so quotes do not hide them.
TEST(VariableDefinition, EndsAtAQuotedClose) {
    // The raw string needs its own delimiter because the text contains a parenthesis followed by a
    // quote, which would end a plain one.
    Database db;
    const Outcome outcome = db.load(bare_topology(R"net(NETWORKVARS BEGIN
        VARIABLE = (NAME = a, MODE = FIXED-ASSIGNED "," VALUE = "v" ")"
        VARIABLE = (NAME = b, MODE = FIXED-ASSIGNED, VALUE = ")") END)net"));
    EXPECT_TRUE(outcome.loaded()) << outcome;
    // In a, the quoted comma and parenthesis act as separators. In b, the quoted parenthesis
    // stands where a value is expected, so it is stored as the value.
    EXPECT_THAT(db.rows("SELECT * FROM networkvars"), ElementsAre("1|1|a|STRING|v", "1|2|b|STRING|)"));
}

}  // namespace
}  // namespace vek
