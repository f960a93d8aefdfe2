#include "support/descriptions.h"

namespace vek {
namespace {

// Twelve blocks leave eleven rows, because a ROUTING-STATIC block registers no protocol. OSPF
// processes 1 and 01 are separate instances, as the process is kept as text. RIP is stored with
// instance 0, the multicast protocols with 1.
TEST(ProtocolBlocks, RegisterOneInstanceEach) {
    Database db;
    const Outcome outcome = db.load(section("ROUTING", R"net(
        ROUTING-STATIC D.N BEGIN END
        ROUTING-OSPF D.N process 1 m BEGIN AREA # 0 . STUB = stub END
        ROUTING-OSPF D.N PROCESS 01 O BEGIN USAGE-CONDITION = "IFHOST()" AREA # 0 . STUB = stub END
        ROUTING-EIGRP D.N PROCESS 1 M BEGIN END
        ROUTING-IGRP D.N PROCESS 1 O BEGIN USAGE-CONDITION = "IFHOST()" END
        ROUTING-RIP D.N o BEGIN USAGE-CONDITION = "IFHOST()" usage-condition = "IFCONN(c)" END
        ROUTING-RIP D.M M BEGIN END
        ROUTING-BGP D.N asn "<VAR(rate)>" O BEGIN "usage-condition" = "IFHOST(h)"
            ROUTERID = "IP(CONN.c)" ROUTERID = "IP(INTERFACE)" CLUSTERID = "c<VAR(label)>" END
        ROUTING-PIM D.N O BEGIN USAGE-CONDITION = "BYRP()" END
        ROUTING-IGMP D.N O BEGIN USAGE-CONDITION = "BYRP()" END
        ROUTING-MSDP D.N O BEGIN USAGE-CONDITION = "ifhost(h)" ORIGINATORID = "INT()" END
        ROUTING-DVMRP D.N O BEGIN USAGE-CONDITION = "BYRP()" END)net"));
    EXPECT_TRUE(outcome.loaded()) << outcome;
    // Of a repeated setting the last one stays: IFCONN(c) replaces IFHOST() for RIP, and
    // IP(INTERFACE) replaces IP(CONN.c) for BGP. The condition of MSDP is stored in capitals,
    // while BGP keeps its h as written.
    EXPECT_THAT(
        db.rows("SELECT * FROM domainprotocols"),
        ElementsAre("1|D|N|OSPF|1|M|||", "1|D|N|OSPF|01|O|||IFHOST()", "1|D|N|EIGRP|1|M|||",
                    "1|D|N|IGRP|1|O|||IFHOST()", "1|D|N|RIP|0|O|||IFCONN(c)", "1|D|M|RIP|0|M|||",
                    "1|D|N|BGP|<VAR(rate)>|O|IP(INTERFACE)|c<VAR(label)>|IFHOST(h)", "1|D|N|PIM|1|O|||BYRP()",
                    "1|D|N|IGMP|1|O|||BYRP()", "1|D|N|MSDP|1|O|||IFHOST(H)", "1|D|N|DVMRP|1|O|||BYRP()"));
}

// An undefined domain ends the OSPF heading at once, while STATIC goes on to report the node and
// the protocol type too. A process must be a bare number, so "1" in quotes is refused. An ASN may
// be quoted, but what stands in <...> must then be a function.
TEST(ProtocolBlocks, RefuseAFaultyHeading) {
    expect_refusals(
        section("ROUTING", "ROUTING-"), " END",
        {{"OSPF X.Y", {"Error: Domain undefined: X \n @2"}},
         {"STATIC X.Y BEGIN IPX",
          {"Error: Domain undefined : X \n @2", "Error: Invalid node . Not defined : Y  @2\n",
           "Error: Protocol Type IPX  not yet implemented : IPX \n @2"}},
         {"RIP D N", {"Error:'.' expected as a qualifer for node type : N @2\n"}},
         {"MSDP D.Y", {"Error: Invalid node. Not defined : Y  @2\n"}},
         {"OSPF D.N m", {"Error: Syntax error . Keyword 'PROCESS' expected: M  @2\n"}},
         {"OSPF D.N PROCESS x", {"Error: Syntax error. Numeric field expected for OSPF processid: x  @2\n"}},
         {"IGRP D.N PROCESS \"1\"", {"Error: Syntax error. Numeric field expected for IGRP processid: 1  @2\n"}},
         {"BGP D.N ASN x", {"Error: Syntax error. Numeric field or Quoted string expected for ASN field: x  @2\n"}},
         {"BGP D.N ASN \"<x>\"", {"ERROR : Function name expected : x @ 2\n"}},
         {"PIM D.N begin", {"Error: Syntax error. M/O expected : BEGIN @2 \n"}},
         {"RIP D.N M x", {"Keyword 'BEGIN' expected : x @2\n"}}});
}

// RIP refuses the condition of a mandatory protocol at its name, before '=' is looked for. MSDP
// wants the '=' first, so the same text gives a different message there.
TEST(ProtocolBlocks, RefuseWhatTheyDoNotHold) {
    const std::string not_optional = "Error: USAGE-CONDITION is applicable only for Optional protocols.@ 2\n";
    expect_refusals(
        section("ROUTING", "ROUTING-"), " END",
        {{"STATIC D.N BEGIN usage-condition", {"Error: Protocol Type IP/IPX  expected :USAGE-CONDITION @2\n"}},
         {"EIGRP D.N PROCESS 1 M BEGIN offset", {"Error: Invalid attribute name : OFFSET @2\n"}},
         {"BGP D.N ASN 1 M BEGIN passive-interface",
          {"Error: Invalid attribute name encountered : PASSIVE-INTERFACE @2\n"}},
         {"IGMP D.N M BEGIN \"member\"", {"Error: Invalid attribute name : MEMBER @ 2\n"}},
         {"RIP D.N M BEGIN USAGE-CONDITION x", {not_optional}},
         {"MSDP D.N M BEGIN USAGE-CONDITION x", {"ERROR: token '=' is expected:  @ 2\n"}},
         {"MSDP D.N M BEGIN USAGE-CONDITION = x", {not_optional}},
         {"PIM D.N O BEGIN USAGE-CONDITION = \"IP()\"", {"ERROR : Invalid Function name : IP @ 2\n"}}});
    // Here the input ends right after BEGIN, which needs a frame without the closing END. The
    // missing word is reported as an empty attribute name.
    expect_refusals(
        section("ROUTING", ""), "",
        {{"ROUTING-RIP D.N M BEGIN", {"Error: Invalid attribute name :  @2\n", "Exiting due to errors \n"}}});
}

TEST(ProtocolBlocks, RefuseASecondInstance) {
    const auto twice = [](const std::string& block) { return block + " END\n" + block + " END "; };
    expect_refusals(
        section("ROUTING", ""), "ROUTING-STATIC D.N BEGIN END",
        {{twice("ROUTING-OSPF D.N PROCESS 7 M BEGIN"),
          {"Error : Area not defined for OSPF : 7 @3\n",
           "Error: Protocol OSPF has already been defined for D:N 7 @3\n"}},
         {twice("ROUTING-IGRP D.N PROCESS 7 M BEGIN"),
          {"Error: Protocol IGRP has already been defined for D:N 7 @3\n"}},
         {twice("ROUTING-BGP D.N ASN 7 M BEGIN"), {"Error: Protocl BGP has already been defined for D:N 7@3\n"}},
         {twice("ROUTING-MSDP D.N M BEGIN"),
          {"Error: Interfacename  expected:  @ 3\n",
           "Error: Protocl MSDP has already been defined for D:N @3\n"}}});
}

}  // namespace
}  // namespace vek
