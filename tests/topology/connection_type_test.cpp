/*
 * Loads CONNECTIONTYPE blocks on top of the base network and checks the rows they store and the
 * messages they give when refused. A block collects values and items such as MEMBER or APS, and
 * needs at least one IPADDRESS group. Much depends on order: a group stays open past its closing
 * parenthesis until the next group or END, and what is given meanwhile can still count for it. The
 * constants below supply ready-made groups, so that each case spells out only what it tests.
 */
#include "support/descriptions.h"

namespace vek {
namespace {

// The shortest group that completes a connection type. It brings its own VALIDATIONPOOL because a
// group without one is refused, so it can be added to any case.
const std::string unassigned = " VALIDATIONPOOL = pool IPADDRESS = (ADDRESSTYPE = ADDRESS-UNASSIGNED) ";
// This group names no pool, so the text before it has to, unless the missing pool is the fault
// under test.
const std::string fixed = R"( IPADDRESS = (ADDRESSTYPE = ADDRESS-FIXED, ADDRESS = "10.0.0.1", PREFIX = 24) )";
// A host pool also needs a SELECTIONMETHOD after it, which the tests add themselves.
const std::string host_pool = R"( IPADDRESS = (ADDRESSTYPE = ADDRESS-HOST-POOL, OFFSET = "1", PREFIX = 24) )";

// The base network has the first connection type, so x is number 2.
std::string connection(const std::string& items) { return topology("CONNECTIONTYPE x BEGIN " + items + " END"); }

// In the second type the last TYPE before the first group wins, so NBMA replaces BROADCAST. SCOPE,
// ROUTEDPROTOCOLS, MAXCONNECTIONS = 7 and VALIDATION follow that group's parenthesis and are still
// taken, because the group closes only when the next one begins. TYPE, MAXCONNECTIONS = 8 and
// VALIDATION after the second group change nothing in the row. The name 100%s must come through
// unchanged, not be used as a format.
TEST(ConnectionTypes, TakeTheValuesHeldWhenTheirFirstGroupCloses) {
    Database db;
    const Outcome outcome = db.load(connection(R"(
        VALIDATIONPOOL = pool IPADDRESS = (ADDRESSTYPE = UNNUMBERED, ADDRESS = "10.0.0.1")
        END CONNECTIONTYPE "100%s" BEGIN TYPE = broadcast TYPE = nbma VALIDATIONPOOL = pool)" +
                                               fixed + R"(
        SCOPE = internal ROUTEDPROTOCOLS = ipx MAXCONNECTIONS = 7 VALIDATION = none)" +
                                               unassigned + R"(
        TYPE = BROADCAST MAXCONNECTIONS = 8 VALIDATION = NODE-UNIQUE)"));
    EXPECT_TRUE(outcome.loaded()) << outcome;
    // The first row shows the defaults: NETWORK-UNIQUE and 99999 for a type that gives neither
    // VALIDATION nor MAXCONNECTIONS. An unnumbered address is stored joined to its type by a
    // colon.
    EXPECT_THAT(db.rows("SELECT * FROM domainconntypes WHERE connectionno > 1"),
                ElementsAre("1|2|x|||0|UNNUMBERED:10.0.0.1|0|NETWORK-UNIQUE|99999",
                            "1|3|100%s|INTERNAL|NBMA|1|ADDRESS-FIXED|24|NONE|7"));
}

// Three groups follow one another: host pool, fixed, host pool. The pool named before the first is
// stored as a single blank, and the fixed group, which names none, has the blank too. The
// VALIDATIONPOOL at the end still reaches the third group, which is open until END, so only that
// row shows pool. The owner D.N is given once and holds for all three.
TEST(ConnectionTypes, BlankTheirValidationPoolAfterAHostPool) {
    const std::string selected = host_pool + "SELECTIONMETHOD = (SERVICETYPE = VPN, HOSTTYPE = h, NATTYPE = NONE)";
    Database db;
    db.load(connection(R"(ADDRESSOWNER = "D.N" VALIDATIONPOOL = pool)" + selected + fixed + selected +
                       " VALIDATIONPOOL = pool"));
    EXPECT_THAT(
        db.rows(
            "SELECT sequence, addresspoolname, scope, servicetype FROM addressassign WHERE namedendpoint = 'x'"),
        ElementsAre("1| |D.N|VPN", "2| |D.N|", "3|pool|D.N|VPN"));
}

TEST(ConnectionTypes, StoreTheirItems) {
    Database db;
    const Outcome outcome = db.load(connection(R"(
        MEMBER = (NODE = E.M, MAXCONN = 3, MINCONN = 3)
        TYPE = NETWORK-REMOTE
        MEMBER = (node = D.N, MINCONN = 1, MAXCONN = 2, NATTYPE = inside, AUTHSERVER = radius, SECONDARYIP = 4,
                  INTERFACES = "s0, s1", BACKUPINTERFACE = c, PERUSER = true, ASYNC = TRUE, DIALIN = false)
        MEMBER = (NODE = D.M, MINCONN = 0, MAXCONN = 1, BACKUPTYPE = both, BACKUPINTERFACE = c, ISDN = TRUE,
                  DIALIN = TRUE)
        INTERFACETYPES = (TYPE = atm, SUBINTERFACE = true, ENCAPSULATION = "802.1q", AUTHENTICATION = FALSE)
        INTERFACETYPES = (TYPE = BRI, ENCAPSULATION = PPP, AUTHENTICATION = TRUE, AUTHTYPE = chap,
                          SUBINTERFACE = FALSE, CONNECTIONTYPE = multipoint)
        MEMBERFILTER = (NODEID, SITENAME) MEMBERFILTER = () MEMBERFILTER = (HOSTNAME)
        APS = (MODE = protected, MEMBER = D.N) APS = (MEMBER = E.M, MODE = WORKING)
        VARIABLE = (NAME = vlan, MODE = VARIABLE-UNASSIGNED) VARIABLE = (NAME = b, MODE = VARIABLE-UNASSIGNED))" +
                                               unassigned));
    ASSERT_TRUE(outcome.loaded()) << outcome;
    // Every lookup is limited to connection 2, so rows of the base network's own connection type
    // stay out.
    const auto rows = [&](const std::string& table, const std::string& columns = "*") {
        return db.rows("SELECT " + columns + " FROM " + table + " WHERE connectionno = 2");
    };
    // Members keep the order in which they were given. E.M names no NATTYPE, AUTHSERVER or
    // SECONDARYIP and gets NONE, NONE and 0.
    EXPECT_THAT(rows("domainfixedconn"),
                ElementsAre("1|2|E|M|NONE|NONE|3|3|0", "1|2|D|N|INSIDE|RADIUS|1|2|4", "1|2|D|M|NONE|NONE|0|1|0"));
    // The quoted list "s0, s1" is split at the comma, and the blank after it is dropped.
    EXPECT_THAT(rows("domainintnames"), ElementsAre("1|2|D|N|1|s0", "1|2|D|N|2|s1"));
    // The flags follow the two numbers in front. PERUSER and ASYNC of D.N set the first and third,
    // ISDN and DIALIN of D.M the second and fifth. E.M, given before TYPE and without such
    // options, has no row.
    EXPECT_THAT(rows("domainremotetypes"), ElementsAre("1|2|1|0|1|0|0", "1|2|0|1|0|0|1"));
    // A BACKUPINTERFACE without BACKUPTYPE counts as NODE.
    EXPECT_THAT(db.rows("SELECT * FROM domainnodeconnbkp"), ElementsAre("1|D|N|NODE|x|c", "1|D|M|BOTH|x|c"));
    EXPECT_THAT(rows("domaininttypes"),
                ElementsAre("1|2|ATM|802.1Q|0|1|NONE|POINT-TO-POINT", "1|2|BRI|PPP|1|0|CHAP|MULTIPOINT"));
    // Numbering starts again with each MEMBERFILTER, so HOSTNAME is 1 once more, and the empty one
    // in between leaves no row.
    EXPECT_THAT(rows("domainconnfilters"), ElementsAre("1|2|1|NODEID", "1|2|2|SITENAME", "1|2|1|HOSTNAME"));
    // PROTECTED is stored as 1 and WORKING as 0, whichever order the two fields come in.
    EXPECT_THAT(rows("apsmember"), ElementsAre("1|2|D|N|1", "1|2|E|M|0"));
    EXPECT_THAT(rows("domainconnvars", "sequence, variablename"), ElementsAre("1|vlan", "2|b"));
}

TEST(ConnectionTypes, Refusals) {
    // The name c is taken by the base network, and reading goes on past that fault to collect
    // those after it. The limit 4294967297 is 2^32 + 1, which would pass as 1 if it were cut to 32
    // bits. BW is a duplicate although the text gives it once, so the name is already in use for a
    // new type. The last case needs two members: the filter variable must be present in all of
    // them, and that message carries no line number.
    expect_refusals(
        topology("CONNECTIONTYPE "), " END",
        {{"c BEGIN TYPE = ring SCOPE = far VALIDATION = v" + fixed,
          {"ERROR: Connection already defined :c @2\n", "ERROR: Invalid value for Network TYPE : RING @2\n",
           "ERROR: Invalid syntax . Scope type 'INTERNAL' or 'EXTERNAL' expected @ 2\n",
           "ERROR: Wrong value for 'VALIDATION': 'V' @ 2\n",
           "ERROR: VALIDATIONPOOL is missing for IPADDRESS group: @ 2\n"}},
         {"x BEGIN", {"ERROR: IP address not defined for connection : x @2\n"}},
         {"x BEGIN speed = 1", {"ERROR: Invalid attribute name : speed @2\n"}},
         {"x BEGIN VALIDATIONPOOL = aps",
          {"ERROR: Invalid poolname. Not defined : aps @2\n", "ERROR: Invalid syntax variable type expected\n"}},
         {"x BEGIN MAXCONNECTIONS = 4294967297", {"Numeric value is expected for max connections.4294967297 @2\n"}},
         {"x BEGIN SELECTIONMETHOD = ()",
          {"ERROR: IPADDRESS need to be given before giving 'SELECTIONMETHOD': @ 2\n"}},
         {"x BEGIN VARIABLE = (NAME = BW, MODE = VARIABLE-UNASSIGNED)",
          {"ERROR: Duplicate variable defined for  connection : x BW @2\n"}},
         {"x BEGIN" + unassigned + "VARIABLE", {"ERROR: Give VARIABLE definition before IPADDRESS: @ 2\n"}},
         {"x BEGIN" + unassigned + "INSTANCEID = (BW) INSTANCEID = (LINKID)",
          {"ERROR: Multiple 'INSTANCEID' for same ipaddress assignement in connection type 'x' : @ 2\n"}},
         // An owner lends its variables only to the group in which it is named.
         {R"(x BEGIN ADDRESSOWNER = "D.N")" + unassigned + "INSTANCEID = (rate)",
          {"ERROR: variable  'rate' used in instaceid for connection block 'x' is not defined(define proper addressowner): @ 2  \n"}},
         {"x BEGIN MEMBERFILTER = (rate, rate) MEMBER = (NODE = D.N, MINCONN = 0, MAXCONN = 1) "
          "MEMBER = (NODE = E.M, MINCONN = 0, MAXCONN = 1)" +
              unassigned,
          {"ERROR: Duplicate MEMBERFILTER variable: 'rate' @ 2\n",
           "Filter variables specified are not present in all the member nodes\nfor connection x\n"}}});
}

// A group is checked when the next one begins or when END is reached, and the two give different
// messages. Without a SELECTIONMETHOD, the bad prefix p is reported only if the group is last.
// With one whose variable v is unknown, the prefix is reported only if another group follows, and
// the message about v then has an extra blank before its line end. The exact strings keep these
// differences fixed.
TEST(ConnectionTypes, WeighTheFaultsOfTheLastGroupDifferently) {
    const std::string unselected = R"(IPADDRESS = (ADDRESSTYPE = ADDRESS-HOST-POOL, OFFSET = "1", PREFIX = p))"
                                   "\n";
    const std::string selected = unselected + "SELECTIONMETHOD = (SERVICETYPE = VPN, HOSTTYPE = h, NATTYPE = NONE, "
                                              "POOLOWNER = COMMUNITY, POOLOWNERVAR = v)\n";
    const std::string no_selection =
        "ERROR: SELECTIONMETHOD should be defined for addresstype 'ADDRESS-HOST-POOL' in connection block 'x' : @ 2\n";
    const std::string no_prefix = "ERROR : Invalid node/domain/connection attribute  : p @2 \n";
    const std::string no_pool_variable =
        "ERROR: POOLOWNERVAR  'v' used in SELECTIONMETHOD for connection block 'x' is not defined(define proper addressowner): @ 3 ";
    // The closing END needs no blank in front because each text ends in a newline or a blank.
    expect_refusals(topology("CONNECTIONTYPE x BEGIN "), "END",
                    {{unselected, {no_selection, no_prefix}},
                     {unselected + fixed, {no_selection}},
                     {selected, {no_pool_variable + "\n"}},
                     {selected + fixed, {no_pool_variable + " \n", no_prefix}}});
}

TEST(ConnectionTypes, ItemRefusals) {
    // Leaves the MEMBER open with NODE and MINCONN = 1 given, so each case adds the rest and the
    // parenthesis.
    const std::string member = "MEMBER = (NODE = D.N, MINCONN = 1, ";
    expect_refusals(
        topology("CONNECTIONTYPE x BEGIN" + unassigned), " END",
        {{"MEMBER = (NODE = X.Y,\nMAXCONN = 1)",
          {"ERROR: Domain undefined :X @ 2\n", "ERROR: Invalid node type.: Y  @2\n",
           "ERROR: token 'MINCONN' not found in MEMBER block @ 2\n"}},
         {member + "MAXCONN = many, dialin = yes, BACKUPINTERFACE = x) " + member + "MAXCONN = 4294967296)",
          {"ERROR: Number expected for MAXCONN: many @ 2\n",
           "ERROR: Invalid value for boolean attribute: YES @ 2\n",
           "ERROR: Attribute valid for remote connections only: DIALIN @ 2\n",
           "ERROR: Invalid connection type specified : x @ 2\n",
           "ERROR: Maximum connections (0) less than minimum connections (1) @2\n",
           "ERROR: Duplicate MEMBER in connection for same domain and nodetype. :  @2\n",
           "ERROR: Number expected for MAXCONN: 4294967296 @ 2\n"}},
         {member + R"(MAXCONN = "10"))", {"ERROR: Number expected for MAXCONN: 10 @ 2\n"}},
         {"MEMBER = (NODE = D.N, MINCONN = 5x, MAXCONN = -1)",
          {"ERROR: Number expected for MINCONN: 5x @ 2\n", "ERROR: Number expected for MAXCONN: -1 @ 2\n",
           "ERROR: Maximum connections (-1) less than minimum connections (5) @2\n"}},
         {member + "NODE = E.M)",
          {"ERROR: Duplicate token: 'NODE' @ 2\n", "ERROR: Invalid attribute name : NODE @ 2\n"}},
         {member + "\"MINCONN\" = 2)", {"ERROR: Invalid attribute name : MINCONN @ 2\n"}},
         {member + ")", {"ERROR: Invalid attribute name : ) @ 2\n"}},
         {member + "INTERFACES = \"" + std::string(80, 'a') + "," + std::string(81, 'b') + "\")",
          {"ERROR: Token exceed maximum size: '" + std::string(81, 'b') + "' @ 2\n"}},
         {"INTERFACETYPES = (TYPE = wifi)", {"ERROR: Invalid interface type : WIFI @2\n"}},
         {"INTERFACETYPES = (TYPE = POS, AUTHTYPE = x, authtype = NONE, ENCAPSULATION = PPP,\n"
          "AUTHENTICATION = FALSE, SUBINTERFACE = FALSE, \"SUBINTERFACE\" = TRUE)",
          {"ERROR: Invalid auth type specified : X @ 2\n", "ERROR: Duplicate token: 'AUTHTYPE' @ 2\n",
           "ERROR: Invalid attribute name : SUBINTERFACE @ 3\n"}},
         {"INTERFACETYPES = (TYPE = POS,\nSUBINTERFACE = no)",
          {"ERROR: Invalid value for SUBINTERFACE attribute: NO @ 3\n",
           "ERROR: token 'ENCAPSULATION' not found in INTERFACETYPES for CONNECTIONTYPE block @ 2\n"}},
         {"APS = (MEMBER = D.N, MODE = spare) APS = (\nMEMBER = D.N)",
          {"ERROR: Invalid value ('WORKING' or 'PROTECTED' expected)for attribute: SPARE @2\n",
           "ERROR: token 'MODE' not found in APS block @ 2\n",
           "ERROR: Duplicate APS block for same nodetype and domainname in connectiontype @3\n"}},
         {"APS = (MODE = WORKING, mode = spare, MEMBER = D.N, \"MEMBER\" = D.N)",
          {"ERROR: Duplicate token: 'MODE' @ 2\n",
           "ERROR: Invalid value ('WORKING' or 'PROTECTED' expected)for attribute: SPARE @2\n",
           "ERROR: Invalid attribute: MEMBER @2\n"}}});
}

}  // namespace
}  // namespace vek
