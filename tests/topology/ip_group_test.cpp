/*
 * Checks the address groups of a connection type, each opened by an IPADDRESS and extended by the
 * items after it. Selection, owner and instance variables go to the group opened last, while
 * dependencies pile up over the groups. Part of the work happens only when a group ends, at the
 * next IPADDRESS or at END, and this shows in the stored rows and in the line numbers of some
 * messages.
 */
#include "support/descriptions.h"

namespace vek {
namespace {

// A connection type x that ends just before its IP groups.
std::string connection() { return topology("CONNECTIONTYPE x BEGIN VALIDATIONPOOL = pool "); }

const std::string host_pool = R"(IPADDRESS = (ADDRESSTYPE = ADDRESS-HOST-POOL, OFFSET = "1", PREFIX = 24) )";

TEST(IpGroups, StoreTheirAddressAndSelection) {
    Database db;
    // POOLOWNERVAR comes before the POOLOWNER it depends on, so the two can be compared only when
    // the bracket closes. Trailing commas are accepted.
    const Outcome outcome = db.load(connection() + R"(
        IPADDRESS = (addresstype = address-connection-pool, offset = "2", prefix = 30)
        SELECTIONMETHOD = (poolname = Links,)
        IPADDRESS = (ADDRESSTYPE = ADDRESS-UNASSIGNED)
        IPADDRESS = (ADDRESSTYPE = ADDRESS-HOST-POOL, OFFSET = "5", PREFIX = rate) ADDRESSOWNER = "D.N"
        SELECTIONMETHOD = (POOLOWNERVAR = vlan, NATTYPE = none, HOSTTYPE = h, SERVICETYPE = vpn, POOLOWNER = community)
        INSTANCEID = (label, vlan,) END)");
    EXPECT_TRUE(outcome.loaded()) << outcome;
    // The unassigned group has no row but still counts, so the host pool is group 3. Without
    // POOLOWNER the owner is GLOBAL.
    EXPECT_THAT(db.rows("SELECT * FROM addressassign WHERE namedendpoint = 'x'"),
                ElementsAre("1|1|x|pool|1||2||Links||||GLOBAL|", "1|1|x|pool|3|D.N|5|||VPN|h|NONE|COMMUNITY|vlan"));
    EXPECT_THAT(db.rows("SELECT * FROM domaininstvars"), ElementsAre("1|x|3|label", "1|x|3|vlan"));
}

// Group 1 gets only a, since b is not yet read. Group 3 gets b although b follows its IPADDRESS,
// because the rows are written when the group ends.
TEST(IpGroups, DependOnEveryDependencySoFarAndOnTheirOwnSystemVariables) {
    Database db;
    const Outcome outcome = db.load(connection() + R"(
        VARIABLE = (NAME = a, MODE = VARIABLE-UNASSIGNED, TYPE = NUMBER)
        DEPENDENCY = (NAME = a, MINVALUE = 10, MAXVALUE = 1)
        IPADDRESS = (ADDRESSTYPE = NETWORK-FIXED, ADDRESS = "10.LINKID.a.LINKID", PREFIX = 30)
        IPADDRESS = (ADDRESSTYPE = UNNUMBERED, ADDRESS = "Loopback0")
        IPADDRESS = (ADDRESSTYPE = ADDRESS-FIXED, ADDRESS = "10.DOMAINID.0.1", PREFIX = 99)
        DEPENDENCY = (name = b, minvalue = 0, maxvalue = 3) END)");
    EXPECT_TRUE(outcome.loaded()) << outcome;
    // LINKID occurs twice in the address and gives two rows. System variables get the range 1 to
    // 999999 and stand after the declared dependencies. The unnumbered group 2 has none.
    EXPECT_THAT(db.rows("SELECT * FROM addressdependency"),
                ElementsAre("1|1|x|pool|1|a|10|1", "1|1|x|pool|1|LINKID|1|999999", "1|1|x|pool|1|LINKID|1|999999",
                            "1|1|x|pool|3|a|10|1", "1|1|x|pool|3|b|0|3", "1|1|x|pool|3|DOMAINID|1|999999"));
}

TEST(IpGroups, AddressRefusals) {
    expect_refusals(
        connection() + "IPADDRESS = (ADDRESSTYPE = ", " END",
        {{"static, PREFIX = x)",
          {"ERROR: ADDRESSTYPE 'STATIC' is not valid: @ 2\n", "ERROR: Number expected for prefix :x @ 2\n",
           "ERROR: Address type STATIC is invalid @2\n"}},
         {R"(UNNUMBERED, ADDRESS = "a", PREFIX = 8))", {"ERROR: Invalid syntax ')' expected:, @ 2\n"}},
         {"ADDRESS-FIXED, PREFIX = 8)", {"ERROR: Invalid syntax Keyword,  'ADDRESS' expected :PREFIX @ 2\n"}},
         {"ADDRESS-HOST-POOL, OFFSET = 5", {"ERROR: Number expected for offset :5 @ 2\n"}},
         {"ADDRESS-FIXED, ADDRESS = \"10.0.0.256\", PREFIX = 8)\n\n", {"IPaddress octet has value > 255 @ 2\n"}},
         {"ADDRESS-FIXED, ADDRESS = \"10.0.0.BW\", PREFIX = 8)\n\n",
          {"ERROR: Unknown variable in address equation : BW @4\n"}},
         {"ADDRESS-UNASSIGNED) DEPENDENCY = (NAME = a, MINVALUE = 1, MAXVALUE = 2147483648)",
          {"ERROR: Invalid syntax min value expected :2147483648 @ 2\n"}},
         {"ADDRESS-UNASSIGNED) INSTANCEID = (a b)", {"ERROR: Invalid syntax '=' or ')' expected :b @ 2\n"}},
         {"ADDRESS-UNASSIGNED) SELECTIONMETHOD = ()",
          {"ERROR: SELECTIONMETHOD can be given only for address types of 'ADDRESS-HOST-POOL' and 'ADDRESS-CONNECTION-POOL' : @ 2\n"}},
         {R"(ADDRESS-CONNECTION-POOL, OFFSET = "1", PREFIX = 8) SELECTIONMETHOD = (POOLOWNER = me))",
          {"ERROR: POOLOWNER can be given only for pool of addresstype 'ADDRESS-HOST-POOL': @ 2\n",
           "ERROR : Invalid value for POOLOWNER, (GLOBAL or COMMUNITY ) : ME @2\n"}}});
}

TEST(IpGroups, HostPoolRefusals) {
    expect_refusals(
        connection() + host_pool + "SELECTIONMETHOD = (SERVICETYPE = VPN,\n", ") END",
        {{"POOLNAME = p",
          {"ERROR: POOLNAME can be given only for pool of addresstype 'ADDRESS-CONNECTION-POOL': @ 3\n",
           "ERROR: All the mandatory attributes are not given for 'SELECTIONMETHOD'. Attributes 'SERVICETYPE','HOSTTYPE' and 'NATTYPE' are required : @ 2\n",
           "ERROR :servicename/hosttype is not present : VPN  @ 2\n"}},
         {"HOSTTYPE = h, NATTYPE = BOTH, POOLOWNERVAR = BW",
          {"ERROR: POOLOWNERVAR does not make sense with GLOBAL poolowner: 'BW' @ 2\n"}},
         {"servicetype = DIA", {"ERROR: Duplicate token: 'SERVICETYPE' @ 3\n"}},
         {"\"SERVICETYPE\" = DIA", {"ERROR: Invalid attribute: SERVICETYPE @3\n"}}});
}

}  // namespace
}  // namespace vek
