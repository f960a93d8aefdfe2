/*
 * Checks DOMAIN blocks: how their variables are stored in order, and which names, modes, types and
 * references are refused. Every complete domain needs three site variables, so the tests share
 * them as a constant and add their own variables behind them.
 */
#include "support/descriptions.h"

namespace vek {
namespace {

// Without these three a domain is refused at its END, which would hide what a case is meant to
// show.
const std::string site_variables = "VARIABLE = (NAME = COUNTRYCODE, MODE = VARIABLE-UNASSIGNED) "
                                   "VARIABLE = (NAME = LOCATIONCODE, MODE = VARIABLE-UNASSIGNED) "
                                   "VARIABLE = (NAME = SITENAME, MODE = VARIABLE-UNASSIGNED) ";

TEST(Domains, StoreTheirVariablesInOrder) {
    Database db;
    // The word before the equals sign need not be VARIABLE, as `area` shows. The dynamic value may
    // refer to `area` because that was defined before it, and to DOMAINID, which is not defined in
    // the block.
    const Outcome outcome = db.load(topology("DOMAIN d BEGIN " + site_variables + R"(
        area = (NAME = area, MODE = variable-unassigned, TYPE = RANGE, MINVALUE = 1, MAXVALUE = 9, UNIQUECONS = global)
        VARIABLE = (NAME = tag, DISPLAYNAME = Tag, MODE = DYNAMIC-ASSIGNED, VALUE = "<area,1,2><DOMAINID,1,2>") END)"));
    EXPECT_TRUE(outcome.loaded()) << outcome;
    // The lower-case d is a domain of its own beside D.
    EXPECT_THAT(db.rows("SELECT * FROM domain"), ElementsAre("1|D", "1|E", "1|d"));
    // Skips the three site variables, which take the numbers 1 to 3. A missing display name is
    // filled with the name, and a missing type with STRING.
    EXPECT_THAT(db.rows("SELECT * FROM domainvariables WHERE sequence > 3"),
                ElementsAre("1|d|4|area|area|RANGE|VARIABLE-UNASSIGNED|0|1|9||||GLOBAL",
                            "1|d|5|tag|Tag|STRING|DYNAMIC-ASSIGNED|0|0|0|||<area,1,2><DOMAINID,1,2>|"));
}

TEST(Domains, Refusals) {
    const std::string long_name(31, 'x');
    const std::string begun = "F BEGIN " + site_variables;
    expect_refusals(
        topology("DOMAIN "), " END",
        {{"D BEGIN", {"ERROR : Duplicate definition of domain: D @2 \n"}},
         {long_name + " BEGIN", {"ERROR: Token exceeds maximum size: '" + long_name + "' @ 2\n"}},
         {"F x", {"ERROR : Keyword 'BEGIN' expected: x @ 2 \n"}},
         {"F BEGIN\n\"x\"", {"ERROR : Invalid Input : X @3\n"}},
         {"F BEGIN\nv = (NAME = COUNTRYCODE, MODE = VARIABLE-UNASSIGNED) v = (NAME = LOCATIONCODE, "
          "MODE = VARIABLE-UNASSIGNED) v = (NAME = sitename, MODE = VARIABLE-UNASSIGNED)",
          {"ERROR: All mandatory variables for domain 'F' are not given, variables COUNTRYCODE, LOCATIONCODE and "
           "SITENAME are essential: @ 2\n"}},
         {begun + "v = (NAME = SITENAME, MODE = m, TYPE = t, VALUE = \"x\")",
          {"ERROR: Syntax error . Invalid mode specified :M @2\n",
           "ERROR: Syntax error . Invalid type specified : T @2\n",
           "ERROR : Duplicate definition of domain variable : SITENAME @ 2\n"}},
         {begun + "v = (NAME = a, MODE = DYNAMIC-ASSIGNED, VALUE = \"<NODEID,1,2>\")",
          {"ERROR : Invalid variable (NODEID) used in dynamic variable @ 2\n"}}});
}

}  // namespace
}  // namespace vek
