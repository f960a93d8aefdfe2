/*
 * Checks the NETWORK block, which describes the network named in the section header, and the
 * NETWORKVARS blocks with their fixed variables. Values are compared with the stored rows
 * character by character, since most of the rules here are about what is kept as written and what
 * is changed to capitals.
 */
#include "support/descriptions.h"

namespace vek {
namespace {

TEST(Network, StoresItsAttributesAsWritten) {
    Database db;
    // The header says net and the block NET, which is accepted, while net in the block under a
    // header NET is refused in the next test. The apostrophe, the umlaut, the single blank and the
    // empty string have to reach the table unchanged.
    const Outcome outcome = db.load(R"(networkname = net, section = topology
        NETWORK NET BEGIN city = "Köln" ORGANIZATION = "O'Neil" ADDRESS = " " COUNTRY = ""
            EXPORTEDZONENAME = "e" NETWORKZONENAME = "z" END)");
    EXPECT_TRUE(outcome.loaded()) << outcome;
    EXPECT_THAT(db.rows("SELECT * FROM networks"), ElementsAre("1|NET|O'Neil| |Köln||z|e|ALL"));
}

TEST(Network, Refusals) {
    const std::string long_text(81, 'x');
    const std::string missing = "ERROR: Mandatory variable 'ORGANIZATION' not given in NETWORK block : @ 2\n";
    expect_refusals(
        "NETWORKNAME = NET, SECTION = TOPOLOGY\nNETWORK ", " END",
        {{"NET BEGIN\nCITY = \"a\" city = \"" + long_text + "\"",
          {"ERROR: Duplicate token: 'CITY' @ 3\n",
           "ERROR: token size exceeds datbase field size :  '" + long_text + "' @ 3\n", missing}},
         {"NET BEGIN CITY = a END NETWORK NET BEGIN",
          {"ERROR : Invalid syntax specify value within quoted string: a @ 2\n",
           "ERROR: Multiple Network blocks @ 2 \n"}},
         {"NET BEGIN town", {"ERROR : Invalid Input :TOWN @2 \n"}},
         {"net BEGIN END x", {missing, "ERROR:Network name does not match with the section header\n"}}});
}

TEST(NetworkVariables, AreNumberedWithinTheirBlock) {
    Database db;
    // The word before the first "=" need not be VARIABLE. Names differ by case, so a and A can
    // both exist, and the type is STRING when none is given.
    db.load(bare_topology(R"(
        NETWORKVARS BEGIN VARIABLE = (NAME = a, MODE = fixed-assigned, VALUE = "x")
                          anything = (NAME = b, MODE = FIXED-ASSIGNED, TYPE = boolean, VALUE = true) END
        NETWORKVARS BEGIN VARIABLE = (NAME = A, MODE = FIXED-ASSIGNED, TYPE = NUMBER, VALUE = 007) END)"));
    // The boolean is stored in capitals, but the number keeps its leading zeros. The sequence
    // starts again at 1 in the second block.
    EXPECT_THAT(db.rows("SELECT * FROM networkvars"),
                ElementsAre("1|1|a|STRING|x", "1|2|b|BOOLEAN|TRUE", "1|1|A|NUMBER|007"));
}

TEST(NetworkVariables, Refusals) {
    // One variable can draw several messages, as reading goes on after a wrong mode and type up to
    // the check for duplicates. That check reaches across blocks, although the numbering does not.
    expect_refusals(bare_topology("NETWORKVARS BEGIN VARIABLE = (NAME = a, MODE = FIXED-ASSIGNED, VALUE = \"x\") "),
                    " END",
                    {{"VARIABLE = (NAME = a, MODE = m, TYPE = t, VALUE = \"x\")",
                      {"ERROR: Only FIXED-ASSIGNED type of variables are allowd for Network variables :M @2\n",
                       "ERROR: Syntsx error . Invalid mode specified :M @2\n",
                       "ERROR :Syntax error . Invalid type specified :T @2\n",
                       "ERROR Duplicate definition of network variable : a @2\n"}},
                     {"END NETWORKVARS BEGIN VARIABLE = (NAME = a, MODE = FIXED-ASSIGNED, VALUE = \"y\")",
                      {"ERROR Duplicate definition of network variable : a @2\n"}},
                     {"12", {"ERROR : Invalid Input : 12 @2 3\n"}}});
}

}  // namespace
}  // namespace vek
