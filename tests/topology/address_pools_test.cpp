/*
 * Checks how ADDRESSPOOL blocks are stored and which messages faulty ones give.
 */
#include "support/descriptions.h"

namespace vek {
namespace {

TEST(AddressPools, AreToldApartByNameAndProtocol) {
    Database db;
    // Both pools are called p and differ only in protocol. The addresses are kept as written, with
    // the leading zero of 010, and a start above its end is accepted.
    db.load(bare_topology(R"(ADDRESSPOOL network-addr-pool BEGIN
        p = (startaddr = "010.0.0.9", ENDADDR = "10.0.0.1", PROTOCOL = ip)
        p = (STARTADDR = "0.0.0.0", ENDADDR = "255.255.255.255", PROTOCOL = IPX) END)"));
    EXPECT_THAT(db.rows("SELECT * FROM ipaddresspools"),
                ElementsAre("1|p|IP|010.0.0.9|10.0.0.1", "1|p|IPX|0.0.0.0|255.255.255.255"));
}

TEST(AddressPools, Refusals) {
    expect_refusals(
        topology("ADDRESSPOOL "), " END",
        {{"host BEGIN 12",
          {"ERROR: Unknown pool type encountered, 'NETWORK-ADDR-POOL' expected: HOST @ 2 ",
           "ERROR: Invalid Input : 12 @2 \n"}},
         {"NETWORK-ADDR-POOL BEGIN pool = (\nSTARTADDR = \"1.1.1.1\", ENDADDR = \"1.1.1.2\", PROTOCOL = IP)",
          {"ERROR: Duplicate definition address pool : pool @2\n"}},
         {R"(NETWORK-ADDR-POOL BEGIN p = (endaddr = "10.0.0.256", STARTADDR = "1.2.3", kind = ipv6, x))",
          {"ERROR: Invalid keyword 'STARTADDR' expected: ENDADDR @2\n",
           "ERROR: Start IP address specified is invalid : 10.0.0.256 @2\n",
           "ERROR: Invalid ketword 'ENDADDR' expected: STARTADDR @2\n",
           "ERROR: End IP address specified is invalid : 1.2.3 @2\n",
           "ERROR: Invalid ketword 'PROTOCOL' expected: KIND @2\n",
           "ERROR: Invalid keyword protocol IP/IPX expected: IPV6 @2\n",
           "ERROR: Invalid syntax ')' expected: , @2\n"}},
         {"NETWORK-ADDR-POOL BEGIN p = (STARTADDR = 10.0.0.1",
          {"ERROR: Invalid keyword start ip address expected: 10 @2\n"}}});
}

}  // namespace
}  // namespace vek
