/*
 * Loads BGP routing blocks and checks the rows for networks, aggregates, peer groups and
 * neighbours, or the messages for refused text. Items are read in order, and that order counts: a
 * neighbour or member can refer to a peer group that stands before it in the block. Names belong
 * to one node type, so D.N and D.M can each have a group g.
 */
#include "support/descriptions.h"

namespace vek {
namespace {

// Leaves the block open. The caller adds the END, either in its own text or as the common end of
// expect_refusals.
std::string bgp(const std::string& items) { return section("ROUTING", "ROUTING-BGP D.N ASN 9 M BEGIN " + items); }

TEST(Bgp, NumbersNetworksAndAggregatesApart) {
    Database db;
    db.load(bgp(R"net(
        NETWORK = (NETWORK = "0.0.0.0", PREFIX = 0)
        AGGREGATE = (NETWORK = "IP(CONN.c)", PREFIX = 8, AS-SET = true, ADVERTISE-MAP = "adv", SUPPRESS-MAP = "sup",
                     ATTRIBUTE-MAP = "att")
        "network" = (NETWORK = "IP(CONN.c)", PREFIX = auto, ROUTEMAP = "map")
        AGGREGATE = (NETWORK = "0.0.0.0", PREFIX = 0, AS-SET = FALSE, SUMMARY-ONLY = TRUE) END)net"));
    EXPECT_THAT(db.rows("SELECT * FROM domainbgpnetwork"),
                ElementsAre("1|D|N|BGP|9|1|0.0.0.0|0|", "1|D|N|BGP|9|2|IP(CONN.c)|-1|map"));
    // The address is stored with a space after it, which the expected rows must keep.
    EXPECT_THAT(db.rows("SELECT * FROM domainbgpaddragrr"),
                ElementsAre("1|D|N|1|IP(CONN.c) |8|1|0|adv|sup|att", "1|D|N|2|0.0.0.0 |0|0|1|||"));
}

TEST(Bgp, GroupsAndNeighboursStoreTheSameSettings) {
    // Ends with the parenthesis that closes the list, so a caller opens PEER or NEIGHBOR and puts
    // this last.
    const std::string settings =
        R"net(UPDATE-SOURCE = "INT()", REMOTEAS = 5, ROUTEMAP-IN = "ri", ROUTEMAP-OUT = "ro",
        FILTERLIST-IN = "fi", FILTERLIST-OUT = "fo", DISTLIST-IN = "di", DISTLIST-OUT = "do", PREFIXLIST-IN = "pi",
        PREFIXLIST-OUT = "po", WEIGHT = 6, EBGP-MULTI-HOP = 7, ROUTEMAP = "r", AUTHENTICATED = true,
        NEXT-HOP-SELF = TRUE, DEFAULT-ORIGINATE = TRUE, SEND-COMMUNITY = FALSE) )net";
    // Column order differs from the text: the 1 after the AS number is AUTHENTICATED, and the
    // final 0 is SEND-COMMUNITY. The 0 after po is ROUTE-REFLECTOR-CLIENT, which the settings
    // leave out. Both tables share this run of columns.
    const std::string stored = "INT()|5|1|ri|ro|fi|fo|di|do|pi|po|0|1|6|7|1|r|0";
    Database db;
    db.load(bgp("PEER = (PEER-NAME = g, " + settings + R"net(PEER-MEMBER # g = (rate = 1, label = "a b",)
        NEIGHBOR = (NEIGHBOR = "IP(CONN.c)", PEER-GROUP = "g", )net" +
                settings + R"net(
        NEIGHBOR = (NEIGHBOR = "IP()", ROUTEMAP-IN = "<VAR(vlan)>", CONTEXT = "BYCONN(c)", WEIGHT = "<VAR(vlan)>",
                    ROUTE-REFLECTOR-CLIENT = TRUE, NEXT-HOP-SELF = TRUE) END
        ROUTING-BGP D.M ASN 9 M BEGIN PEER = (PEER-NAME = g, SEND-COMMUNITY = TRUE, AUTHENTICATED = TRUE) END)net"));
    EXPECT_THAT(db.rows("SELECT * FROM domainbgppeer"),
                ElementsAre("1|D|N|g|" + stored, "1|D|M|g|||1|||||||||0|0|||0||1"));
    // Neighbours have three context columns before the shared run and the group after it; without
    // a group a single blank is stored. In the second one ROUTEMAP-IN may use vlan before CONTEXT
    // is given, but WEIGHT has to follow it, as BgpSessions shows.
    EXPECT_THAT(db.rows("SELECT * FROM domainbgpinfo"),
                ElementsAre("1|D|N|1|IP(CONN.c)||||" + stored + "|g",
                            "1|D|N|2|IP()|BYCONN(c)|||||0|<VAR(vlan)>||||||||1|1|<VAR(vlan)>||0||0| "));
    EXPECT_THAT(db.rows("SELECT * FROM domainbgppeerrule"), ElementsAre("1|D|N|g|rate|1", "1|D|N|g|label|a b"));
}

// PREFIX is checked as soon as it is read, so 33 is refused without waiting for an address.
TEST(Bgp, Refusals) {
    const std::string long_id(31, 'x');
    expect_refusals(
        bgp(""), " END",
        {{R"(ROUTERID = "")", {"Error:valid ip network is required for the bgp network statement:  @ 2\n"}},
         {"CLUSTERID = 1", {"Error: Specify bgp network within quotes: 1 @ 2\n"}},
         {"CLUSTERID = \"" + long_id + "\"", {"ERROR: Token length exceeds max size: '" + long_id + "' @ 2\n"}},
         {R"(NETWORK = (NETWORK = ""))", {"Error: Network address not specifed. @ 2\n"}},
         {R"(NETWORK = (PREFIX = 0, NETWORK = "0.0.0.0"))", {"Error:Number (1 to 32) expected : 0 @ 2\n"}},
         {"AGGREGATE = (PREFIX = 33)", {"Error: Number (1 to 32) expected : 33 @ 2\n"}},
         {R"net(AGGREGATE = (NETWORK = "INT()"))net",
          {"Error: ip address/network is required for the bgp address aggregate: INT() @ 2\n"}},
         {"AGGREGATE = (\nNETWORK = \"0.0.0.0\")",
          {"Error : Mandatory field 'PREFIX' for AGGREGATE is not defined: 2\n"}}});
}

// Group g exists in every case, which makes the repeated PEER a duplicate and shows that case
// counts: G is not defined.
TEST(BgpSessions, Refusals) {
    // The variable vlan belongs to a connection, so it is unknown wherever no context leads to
    // one.
    const std::string unknown_variable = "ERROR : Invalid node/domain/connection attribute  : vlan @2 \n";
    const std::string unknown_group = "Error: Invalid peer name. Not defined : G @ 2\n";
    // A keyword such as weight can be neither a group name nor a member attribute. PEER-NAME is
    // valid in PEER but not in NEIGHBOR, where the group is given by PEER-GROUP.
    expect_refusals(
        bgp("PEER = (PEER-NAME = g) "), " END",
        {{"PEER = (PEER-NAME = g)", {"Error: Duplicate peer name. Already defined : g @ 2\n"}},
         {R"(PEER = (PEER-NAME = ""))", {"Error: Peername not specifed. @ 2\n"}},
         {"PEER = (\n)", {"Error : Mandatory field 'PEER-NAME' in bgppeertokens is not defined: 2\n"}},
         {R"(PEER = (WEIGHT = "1"))", {"Error: Number expected for weight : 1 @ 2\n"}},
         {R"(PEER = (UPDATE-SOURCE = ""))", {"Error: Interfacename  is required for update source :  @ 2\n"}},
         {R"net(PEER = (DISTLIST-IN = "<VAR(vlan)>"))net", {unknown_variable}},
         {"PEER-MEMBER # G = ()", {unknown_group}},
         {"PEER-MEMBER # weight = ()", {"Error: bgp peer name expected : weight @2\n"}},
         {"PEER-MEMBER # g = (vlan = 1, weight = 2)",
          {unknown_variable, "Error: Invalid attribute name : weight @ 2\n"}},
         {"NEIGHBOR = (PEER-GROUP = G)", {unknown_group}},
         {"NEIGHBOR = (peer-name = g)", {"ERRor: Invalid attribute name : PEER-NAME @ 2\n"}},
         {"NEIGHBOR = (SEND-COMMUNITY = YES)", {"ERRor: Invalid syntax boolean value expected @2\n"}},
         {"NEIGHBOR = ()", {"ERRor: Neighbor not specifed. @ 2\n"}},
         {"NEIGHBOR = (\nNEIGHBOR = \"INT()\")", {"Error:ip address  is required for neighbor: INT() @ 2\n"}},
         {R"net(NEIGHBOR = (WEIGHT = "<VAR(vlan)>", CONTEXT = "BYCONN(c)"))net", {unknown_variable}},
         {R"net(NEIGHBOR = (NEIGHBOR = "IP(CONN.c)", FILTERLIST-OUT = "<x>", ROUTEMAP = "<VAR(vlan)>"))net",
          {unknown_variable}}});
}

}  // namespace
}  // namespace vek
