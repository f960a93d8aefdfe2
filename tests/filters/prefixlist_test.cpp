/*
 * Loads PREFIXLIST blocks of a ROUTING section and compares the resulting messages and table rows
 * with exact lists. The first test puts three blocks with one name into a single database, to show
 * how headers and entries are numbered. The second gives expect_refusals a common opening and
 * ending with a table of bodies, each beside the messages it must cause.
 */
#include "support/descriptions.h"

namespace vek {
namespace {

TEST(PrefixLists, KeepTheirOwnEntriesAcrossBlocks) {
    Database db;
    const Outcome outcome = db.load(section("ROUTING", R"x(
        PREFIXLIST D.N BEGIN DESCRIPTION = (PFX-NAME = "a")
            FORMAT = (TYPE = DENY, NETWORK = "IP(INTERFACE)", PREFIX = auto, GREATER = 9, LESS = 32, REPEATBY = "BYRP()")
            FORMAT = (TYPE = permit, NETWORK = "IP(SERVER)") END
        PREFIXLIST D.M BEGIN DESCRIPTION = (PFX-NAME = "a") FORMAT = (TYPE = deny, NETWORK = "IP(SERVER)") END
        PREFIXLIST D.N BEGIN DESCRIPTION = (PFX-NAME = "a", CONTEXT = "BYHOST()") FORMAT = (TYPE = deny,
            NETWORK = "", PREFIX = 1) END)x"));
    // Both warnings concern the third block, which repeats a name within D.N; the same name under
    // D.M causes none. A warning does not stop the load, so the rows below include that block.
    EXPECT_THAT(
        outcome.messages,
        ElementsAre(
            "WARNING: PREFIX LIST 'a' for 'D.N' has a CONTEXT and does not have any variables in the PFX-NAME, may cause duplicate entries : @ 7. \n\n",
            "WARNING: Possible Duplicate definition for prefix list.  : a @ 7\n"));
    EXPECT_THAT(db.rows("SELECT * FROM domainprefixhdr"),
                ElementsAre("1|D|N|1||||a", "1|D|M|1||||a", "1|D|N|2|BYHOST()|||a"));
    // PREFIX = auto is stored as -1, LESS stands before GREATER, and numbers left out become 0.
    // The empty NETWORK of the last entry passes because PREFIX is given.
    EXPECT_THAT(db.rows("SELECT * FROM domainprefixlist"),
                ElementsAre("1|D|N|1|1|BYRP()|deny|IP(INTERFACE)|-1|32|9", "1|D|N|1|2||permit|IP(SERVER)|0|0|0",
                            "1|D|M|1|1||deny|IP(SERVER)|0|0|0", "1|D|N|2|1||deny||1|0|0"));
}

TEST(PrefixLists, Refusals) {
    // The variable in the name keeps the CONTEXT warning out of the expected messages.
    const std::string header = R"x(DESCRIPTION = (PFX-NAME = "a<VAR(rate)>", CONTEXT = "BYHOST()") )x";
    const std::string no_filters = "ERROR: No  filters specified for filterlist @2 \n";
    expect_refusals(
        section("ROUTING", "PREFIXLIST D.N BEGIN "), " END",
        {{"entry", {"ERROR: Invalid attribute name : ENTRY @2\n"}},
         {"FORMAT", {"ERROR: Prefix list name has to be specified first @2 \n"}},
         {header, {no_filters}},
         {header + header, {no_filters}},
         {"DESCRIPTION = ()", {"ERROR : Mandatory field 'PFX-NAME' is not defined: 2\n"}},
         {header + "FORMAT = (less = 8, PREFIX = 8)", {"ERROR: Token 'LESS' should come after PREFIX: @ 2\n"}},
         {header + "FORMAT = (REPEATBY = \"BY()\")", {"ERROR : Invalid Function name : BY @ 2\n"}},
         {R"(DESCRIPTION = (PFX-NAME = "a") FORMAT = (NETWORK = ""))",
          {"ERROR: ip address/network is required for the prefix network:  @ 2\n"}},
         {header + "FORMAT = (TYPE = deny\n)",
          {"ERROR : Mandatory field 'NETWORK' for FORMAT in PREFIXLIST is not defined: 2\n"}}});
}

}  // namespace
}  // namespace vek
