// EIGRP, IGRP and RIP, and through them the items that they share with OSPF and BGP.
#include "support/descriptions.h"

namespace vek {
namespace {

// The two EIGRP networks have a row each but share one area row. IGRP has passive interfaces and
// no network, so it gets no area at all.
TEST(DistanceVector, ABlockWithNetworksHasOneArea) {
    Database db;
    const Outcome outcome = db.load(section("ROUTING", R"net(
        ROUTING-EIGRP D.N PROCESS 100 M BEGIN
            NETWORK = (INTERFACE = "INT()", SUMMARY-ADDRESS = "0.0.0.0", SUMMARY-PREFIX = 0, AUTHENTICATION = true)
            NETWORK = (INTERFACE = "INT(CONN.c)", SUMMARY-ADDRESS = "IP(CONN.c)", SUMMARY-PREFIX = AUTO) END
        ROUTING-IGRP D.N PROCESS 100 M BEGIN PASSIVE-INTERFACE = ("INT()", "INT()") PASSIVE-INTERFACE = () END
        ROUTING-RIP D.N M BEGIN NETWORK = (INTERFACE = "INT()", AUTHENTICATION = FALSE) END)net"));
    EXPECT_TRUE(outcome.loaded()) << outcome;
    // SUMMARY-PREFIX = AUTO is stored as -1, and RIP, which has no process number, has 0 in that
    // column.
    EXPECT_THAT(db.rows("SELECT * FROM domainconnareas"),
                ElementsAre("1|D|N|EIGRP|IP|100|1|INT()|0.0.0.0|0|1",
                            "1|D|N|EIGRP|IP|100|1|INT(CONN.c)|IP(CONN.c)|-1|0", "1|D|N|RIP|IP|0|1|INT()||0|0"));
    EXPECT_THAT(db.rows("SELECT * FROM domainnodeareas"),
                ElementsAre("1|D|N|EIGRP|IP|0|0|1||0|", "1|D|N|RIP|IP|0|0|1||0|"));
    // Interfaces are not checked for repeats, so INT() given twice makes two rows; the empty list
    // adds none.
    EXPECT_THAT(db.rows("SELECT * FROM domainpassiveint"),
                ElementsAre("1|D|N|IGRP|100|INT()", "1|D|N|IGRP|100|INT()"));
}

// PROCESSID and ASN fill the same column and the later one wins, so 10 followed by 20 leaves 20.
// With neither, a single blank is stored.
TEST(Redistribution, KeepsTheLaterNumberOrABlank) {
    Database db;
    db.load(section("ROUTING", R"net(ROUTING-RIP D.N M BEGIN
        REDISTRIBUTION = (PROTOCOL = Static)
        REDISTRIBUTION = (PROTOCOL = OSPF, PROCESSID = 10, ASN = "20", METRIC = "<VAR(rate)>", METRIC-TYPE = e1,
                          ROUTEMAP = "r", TAG = "t", WEIGHT = "w", MATCH = "m") END)net"));
    EXPECT_THAT(db.rows("SELECT * FROM domainredist"),
                ElementsAre("1|D|N|RIP|0|static| ||||||", "1|D|N|RIP|0|ospf|20|<VAR(rate)>|e1|r|t|w|m"));
}

// LIST-NAME and PREFIX-NAME share a column too, and the later one is kept. The type beside it must
// follow: p then a gives 0 and a, while a then p gives 1 and p. Distribute and offset lists count
// separately, and the BGP block starts at 1 again.
TEST(DistributeLists, AreNumberedWithinTheirBlockAndTypedByTheNameThatIsKept) {
    Database db;
    db.load(section("ROUTING", R"net(
        ROUTING-RIP D.N M BEGIN
            DISTRIBUTE = (PREFIX-NAME = "p", LIST-NAME = "a", DIRECTION = IN, INTERFACE = "")
            OFFSET = (LIST-NAME = "a", DIRECTION = IN, OFFSET = 0000007)
            OFFSET = (LIST-NAME = "b", DIRECTION = out, OFFSET = 2, INTERFACE = "INT()", CONTEXT = "BYRP()")
            DISTRIBUTE = (LIST-NAME = "a", PREFIX-NAME = "p", DIRECTION = out, INTERFACE = "INT()", PROTOCOL = BGP,
                          ASN = "VAR(rate)", CONTEXT = "BYRP()") END
        ROUTING-BGP D.N ASN 9 M BEGIN DISTRIBUTE = (LIST-NAME = "a", DIRECTION = in, INTERFACE = "") END)net"));
    EXPECT_THAT(db.rows("SELECT * FROM domaindistlist"),
                ElementsAre("1|D|N|RIP|1|0||||0|a|in|1|||", "1|D|N|RIP|2|0|BYRP()|||1|p|out|1|INT()|bgp|VAR(rate)",
                            "1|D|N|BGP|1|9||||0|a|in|1|||"));
    // The offset is kept as text, so the zeros of 0000007 survive. Its seven characters fit,
    // whereas the eight of 12345678 are refused below.
    EXPECT_THAT(db.rows("SELECT * FROM domainoffsetlist"),
                ElementsAre("1|D|N|RIP|1||||a|in|0000007|", "1|D|N|RIP|2|BYRP()|||b|out|2|INT()"));
}

// The direction may be in either case but not in quotes: IN is accepted above and "IN" is refused
// for both kinds of list. In PASSIVE-INTERFACE the elements are checked one by one, so two bad
// ones give two messages.
TEST(DistanceVector, Refusals) {
    const std::string long_name(31, 'x');
    const std::string list = R"(LIST-NAME = "a", DIRECTION = in, )";
    // Used four times in a row to pass the limit of three contexts.
    const std::string context = "CONTEXT = \"BYRP()\", ";
    expect_refusals(
        section("ROUTING", "ROUTING-RIP D.N M BEGIN "), " END",
        {{"NETWORK = ()", {"Error Interfacename not specified for routing protocol. @ 2\n"}},
         {R"net(NETWORK = (INTERFACE = "IP(CONN.c)"))net", {"Error: Interfacename  expected: IP(CONN.c) @ 2\n"}},
         {R"(NETWORK = (SUMMARY-ADDRESS = ""))", {"Error:ip address/network is required for the range:  @ 2\n"}},
         {R"net(PASSIVE-INTERFACE = ("VAR(rate)", x))net",
          {"Error: Interfacename  is required for passive interface : VAR(rate) @ 2\n",
           "Error: Invalid syntax interface identifiers expected within quotes @ 2\n"}},
         {"REDISTRIBUTION = (METRIC = 1)", {"Error :Redist protocol not specified for redistribution. @ 2\n"}},
         {"REDISTRIBUTION = (PROTOCOL = ISIS)", {"Error: Invalid redistribute protocol specified : isis @ 2\n"}},
         {R"(REDISTRIBUTION = (METRIC = "low"))", {"ERROR:  Invalid Function name : low @ 2\n"}},
         {"REDISTRIBUTION = (ROUTEMAP = \"" + long_name + "\")",
          {"ERROR: Token exceeded the max length: " + long_name + " @2\n"}},
         {R"(DISTRIBUTE = (CONTEXT = "x", CONTEXT = ""))",
          {"ERROR : Function name expected : x @ 2\n",
           "Error:ip address/network is required for the context:  @ 2\n",
           "Error: Interfacename not specified for routing protocol. @ 2\n"}},
         {"DISTRIBUTE = (\n" + list + ")",
          {"Error : Mandatory field 'INTERFACE' in DISTRIBUTION is not defined: 2\n"}},
         {"DISTRIBUTE = (" + list + R"(INTERFACE = "", ASN = 9))", {"ERROR : Function name expected : 9 @ 2\n"}},
         {R"(DISTRIBUTE = (DIRECTION = "IN"))", {"Error: in/out expected  : IN @ 2\n"}},
         {R"(OFFSET = (DIRECTION = "IN"))", {"Error: in/out expected  : in @ 2\n"}},
         {"OFFSET = (OFFSET = 12345678)", {"ERRORL Token exceeded the max length: 12345678 @2\n"}},
         {"OFFSET = (\n" + list + ")", {"Error : Mandatory field 'OFFSET' in offsetlist is not defined: 2\n"}},
         {"OFFSET = (" + list + R"net(OFFSET = 1, INTERFACE = "IP(CONN.c)"))net",
          {"Error: interfacename expected : IP(CONN.c) @ 2\n"}},
         {"OFFSET = (" + context + context + context + context + ")",
          {"ERROR: Maximum of three contexts can be defined: @ 2\n"}}});
}

}  // namespace
}  // namespace vek
