/*
 * Loads PIM, IGMP, MSDP and DVMRP blocks and compares the rows they leave, then feeds in faulty
 * items and compares the messages. An item is a list of name = value pairs in parentheses. Most of
 * its fields go to columns of one row, and what sets the kinds apart is how they are numbered: by
 * block, by interface or not at all. Contexts fill three columns from the left.
 */
#include "support/descriptions.h"

namespace vek {
namespace {

TEST(Pim, NumbersEachKindOfItemWithinItsBlock) {
    Database db;
    // The second RP stands at the end of the block, after items of other kinds, and still gets
    // number 2, as each numbered kind has its own counter. Names in lower case, a comma before the
    // closing parenthesis and an empty AUTORPFILTER are accepted.
    const Outcome outcome = db.load(section("ROUTING", R"net(ROUTING-PIM D.N M BEGIN
        RP = (MODE = STATIC, RP = "a", ACL-NAME = "l", CONTEXT = "", CONTEXT = "BYRP()")
        RPACCEPT = (RP = "a", ACL-NAME = "l", AUTO-RP = true)
        RPACCEPT = (RP = "b", ACL-NAME = "l", AUTO-RP = yes)
        BSR = (INTERFACE = "INT()", HASH-MASK-LEN = 30, PRIORITY = "<VAR(vlan)>", CONTEXT = "BYCONN(c)")
        REGISTER = (SOURCE = "INT()", RATE = 1, ACCEPTACL = l, ACCEPTRATE = 2)
        REGISTER = (SOURCE = "INT()", ACCEPTACL = "IS NULL")
        RATE = (INTERFACE = "INT()", RATE = 5, DIRECTION = in, GROUPLIST = g, SOURCELIST = s)
        member = (interface = "INT()", mode = sparse-mode, NeighborFilter = n, INRATE = 3, BOUNDARYACL = b,)
        AUTORPFILTER = () AUTORPFILTER = (RPLIST = r, GROUPLIST = g)
        MAPPINGAGENT = (INTERFACE = "INT()")
        RP = (MODE = BSR, RP = "b", ACL-NAME = "") END
        ROUTING-PIM D.M M BEGIN RP = (MODE = AUTORP, RP = "c", ACL-NAME = "l") END)net"));
    EXPECT_TRUE(outcome.loaded()) << outcome;
    auto tables = db.dump();
    // The empty CONTEXT takes up no column, so BYRP() lands in the first of the three. Block D.M
    // counts from 1 again.
    EXPECT_THAT(tables["PIMRPCLASS"],
                ElementsAre("1|D|N|1|BYRP()|||STATIC|a|l", "1|D|N|2||||BSR|b|", "1|D|M|1||||AUTORP|c|l"));
    // AUTO-RP = true is stored as 1, while yes becomes 0 without a message.
    EXPECT_THAT(tables["PIMACCEPTCLASS"], ElementsAre("1|D|N|1||||a|l|1", "1|D|N|2||||b|l|0"));
    EXPECT_THAT(tables["PIMBSRCLASS"], ElementsAre("1|D|N|1|BYCONN(c)|||INT()|30|<VAR(vlan)>"));
    // REGISTER rows carry no number. An ACL given as "IS NULL" reads back as empty, just like the
    // fields that were left out.
    EXPECT_THAT(tables["PIMREGISTERCLASS"], ElementsAre("1|D|N|INT()|1|l|2", "1|D|N|INT()|||"));
    EXPECT_THAT(tables["PIMMEMBERRATECLASS"], ElementsAre("1|D|N|INT()|1||||in|5|g|s"));
    EXPECT_THAT(tables["PIMMEMBERCLASS"], ElementsAre("1|D|N|1||||INT()|sparse-mode|n|3|b"));
    // An empty list is still an item: it leaves a row with blank fields and uses up number 1.
    EXPECT_THAT(tables["PIMRPFILTERCLASS"], ElementsAre("1|D|N|1|||||", "1|D|N|2||||r|g"));
    EXPECT_THAT(tables["PIMAUTORPCLASS"], ElementsAre("1|D|N|1||||INT()"));
}

TEST(Pim, Refusals) {
    // Used four times below, one more than the three columns hold. Reading goes on after that
    // message, so the missing interface is reported as well.
    const std::string context = "CONTEXT = \"BYRP()\", ";
    // With one x added the word has 300 characters, and the message quotes the first 299. The list
    // then still lacks its INTERFACE, which gives the second message.
    const std::string long_word(299, 'x');
    expect_refusals(
        section("ROUTING", "ROUTING-PIM D.N M BEGIN "), " END",
        {{"RP = (MODE = static)", {"Error: Invalid RP mode :static @ 2\n"}},
         {"RPACCEPT = (RP = a)", {"Error: Please specify RP within quotes: a @ 2\n"}},
         {"RP = (MODE = BSR, ACL-NAME = \"l\"\n)",
          {"Error : Mandatory field 'RP' for 'RP' in 'ROUTING-PIM' block is not defined: 3\n"}},
         {"RATE = (RATE = 1, rate = 2)", {"ERROR: Duplicate token: 'RATE' @ 2\n"}},
         {R"(RATE = (RATE = 1, "rate" = 2))", {"Error: Invalid attribute name : rate @ 2\n"}},
         {"REGISTER = (context = x)", {"Error: Invalid attribute name : context @ 2\n"}},
         {"REGISTER = ()", {"Error: Interface is  expected for register source: ) @ 2\n"}},
         {R"net(BSR = (INTERFACE = "INT()", PRIORITY = high))net",
          {"Error: Numeric expression is expected for priority: ) @ 2\n"}},
         {R"net(RATE = (INTERFACE = "INT()", RATE = high))net",
          {"Error: Numeric expression is expected for rate: high @ 2\n"}},
         {"RATE = (DIRECTION = IN)", {"Error: Invalid Direction value :IN @ 2\n"}},
         {"MEMBER = (MODE = sparse)", {"Error: Invalid PIM mode :sparse @ 2\n"}},
         {"MEMBER = (" + context + context + context + context + ")",
          {"ERROR: Maximum of three contexts can be given: @ 2\n", "Error: Interfacename is expected:  @ 2\n"}},
         {"MAPPINGAGENT = (INTERFACE = x)", {"ERROR : Function name expected : x @ 2\n"}},
         {"MAPPINGAGENT = (" + long_word + "x",
          {"ERROR : Token length exceeds maximum token length  : " + long_word + " @ 2\n",
           "Error : Mandatory field 'INTERFACE' for 'MAPPINGAGENT' in 'ROUTING-PIM' block is not defined: 2\n"}}});
}

// Groups are counted per interface: the last one is number 2 of INT(), while the one before it is
// number 1 of INT(CONN.c). Members are counted through the block, so they get 1 and 2 although
// their interfaces differ.
TEST(Igmp, NumbersGroupsByInterface) {
    Database db;
    const Outcome outcome = db.load(section("ROUTING", R"net(ROUTING-IGMP D.N M BEGIN
        GROUP = (INTERFACE = "INT()", ADDRTYPE = JOIN, ADDRESS = a)
        MEMBER = (INTERFACE = "INT()", ACL = l)
        GROUP = (INTERFACE = "INT(CONN.c)", ADDRTYPE = STATIC, ADDRESS = b, CONTEXT = "$D.M.BYRP()")
        MEMBER = (INTERFACE = "INT(CONN.c)", CONTEXT = "BYRP()")
        GROUP = (INTERFACE = "INT()", ADDRTYPE = JOIN, ADDRESS = c) END)net"));
    EXPECT_TRUE(outcome.loaded()) << outcome;
    EXPECT_THAT(db.rows("SELECT * FROM igmpintaddrclass"),
                ElementsAre("1|D|N||||INT()|1|JOIN|a", "1|D|N|$D.M.BYRP()|||INT(CONN.c)|1|STATIC|b",
                            "1|D|N||||INT()|2|JOIN|c"));
    EXPECT_THAT(db.rows("SELECT * FROM igmpintclass"),
                ElementsAre("1|D|N|1||||INT()|l", "1|D|N|2|BYRP()|||INT(CONN.c)|"));
}

TEST(Msdp, GathersItsSettingsIntoOneRow) {
    Database db;
    // Settings merge field by field: ACL a replaces old, while ASNLIST 10 and ROUTEMAP r survive
    // from the other items. The first ORIGINATORID, a bare x, is replaced without being refused.
    const Outcome outcome = db.load(section("ROUTING", R"net(ROUTING-MSDP D.N M BEGIN
        REDISTRIBUTE = (ACL = old, ASNLIST = 10) REDISTRIBUTE = (ROUTEMAP = r) REDISTRIBUTE = (ACL = a)
        ORIGINATORID = x ORIGINATORID = "int(interface.lo)" BORDERSAADDRESS = b
        PEER = (NEIGHBOR = n, CONNECTSOURCE = "INT()", REMOTEAS = 5, DESCRIPTION = d, ACLIN = ai, ACLOUT = ao,
                ROUTEMAPIN = ri, ROUTEMAPOUT = ro, DEFAULTPEER = true, DEFAULTPREFIXLIST = p, MESHGROUP = m)
        PEER = (NEIGHBOR = o, CONNECTSOURCE = "INT()", CONTEXT = "BYRP()") END)net"));
    EXPECT_TRUE(outcome.loaded()) << outcome;
    EXPECT_THAT(db.rows("SELECT * FROM msdpclass"), ElementsAre("1|D|N|a|10|r|INT(INTERFACE.LO)|B"));
    // DEFAULTPEER is 1 for true and 0 when left out, whereas a REMOTEAS that is left out stays
    // empty.
    EXPECT_THAT(db.rows("SELECT * FROM msdpneighborclass"),
                ElementsAre("1|D|N|1|n||||INT()|5|d|ai|ao|ri|ro|1|p|m", "1|D|N|2|o|BYRP()|||INT()|||||||0||"));
}

TEST(Dvmrp, StoresItsMembers) {
    Database db;
    // The second member has no metric or filters but gives the summary address with its mask,
    // since a SUMMARYADDRESS without SUMMARYMASK is refused.
    const Outcome outcome = db.load(section("ROUTING", R"net(ROUTING-DVMRP D.N M BEGIN
        MEMBER = (INTERFACE = "INT()", METRIC = 1, METRICACL = ma, ACCEPTFILTER = af, NEIGHBORFILTER = nf,
                  SUMMARYADDRESS = a, SUMMARYMASK = b, SUMMARYMETRIC = c, OFFSETIN = i, OFFSETOUT = o)
        MEMBER = (INTERFACE = "INT()", SUMMARYADDRESS = a, SUMMARYMASK = b, SUMMARYMETRIC = c, CONTEXT = "BYRP()")
        END)net"));
    EXPECT_TRUE(outcome.loaded()) << outcome;
    EXPECT_THAT(db.rows("SELECT * FROM dvmrpintclass"),
                ElementsAre("1|D|N|1||||INT()|1|ma|af|nf|a|b|c|i|o", "1|D|N|2|BYRP()|||INT()|||||a|b|c||"));
}

TEST(Multicast, Refusals) {
    // The list is left open, so each case that uses it must add the closing parenthesis.
    // SUMMARYMETRIC = c passes as text, while METRIC has to be numeric.
    const std::string member = R"net(DVMRP D.N M BEGIN MEMBER = (INTERFACE = "INT()", SUMMARYADDRESS = a, )net";
    // A GROUP may join INT(CONN.c) with the context $D.M.BYRP(), as the IGMP test shows, but a
    // MEMBER may not. For the group with INTERFACE = x, the missing ADDRESS is reported and x is
    // not.
    expect_refusals(
        section("ROUTING", "ROUTING-"), " END",
        {{"IGMP D.N M BEGIN GROUP = (ADDRTYPE = join)", {"Error: Invalid addresstype for IGMP : join @ 2\n"}},
         {"IGMP D.N M BEGIN GROUP = (INTERFACE = x, ADDRTYPE = JOIN)",
          {"Error : Mandatory field 'ADDRESS' for 'GROUP' in 'ROUTING-IGMP' block is not defined: 2\n"}},
         {R"net(IGMP D.N M BEGIN MEMBER = (INTERFACE = "INT(CONN.c)", CONTEXT = "$D.M.BYRP()"))net",
          {"ERROR. Invalid specfication for interface : CONN.c @2\n"}},
         {"MSDP D.N M BEGIN PEER = (NEIGHBOR = n)", {"Error: Interfacename  expected:  @ 2\n"}},
         {member + ")",
          {"Error : Mandatory field 'SUMMARYMASK' for 'MEMBER' in 'ROUTING-DVMRP' block is not defined: 2\n"}},
         {member + "SUMMARYMASK = b, SUMMARYMETRIC = c, METRIC = low)",
          {"Error: Numeric expression is expected for metric: low @ 2\n"}}});
}

}  // namespace
}  // namespace vek
