// The checks that speak for themselves, seen through a whole load.
#include "support/descriptions.h"

namespace vek {
namespace {

TEST(DynamicLists, OwnersAreCheckedAtTheEndOfEverySection) {
    const std::string blocks =
        "SERVICE-TYPE NOC BEGIN SERVICENAME = watch HOSTTYPE = \"probe\"\n"
        "VARIABLE = (NAME = peer, MODE = VARIABLE-UNASSIGNED, TYPE = DYNAMIC-LIST, LISTNAME = \"LATER\") END\n";
    const Outcome defined = Database{}.load(topology(blocks + R"(DOMAIN LATER BEGIN
        VARIABLE = (NAME = COUNTRYCODE, MODE = VARIABLE-UNASSIGNED)
        VARIABLE = (NAME = LOCATIONCODE, MODE = VARIABLE-UNASSIGNED)
        VARIABLE = (NAME = SITENAME, MODE = VARIABLE-UNASSIGNED) END)"));
    EXPECT_TRUE(defined.loaded()) << defined;

    EXPECT_THAT(Database{}.load(topology(blocks + "NETWORKNAME = NET, SECTION = FIREWALL\n\n")).errors(),
                ElementsAre("ERROR : Invalid domain Name for owner info : LATER @ 4\n",
                            "ERROR : Invalid domain Name for owner info : LATER @ 6\n"));
}

TEST(Evalexp, SaysWhatIsWrongBeforeItIsRefused) {
    const auto refused = [](const std::string& value, const std::string& reason) {
        return Refusal{value, {reason + " @ 2\n", "ERROR: Invalid expression: '" + value + "' @ 2\n"}};
    };
    expect_refusals(
        section("ROUTING", R"(MAP-CLASS D.N BEGIN DESCRIPTION = (NAME = "m", USAGE = framerelay, OWNER = "o") )"
                           R"(ATTRIBUTES = (PEAK = ")"),
        R"(") END)",
        {refused("EVALEXP", "ERROR: Invalid expression function: 'EVALEXP'"),
         refused("EVALEXP(2)+1", "ERROR: Invalid characted after EVALEXP: 'EVALEXP(2)+1'"),
         refused("EVALEXP(4//2)", "ERROR: Expression syntax error: 'EVALEXP(4//2)'"),
         refused("EVALEXP(bw/8)", "Error in eval expression: variables not defined in <>: 'EVALEXP(bw/8)'"),
         refused("EVALEXP(<VAR(HOSTNAME)>)",
                 "ERROR: One of variable in expression is not of type 'NUMBER': '(<VAR(HOSTNAME)>)'")});
}

}  // namespace
}  // namespace vek
