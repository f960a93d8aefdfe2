/*
 * Checks the HSRP items of a connection type: their members, addresses and priority lists.
 * connection() supplies a type that is still open, the tests append items and END, and the rows or
 * messages are compared. Order matters, because an address takes over settings read earlier and a
 * priority list needs the address of its group.
 */
#include "support/descriptions.h"

namespace vek {
namespace {

// The second connection type of the network, up to its HSRP items.
std::string connection() {
    // Defines the only names that a priority list may contain, so z in the refusals is unknown.
    std::string blocks = "SYSTEMLIST HSRPPRIORITY BEGIN ";
    for (const std::string name : {"a", "b", "c", "d", "e"})
        blocks += "LISTVARIABLE = (NAME = " + name + ", VALUE = 1) ";
    return topology(blocks + R"(END CONNECTIONTYPE x BEGIN VALIDATIONPOOL = pool )"
                             R"(IPADDRESS = (ADDRESSTYPE = ADDRESS-CONNECTION-POOL, OFFSET = "2", PREFIX = 29) )");
}

// Group numbers are compared by value, so 01 is group 1. Members count separately in each group:
// D.N is member 1 and again member 2 of group 1, with D.M as member 1 of group 2 between them.
TEST(Hsrp, NumbersMembersWithinTheirGroup) {
    Database db;
    db.load(connection() + R"(HSRP # 1 . MEMBER = (D.N, TRACKPRIORITY = 0) HSRP # 2 . member = (D.M)
        HSRP # 01 . MEMBER = (D.N, trackpriority = 10, TRACKINTERFACE = "Serial<VAR(rate)>") END)");
    EXPECT_THAT(db.rows("SELECT * FROM hsrpmember"),
                ElementsAre("1|2|1|D|N|1||0", "1|2|2|D|M|1||0", "1|2|1|D|N|2|Serial<VAR(rate)>|10"));
}

// Owner, selection and authentication are held for the whole connection type and not per group:
// what is set under number 9 reaches groups 4 and 5.
TEST(Hsrp, AddressesAndAuthenticationTakeWhatIsHeldSoFar) {
    Database db;
    db.load(connection() + R"(
        HSRP # 3 . IPADDRESS = (ADDRESSTYPE = ADDRESS-FIXED, ADDRESS = "anything")
        HSRP # 4 . IPADDRESS = (ADDRESSTYPE = UNNUMBERED)
        HSRP # 9 . AUTHENTICATION = true  SELECTIONMETHOD = (POOLNAME = p)  ADDRESSOWNER = D
        HSRP # 5 . IPADDRESS = (addresstype = ADDRESS-CONNECTION-POOL, offset = "1")
        HSRP # 4 . HSRPPRIORITY = "a, b" END)");
    // Group 3 comes before SELECTIONMETHOD and ADDRESSOWNER and stays without them, while group 5
    // gets pool p and owner D. The unnumbered group 4 has no address row.
    EXPECT_THAT(db.rows("SELECT * FROM addressassign WHERE namedpointtype = 3"),
                ElementsAre("1|3|x:HSRP3|pool|1|||anything||||||", "1|3|x:HSRP5|pool|1|D|1||p||||GLOBAL|"));
    // Group 4 was read before authentication was switched on but shows 1, because its later
    // priority list writes the value held by then. The first priority goes into the existing row,
    // and b is added behind group 5.
    EXPECT_THAT(db.rows("SELECT * FROM hsrpconnections"),
                ElementsAre("1|2|3|ADDRESS-FIXED|0|1|", "1|2|4|UNNUMBERED|1|1|a",
                            "1|2|5|ADDRESS-CONNECTION-POOL|1|1|", "1|2|4|UNNUMBERED|1|2|b"));
}

TEST(Hsrp, ALaterPriorityListReplacesTheEarlierUnlessItIsEmpty) {
    Database db;
    db.load(connection() + R"(
        HSRP # 1 . IPADDRESS = (ADDRESSTYPE = UNNUMBERED)  HSRP # 1 . HSRPPRIORITY = "a,b,c"
        HSRP # 2 . IPADDRESS = (ADDRESSTYPE = UNNUMBERED)  HSRP # 2 . HSRPPRIORITY = "a,b"
        HSRP # 1 . HSRPPRIORITY = "d,e"  HSRP # 2 . HSRPPRIORITY = "" END)");
    // For group 1 the row of a now holds d, the rows of b and c are gone, and e is added at the
    // end. The empty list leaves a and b of group 2 as they were.
    EXPECT_THAT(db.rows("SELECT sequenceno, subsequenceno, hsrppriority FROM hsrpconnections"),
                ElementsAre("1|1|d", "2|1|a", "2|2|b", "1|2|e"));
}

TEST(Hsrp, Refusals) {
    // In the D.X case the repeated priority 10 replaces 0, and a priority other than 0 needs a
    // TRACKINTERFACE. Unlike NAME in a customer connection, a quoted "TRACKPRIORITY" is not taken
    // as the attribute. Address types must be in upper case here. In the last case both faults are
    // reported, the unknown z and the missing IPADDRESS.
    expect_refusals(
        connection() + "HSRP # ", " END",
        {{"4294967297 . MEMBER = (D.N)", {"ERROR: HSRP connection number expected :4294967297 @2\n"}},
         {"x . MEMBER = (D.N)", {"ERROR: HSRP connection number expected :x @2\n"}},
         {"1 . timer = 3", {"ERROR :Invalid attribute name for HSRP : TIMER @2\n"}},
         {"1 . MEMBER = (D.X, TRACKPRIORITY = 0, TRACKPRIORITY = 10)",
          {"ERROR: Invalid node . Not defined : X  @2\n", "ERROR: Duplicate token: 'TRACKPRIORITY' @ 2\n",
           "TRACKINTERFACE is not specified for the priority :  @2\n"}},
         {"1 . MEMBER = (D.N, MEMBER = a)", {"ERROR: Invalid attribute name : MEMBER @ 2\n"}},
         {"1 . MEMBER = (D.N, TRACKPRIORITY = 0, \"TRACKPRIORITY\" = 0)",
          {"ERROR: Invalid attribute name : TRACKPRIORITY @ 2\n"}},
         {"1 . MEMBER = (E.M, TRACKINTERFACE = \"<VAR(rate)>\")",
          {"ERROR : Invalid node/domain/connection attribute  : rate @2 \n"}},
         {"1 . IPADDRESS = (ADDRESSTYPE = address-fixed, ADDRESS = \"a\")",
          {"ERROR: Address type address-fixed is invalid : @ 2\n", "ERROR: Invalid syntax ')' expected :, @ 2\n"}},
         {"1 . HSRPPRIORITY = \"a, z\"",
          {"One of the entries in HSRP PRIORITY list is not present in Systemlist definitions  @2\n",
           "IPADDRESS for this HSRP group is not defined :@ 2\n"}}});
}

}  // namespace
}  // namespace vek
