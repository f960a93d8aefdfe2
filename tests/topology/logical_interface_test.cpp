/*
 * Checks how LOGICALINTERFACE blocks are cut into groups of items and spread over
 * domainnodelogint, addressassign, addressdependency and domaininstvars. An IPADDRESS opens a
 * group, the items after it add to that group, and the next IPADDRESS or the END closes it. Some
 * faults show only at that closing, so the refusal cases use line breaks to tell the line of an
 * item from the line where its group ends.
 */
#include "support/descriptions.h"

namespace vek {
namespace {

// Two items that make a sound group for an interface such as "LOOPBACK # 0".
std::string group(const std::string& interface, const std::string& address = "10.0.0.1") {
    // The blank at the end lets callers join groups and further items without a separator.
    // VALIDATION is in lower case here and is stored as NONE.
    return interface + ".IPADDRESS = (ADDRESSTYPE = ADDRESS-FIXED, ADDRESS = \"" + address + "\", PREFIX = 32) " +
           interface + ".VALIDATION = none ";
}

TEST(LogicalInterfaces, AreDescribedByTheirFirstGroup) {
    Database db;
    // NODEID in the address is accepted here with ADDRESSOWNER given; the last test of this file
    // uses it without an owner and is refused. The DEPENDENCY names LOOPBACK # 1a but follows a
    // TUNNEL # 1a group, and its row is stored under the tunnel.
    const Outcome outcome =
        db.load(topology("LOGICALINTERFACE D.N BEGIN " + group("tunnel # 1a", "10.NODEID.rate.1") + R"(
        TUNNEL # 1a . ADDRESSOWNER = "D.N"  TUNNEL # 1a . VALIDATIONPOOL = pool
        LOOPBACK # 1a . DEPENDENCY = (NAME = rate, MINVALUE = 1, MAXVALUE = 5)
        TUNNEL # 1a . IPADDRESS = (ADDRESSTYPE = NETWORK-FIXED, ADDRESS = "10.9.0.0", PREFIX = 24)
        TUNNEL # 1a . VALIDATION = NODE-UNIQUE
        LOOPBACK # N . IPADDRESS = (ADDRESSTYPE = UNNUMBERED, ADDRESS = "Serial0")
        LOOPBACK # N . VALIDATION = NODE-UNIQUE END)"));
    EXPECT_TRUE(outcome.loaded()) << outcome;
    // The tunnel keeps ADDRESS-FIXED, 32 and NONE from its first group; the later NETWORK-FIXED
    // group with prefix 24 and NODE-UNIQUE leaves this row alone. An interface without a prefix
    // gets 0.
    EXPECT_THAT(db.rows("SELECT * FROM domainnodelogint"),
                ElementsAre("1|D|N|ROUTER|LOOPBACK|0|ADDRESS-FIXED|32| |NONE",
                            "1|D|N|ROUTER|TUNNEL|1a|ADDRESS-FIXED|32|rate|NONE",
                            "1|D|N|ROUTER|LOOPBACK|N|UNNUMBERED|0| |NODE-UNIQUE"));
    // Both tunnel groups have a row here, with sequences 1 and 2. Pool and owner stay with the
    // group they were written in, so they are blank in the second. The UNNUMBERED interface has no
    // row.
    EXPECT_THAT(
        db.rows("SELECT * FROM addressassign WHERE namedendpoint LIKE 'D:%'"),
        ElementsAre("1|1|D:N:LOOPBACK0||1|||10.0.0.1||||||", "1|4|D:N:TUNNEL1a|pool|1|D.N||10.NODEID.rate.1||||||",
                    "1|4|D:N:TUNNEL1a||2|||10.9.0.0||||||"));
    // The variable rate has the range of its DEPENDENCY, 1 to 5. NODEID is only named in the
    // address, and gets a row all the same, with the range 1 to 999999.
    EXPECT_THAT(db.rows("SELECT * FROM addressdependency"),
                ElementsAre("1|4|D:N:TUNNEL1a|pool|1|rate|1|5", "1|4|D:N:TUNNEL1a|pool|1|NODEID|1|999999"));
}

TEST(LogicalInterfaces, GiveEachOfTheirGroupsItsOwnSequence) {
    // LOOPBACK # 0 counts 1, 2, 3 in the first block and goes on with 4 in the second, while
    // LOOPBACK # 1 has its own count. The ADDRESS-UNASSIGNED group uses up number 3 without a row
    // in addressassign, but its INSTANCEID is stored under 3. The empty INSTANCEID does not count
    // as given, so (LINKID) may follow it.
    const std::string description = topology(
        "LOGICALINTERFACE E.M BEGIN " + group("LOOPBACK # 0") + group("LOOPBACK # 1") + group("LOOPBACK # 0") +
        "LOOPBACK # 0 . IPADDRESS = (ADDRESSTYPE = ADDRESS-UNASSIGNED) LOOPBACK # 0 . VALIDATION = NONE "
        "LOOPBACK # 0 . INSTANCEID = (BW) END LOGICALINTERFACE E.M BEGIN " +
        group("LOOPBACK # 0") + "LOOPBACK # 0 . INSTANCEID = () LOOPBACK # 0 . INSTANCEID = (LINKID) " +
        group("TUNNEL # 0") + "END");
    Database db;
    // Both runs use the same Database, so the equal results also show that "overwrite" replaces
    // the rows of the first run instead of adding to them.
    for (const char* option : {"", "overwrite"}) {  // the second run counts afresh
        const Outcome outcome = db.load(description, option);
        EXPECT_TRUE(outcome.loaded()) << outcome;
        EXPECT_THAT(db.rows("SELECT namedendpoint, sequence FROM addressassign WHERE namedendpoint LIKE 'E:%'"),
                    ElementsAre("E:M:LOOPBACK0|1", "E:M:LOOPBACK1|1", "E:M:LOOPBACK0|2", "E:M:LOOPBACK0|4",
                                "E:M:TUNNEL0|2"));
        EXPECT_THAT(db.rows("SELECT * FROM domaininstvars"),
                    ElementsAre("1|E:M:LOOPBACK0|3|BW", "1|E:M:LOOPBACK0|4|LINKID"));
    }
}

TEST(LogicalInterfaces, Refusals) {
    const std::string sound = group("LOOPBACK # 0");
    // Left open after PREFIX so that a case can supply the number and the closing bracket.
    const std::string with_prefix =
        R"(TUNNEL # 0 . IPADDRESS = (ADDRESSTYPE = ADDRESS-CONNECTION-POOL, OFFSET = "1", PREFIX = )";
    // One of these is within the limit for a loopback address; the cases that expect a refusal
    // write it twice.
    const std::string dependency = "LOOPBACK # 0 . DEPENDENCY = (NAME = a, MINVALUE = 1, MAXVALUE = 2) ";
    expect_refusals(
        topology("LOGICALINTERFACE "), " END",
        {{"E.M BEGIN\n\n", {"ERROR: token 'IPADDRESS' not found in LOGICALINTERFACE IPADDRESS block:  @ 2\n"}},
         {"E.X BEGIN " + sound,
          {"ERROR: Invalid node type. Not defined : X  @2\n",
           "ERROR: Invalid interface number for loopback(E X) :0 @2\n"}},
         {"E.M BEGIN " + group("LOOPBACK # n"), {"ERROR: Invalid interface number for loopback(E M) :n @2\n"}},
         {"E.M BEGIN TUNNEL # 0 . instanceid = ()",
          {"ERROR: IPADDRESS need to be given before giving 'INSTANCEID': @ 2\n"}},
         {"E.M BEGIN " + sound + "LOOPBACK # 1 . validation = NONE",
          {"ERROR:Invalid attribute name encountered : VALIDATION @2\n"}},
         {"E.M BEGIN " + sound + "LOOPBACK # 0 . VALIDATIONPOOL = p",
          {"ERROR: Invalid poolname. Not defined : p @2\n"}},
         {"E.M BEGIN " + sound + "LOOPBACK # 0 . INSTANCEID = (BW) LOOPBACK # 0 . INSTANCEID = ()",
          {"ERROR: Multiple 'INSTANCEID' for same ipaddress assignement in logical interface block : @ 2\n"}},
         {"E.M BEGIN " + sound + with_prefix + "33)\n",
          {"ERROR: token 'VALIDATION' not found in LOGICALINTERFACE IPADDRESS block:  @ 2\n",
           "ERROR: Validation type  is invalid @3\n", "ERROR: Invalid prefix 33 @3\n"}},
         {"E.M BEGIN " + with_prefix + "4294967320)\n" + sound,
          {"ERROR: Number expected for prefix :4294967320 @ 2\n",
           "ERROR: token 'VALIDATION' should be given for previous IPADDRESS:  @ 2\n"}},
         // The skip begins after this block's END, and so passes over the next block.
         {"E.M BEGIN " + sound + dependency + dependency + "END nonsense",
          {"ERROR: Loopback addresses can have atmost one dependendent variable @2\n"}},
         // Its pool is known all the same.
         {R"(E.M BEGIN LOOPBACK # 0 . IPADDRESS = (ADDRESSTYPE = ADDRESS-CONNECTION-POOL, OFFSET = "1", PREFIX = 32)
             LOOPBACK # 0 . SELECTIONMETHOD = (POOLNAME = p) LOOPBACK # 0 . VALIDATION = NONE )" +
              dependency + dependency + R"x(END END
             CONNECTIONTYPE x BEGIN HSRP # 1 . MEMBER = (E.M, TRACKINTERFACE = "<IP(CONNECTIONPOOL.p)>"))x",
          {"ERROR: Loopback addresses can have atmost one dependendent variable @3\n",
           "ERROR: IP address not defined for connection : x @4\n"}}});
}

TEST(LogicalInterfaces, WeighTheFaultsOfTheLastGroupDifferently) {
    const std::string faulty = group("LOOPBACK # 0", "10.0.0.NODEID") + "\nLOOPBACK # 0 . INSTANCEID = (rate)\n";
    const std::string no_variable = "ERROR: variable  'NODEID' is not defined in the context:  @ 2\n";
    // This address type needs a SELECTIONMETHOD, which is left out here so that cases can add it
    // or test its absence.
    const std::string host_pool =
        R"(TUNNEL # 0 . IPADDRESS = (ADDRESSTYPE = ADDRESS-HOST-POOL, OFFSET = "1", PREFIX = 32) )"
        "TUNNEL # 0 . VALIDATION = NONE\n";
    const std::string selection =
        "TUNNEL # 0 . SELECTIONMETHOD = (SERVICETYPE = VPN, HOSTTYPE = h, NATTYPE = NONE, POOLOWNER = COMMUNITY, "
        "POOLOWNERVAR = v) TUNNEL # 0 . INSTANCEID = (rate)\n";
    const std::string no_pool_variable =
        "ERROR: POOLOWNERVAR  'v' used in SELECTIONMETHOD for logical interface block is not defined(define proper addressowner): @ 3  \n";
    const std::string no_instance =
        "ERROR: variable  'rate' used in instaceid for logical interface block is not defined(define proper addressowner): @ 3  \n";
    // The same group is tried twice, closed by END and closed by a further group. After a faulty
    // address, INSTANCEID is reported only when another group follows; after a faulty
    // SELECTIONMETHOD, only when END follows. A missing SELECTIONMETHOD is refused both ways but
    // in different words, so the two message texts must not be merged.
    expect_refusals(
        topology("LOGICALINTERFACE D.N BEGIN "), "END",
        {{faulty, {no_variable}},
         {faulty + group("LOOPBACK # 1"), {no_variable, no_instance}},
         {host_pool + selection, {no_pool_variable, no_instance}},
         {host_pool + selection + group("LOOPBACK # 1"), {no_pool_variable}},
         {host_pool,
          {"ERROR: SELECTIONMETHOD should be defined for addresstype 'ADDRESS-HOST-POOL' in IPADDRESS of connection block 'D:N:TUNNEL0' : @ 2\n"}},
         {host_pool + group("LOOPBACK # 1"),
          {"ERROR: SELECTIONMETHOD should be defined for addresstype 'ADDRESS-HOST-POOL' for IPADDRESS in connection block 'D:N:TUNNEL0' : @ 2\n"}}});
}

}  // namespace
}  // namespace vek
