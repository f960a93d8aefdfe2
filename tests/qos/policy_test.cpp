#include "support/descriptions.h"

namespace vek {
namespace {

// A policy whose queue group is named as it is.
std::string policy(const std::string& name, const std::string& more = "QUEUETYPE = CLASS-BASED") {
    // With an empty more the list ends in ", )". The reader accepts that trailing comma, and tests
    // use it to get a policy without a QUEUETYPE, which is stored as INTPOLICY.
    return "DESCRIPTION = (NAME = " + name + ", QUEUEGROUPNAME = " + name +
           ", OWNER = o, DIRECTION = Out, USAGE = link, " + more + ") ";
}

// The M is stored as 1 in the policy row, where an O gives 0; a block with neither is refused.
std::string block(const std::string& items) { return "QOSPOLICY D.N M BEGIN " + items + " END "; }

// Has no parentheses or NAME, so that it fits both an inline POLICERULE and a named DESCRIPTION.
// It must stay above police_rule and named_rules: globals of one source file are initialised in
// the order of their definitions, and both are built from it.
const std::string limits = "BITRATE = 1, BURSTSIZE = 1, CONFIRMACTION = transmit, EXCEEDACTION = drop";
const std::string police_rule = "POLICERULE = (" + limits + ") ";
// Ends without a comma or space, so a caller that adds another item must supply the separator.
const std::string any_traffic = R"(MATCHRULE = (TYPE = "any", VALUE = ""))";

// A rule of each kind, all named r.
const std::string named_rules =
    R"(QOSMATCHRULES D.N BEGIN DESCRIPTION = (NAME = r, USAGE = CLASS) MATCH # 1 = (TYPE = "any", VALUE = "") END )"
    R"(QOSMARKRULES D.N BEGIN DESCRIPTION = (NAME = r, TYPE = "cos", VALUE = "1") END )"
    "QOSDROPRULES D.N BEGIN DESCRIPTION = (NAME = r, TYPE = RED) END "
    "QOSSHAPERULES D.N BEGIN DESCRIPTION = (NAME = r) END "
    "QOSPOLICERULES D.N BEGIN DESCRIPTION = (NAME = r, " +
    limits + ") END ";

// For text that must be accepted. Messages that do not stop the load pass unnoticed here, so tests
// that care about warnings call db.load themselves.
void load(Database& db, const std::string& blocks) {
    const Outcome outcome = db.load(section("QOS", blocks));
    // EXPECT does not end the test, so after a refused load the row checks still run and fail as
    // well; the printed outcome tells the cause.
    EXPECT_TRUE(outcome.loaded()) << outcome;
}

// Two counters are told apart here. The sequence column counts policies within a node type, so a,
// a and b get 1, 1 and 2 in D.N, D.M and D.N. The number that starts a generated rule name counts
// policies over the whole run, so b, the third policy read, owns 3-plcy-b.
TEST(Policies, AreNumberedWithinTheirNodeTypeAndNameTheirRulesOverTheRun) {
    Database db;
    // The first policy refers to the global rules, so r itself is stored in its rule columns. The
    // second has a DROPTYPE after its class, which still belongs to the policy, and the third has
    // inline rules; those two get generated names.
    load(db, named_rules + block(policy("a", "") + "POLICERULENAME = r SHAPERULENAME = r DROPRULENAME = r") +
                 "QOSPOLICY D.M o BEGIN " + policy("a") + "CLASS # 1 = (NAME = x) DROPTYPE = red END " +
                 block(policy("b", "QUEUETYPE = custom") + police_rule + "SHAPERULE = ()"));
    EXPECT_THAT(db.rows("SELECT * FROM qospolicyclass"),
                ElementsAre("1|D|N|a|1|o|LINK|out|1||||a|out|INTPOLICY||r|r|r",
                            "1|D|M|a|1|o|LINK|out|0||||a|out|CLASS-BASED||||2-plcy-a",
                            "1|D|N|b|2|o|LINK|out|1||||b|out|CUSTOM||3-plcy-b|3-plcy-b|"));
    // The inline DROPTYPE became a rule row of its own, with the policy as owner. Its name must
    // equal the one in the last column of the policy row, as that is what links the two.
    EXPECT_THAT(db.rows("SELECT * FROM qosdropruleclass"), Contains("1|D|M|a|POLICY|out||||2-plcy-a|RED|1|||| "));
}

// Inline rules are numbered twice: the sequence column starts at 1, the suffix of the match rule
// name at 0, so the second police rule has sequence 2 and POL-1. The match entries inside a rule
// start again at 1.
TEST(Policies, NumberTheirOwnRulesAndTheMatchRulesWithinThem) {
    const std::string match = R"(MATCHRULE = (TYPE = "dscp", VALUE = "1"))";
    const std::string group = R"(MATCHRULE = (TYPE = "group", VALUE = "1"))";
    // The policy sets two contexts and the second police rule sets one. That one takes the first
    // place and leaves the second, so BYHOST(), BYRP() becomes BYBSR(), BYRP() for this rule,
    // while the later shape rule has BYHOST() again.
    const std::string blocks =
        block(policy("g", R"x(CONTEXT = "BYHOST()", CONTEXT = "BYRP()")x") + "POLICERULE = (" + match + ", " +
              limits + R"x() POLICERULE = (CONTEXT = "BYBSR()", REPEATBY = "BYHOST()", )x" + match + ", " + limits +
              ") SHAPERULE = (" + group + ", " + group + ")");
    for (int run = 0; run < 2; ++run) {  // the counters start afresh
        // A fresh Database in the same process must give 1-plcy-g again; a counter that outlived
        // the load would give 2-plcy-g on the second pass.
        Database db;
        load(db, blocks);
        EXPECT_THAT(db.rows("SELECT * FROM qospoliceruleclass"),
                    ElementsAre("1|D|N|g|POLICY|out|BYHOST()|BYRP()||1-plcy-g|1|1-plcy-g-POL-0|1|1||||",
                                "1|D|N|g|POLICY|out|BYBSR()|BYRP()||1-plcy-g|2|1-plcy-g-POL-1|1|1||||BYHOST()"));
        // An inline shape rule without a BITRATETYPE keeps the column empty, unlike one in a
        // QOSSHAPERULES block, which gets AVERAGE.
        EXPECT_THAT(db.rows("SELECT sequence, matchrulename, bitratetype FROM qosshaperuleclass"),
                    ElementsAre("1|1-plcy-g-SH-0|"));
        // Match rows take over the first context and the REPEATBY of the rule around them, and
        // share its matchrulename; the two group entries differ in sequence alone.
        EXPECT_THAT(
            db.rows(
                "SELECT owner, usage1, usage2, context1, matchrulename, sequence, repeatby FROM qosmatchruleclass"),
            ElementsAre("1-plcy-g|POLICERULE|out|BYHOST()|1-plcy-g-POL-0|1|",
                        "1-plcy-g|POLICERULE|out|BYBSR()|1-plcy-g-POL-1|1|BYHOST()",
                        "1-plcy-g|SHAPERULE|out|BYHOST()|1-plcy-g-SH-0|1|",
                        "1-plcy-g|SHAPERULE|out|BYHOST()|1-plcy-g-SH-0|2|"));
    }
}

// Some cases pin down how far reading goes on after an error. A bad REPEATBY yields one message in
// a POLICERULE, but in a SHAPERULE the bad BITRATE after it is reported too. In the first case
// BEGIN stands where M or O belongs and is used up, so x is then met where BEGIN is expected.
TEST(Policies, Refusals) {
    // Most cases need a described policy first, since even DROPTYPE is refused without one. The
    // case with policy b shows that a queue group already in use counts as a duplicate, although
    // the name and direction differ.
    const std::string a = policy("a");
    // Every named rule r exists before the policy starts, so a case that refers to r gets past the
    // lookup and reaches the later check. The match rule r has USAGE CLASS, which is why a
    // POLICERULE cannot refer to it.
    expect_refusals(
        section("QOS", named_rules + "QOSPOLICY D.N M BEGIN "), " END",
        {{"END QOSPOLICY D.N BEGIN x",
          {"Error: M or O needs to be specified for qospolicy @2\n", "Error: Keyword 'BEGIN' expected : x @2\n"}},
         {"DESCRIPTION = (\nNAME = a)",
          {"Error: Token 'OWNER' not found in DESCRIPTION of QOSPOLICY block :  @ 2\n"}},
         {a + policy("a", ""), {"Error: duplicate QOSPOLICY description: 'a' @ 2\n "}},
         {a + "DESCRIPTION = (NAME = b, QUEUEGROUPNAME = a, OWNER = o, DIRECTION = in, USAGE = u, QUEUETYPE = CLASS-BASED)",
          {"Error: duplicate QOSPOLICY description: 'b' @ 2\n "}},
         {"DROPTYPE = RED", {"Error: Invalid Attribute @2\n"}},
         {a + "DROPTYPE = wred", {"ERROR: Wrong value: 'WRED'  : @ 2\n"}},
         {a + "DROPRULENAME = r DROPTYPE = RED", {"ERROR: Drop rule redefinition: @ 2\n"}},
         {a + "MARKRULENAME = r", {"ERROR: Invalid token: 'MARKRULENAME' @ 2\n"}},
         {a + "SHAPERULENAME = END x", {"Error: SHAPERULE END referred by QOSPOLICY Description @2 is missing\n"}},
         {a + "POLICERULENAME = r " + police_rule,
          {"ERROR:Both POLICERULE and POLICERULENAME cannot be given for same Policy or Class: 'POLICERULE' @ 2\n"}},
         {a + "POLICERULE = (MATCHRULENAME = s)",
          {"Error: MATCHRULE s @2 referred by POLICE RULE in QOSPOLICY is missing \n"}},
         {a + "POLICERULE = (REPEATBY = \"NOSUCH()\", BITRATE = fast)",
          {"ERROR : Invalid Function name : NOSUCH @ 2\n"}},
         {a + "SHAPERULE = (REPEATBY = \"NOSUCH()\", BITRATE = fast)",
          {"ERROR : Invalid Function name : NOSUCH @ 2\n", "ERROR:  Invalid Function name : fast @ 2\n"}},
         {a + "POLICERULE = (MATCHRULENAME = r, MATCHRULE = (",
          {"ERROR: Wrong USAGE for referred MATCHRULE 'r' : @ 2\n",
           "ERROR: MATCHRULE cannot be given along with MATCHRULENAME : @ 2\n"}},
         {a + "CLASS # 2", {"Error: class in Qospolicy rule do not follow the proper sequence: 1 2 @ 2\n"}},
         {a + "CLASS # 1 = (NAME = x) SHAPERULENAME = r", {"ERROR: Invalid Attribute @2\n"}},
         {policy("a", "") + "CLASS # 1 = (NAME = x)",
          {"Policy description for class  @ 2 , should contain queuetype\n"}}});
}

// Order inside a class matters in part: BANDWIDTH and DROPTYPE may come before NAME, whereas rules
// given by name or inline follow it here, as Refusals demands for MARKRULENAME and MATCHRULE.
TEST(Classes, AreStoredWithTheirRules) {
    // Ends in a comma so that it can be put in front of further items. REPEATBY stands between its
    // two uses below, and just the second mark rule gets BYHOST().
    const std::string mark = R"(MARKRULE = (TYPE = "cos", VALUE = "1"), )";
    Database db;
    load(
        db,
        named_rules +
            block(
                policy("p", "QUEUETYPE = PRIORITY") + "CLASS # 1 = (NAME = x, QUEUEPRIORITY = High, " +
                any_traffic + ") " + policy("g") +
                "CLASS # 1 = (BANDWIDTH = 1, NAME = x, BANDWIDTHTYPE = absolute, QUEUELENGTH = 2, BYTESPERCYCLE = 3,"
                "  MATCHRULENAME = r, MARKRULENAME = r, POLICERULENAME = r, SHAPERULENAME = r, DROPRULENAME = r) "
                "CLASS # 2 = (NAME = y, " +
                mark + "REPEATBY = \"BYHOST()\", " + mark + any_traffic + ", " + any_traffic +
                ") "
                "CLASS # 3 = (DROPTYPE = RED, NAME = default, FAIRQUEUECOUNT = 16)"));
    // Class x of policy g refers to rules by name, so r appears in its columns; the other classes
    // show generated names. Left out, the bandwidth type becomes PERCENT and the fair queue count
    // 0.
    EXPECT_THAT(db.rows("SELECT * FROM qossubqueueclass"),
                ElementsAre("1|D|N|p|POLICY|out||||1|p|PRIORITY|1|x||PERCENT|||high|0||1-p-cl-1|1|||||",
                            "1|D|N|g|POLICY|out||||2|g|CLASS-BASED|1|x|1|ABSOLUTE|2|3||0||r|1|r|r|r|r|",
                            "1|D|N|g|POLICY|out||||2|g|CLASS-BASED|2|y||PERCENT||||0||y-2-2|1|2-g-cl-2||||BYHOST()",
                            "1|D|N|g|POLICY|out||||2|g|CLASS-BASED|3|default||PERCENT||||1|16||1||||2-g-cl-3|"));
    EXPECT_THAT(
        db.rows("SELECT * FROM qosmarkruleclass WHERE owner = 'y'"),
        ElementsAre("1|D|N|y|CLASS|out||||2-g-cl-2|1|cos|1|", "1|D|N|y|CLASS|out||||2-g-cl-2|2|cos|1|BYHOST()"));
    // A reference by name adds no row, so class x of policy g is absent and the x listed here
    // belongs to policy p. The two inline entries of y share one name and are numbered 1 and 2.
    EXPECT_THAT(db.rows("SELECT owner, usage1, matchrulename, sequence FROM qosmatchruleclass"),
                ElementsAre("GLOBAL|CLASS|r|1", "x|CLASS|1-p-cl-1|1", "y|CLASS|y-2-2|1", "y|CLASS|y-2-2|2"));
    // DROPTYPE was read before NAME in this class, yet the row has the class name as its owner, so
    // the owner must be filled in once the name is known.
    EXPECT_THAT(db.rows("SELECT owner FROM qosdropruleclass WHERE droprulename = '2-g-cl-3'"),
                ElementsAre("default"));
}

// The common start leaves the list of class 1 open and the common end closes it, so a case is the
// inside of that list. One case closes it and opens class 2 itself. Where a newline follows the
// parenthesis, the message still says 2: it carries the line on which the list opened, not that of
// the item.
TEST(Classes, Refusals) {
    expect_refusals(
        section("QOS", named_rules + "QOSPOLICY D.N M BEGIN " + policy("a") + "CLASS # 1 = ("), ") END",
        {{"\nBANDWIDTH = 1", {"Error: Token 'NAME' not found in CLASS of QOSPOLICY block :  @ 2\n"}},
         {"NAME = x) CLASS # 2 = (\nNAME = x", {"ERROR: Duplicate class : 'x' @ 2\n"}},
         {"QUEUELENGTH = 1, QUEUELENGTH = 2, colour = red", {"ERROR: Duplicate token: 'QUEUELENGTH' @ 2\n"}},
         {"MARKRULENAME = r, NAME = x",
          {"ERROR: token 'NAME' should be given before 'POLICERULE', 'SHAPERULE', 'DROPRULE', 'MATCHRULE', 'MARKRULE': @ 2\n"}},
         {any_traffic, {"Error: class name should be given before giving match rules @2\n"}},
         {"NAME = DEFAULT, " + any_traffic, {"ERROR: MATCHRULE cannot be given for default class: @ 2\n"}},
         {"MATCHRULENAME = s", {"Error: MATCHRULE s @2 referred by CLASS in QOSPOLICY is missing \n"}},
         {"FAIRQUEUECOUNT = 1",
          {"ERROR: 'FAIRQUEUECOUNT' can be given to only to 'DEFAULT' queuetype 'CLASS-BASED': @ 2\n"}},
         {police_rule + ", " + police_rule,
          {"ERROR:Both POLICERULE and POLICERULENAME cannot be given for same Policy or Class: 'POLICERULE' @ 2\n"}},
         {"DROPTYPE = RED, DROPRULENAME = r",
          {"ERROR:Multiple drop rules cannot be given for same Policy or Class: 'DROPRULENAME' @ 2\n"}},
         {"MARKRULE = (NAME = m)", {"ERROR: Invalid keywork : 'NAME' @ 2\n"}},
         {R"x(MARKRULE = (TYPE = "cos", CONTEXT = "BYHOST()")x",
          {"ERROR: CONTEXT can appear only for global QOS blocks : @ 2\n"}},
         {"POLICERULE = (REPEATBY = \"BYHOST()\"",
          {"Error: REPEATBY in POLICERULE can appear only when embedded in QOSPOLICY @2\n"}},
         {"SHAPERULE = (MATCHRULENAME = r",
          {"Error: MATCHRULENAME in SHAPERULE can appear only when embedded in QOSPOLICY @2\n"}}});
}

// The same r that a CLASS-BASED class accepts as its match rule has the wrong USAGE for a PRIORITY
// class. Reading goes on after that message, so the last case yields two.
TEST(Classes, TakeOnlyWhatTheirQueueTypeHas) {
    expect_refusals(
        section("QOS",
                named_rules + "QOSPOLICY D.N M BEGIN " + policy("a", "QUEUETYPE = PRIORITY") + "CLASS # 1 = ("),
        ") END",
        {{"NAME = default", {"ERROR: 'DEFAULT' can be given to only queuetype 'CLASS-BASED': @ 2\n"}},
         {"BANDWIDTH = 1", {"ERROR: 'BANDWIDTH' can be given to only queuetype 'CLASS-BASED': @ 2\n"}},
         {"BYTESPERCYCLE = 1",
          {"ERROR: 'BYTESPERCYCLE' can be given to only queuetype 'CLASS-BASED' or 'CUSTOM': @ 2\n"}},
         {"MATCHRULENAME = r, MARKRULENAME = r",
          {"ERROR: Wrong USAGE for referred MATCHRULE 'r' : @ 2\n",
           "ERROR: 'POLICERULE, SHAPERULE, MARKRULE, DROPRULE' can be given to only queuetype 'CLASS-BASED': @ 2\n"}}});
}

// Stops before the name, so the caller adds the quoted name, further attributes and the closing
// parenthesis.
const std::string list_named = "ACCESSLIST = (ACL-TYPE = extended, NAME-TYPE = STRING, ACL-NAME = ";
const std::string format = "FORMAT = (TYPE = permit, PROTOCOL = ip) ";

// A context of a list is added after those of its policy: list a has BYHOST(), BYRP(). It must not
// leak into list b, nor into the policy, its class or its shape rule, which are all read or stored
// later.
TEST(InlineAccessLists, KeepTheirContextsToThemselves) {
    Database db;
    load(db, block(policy("g", "QUEUETYPE = CUSTOM, CONTEXT = \"BYHOST()\"") + list_named +
                   R"x("a", CONTEXT = "BYRP()") )x" + format + format +
                   R"(accesslist = (ACL-TYPE = extended, NAME-TYPE = STRING, ACL-NAME = "b") )" + format +
                   "SHAPERULE = () CLASS # 1 = (NAME = x)"));
    EXPECT_THAT(
        db.rows("SELECT sequence, aclname, owner, usage, direction, context1, context2 FROM domainaccesslist"),
        ElementsAre("1|a|g|QOS|out|BYHOST()|BYRP()", "2|b|g|QOS|out|BYHOST()|"));
    // Formats count from 1 within their list, so the two of list a are 1 and 2 and that of list b
    // is 1 again.
    EXPECT_THAT(db.rows("SELECT sequence, subsequence FROM domainacllist"), ElementsAre("1|1", "1|2", "2|1"));
    for (const std::string table : {"qospolicyclass", "qossubqueueclass", "qosshaperuleclass"}) {
        EXPECT_THAT(db.rows("SELECT context1, context2 FROM " + table), ElementsAre("BYHOST()|")) << table;
    }
}

// The list exists while policy g is read. The same name used afterwards in a match rule block and
// in policy h is unknown again, which brings a message but does not stop the load.
TEST(InlineAccessLists, AreSeenByTheirPolicyAlone) {
    const std::string match = R"(= (TYPE = "access-group", VALUE = "a"))";
    // The newline gives the three uses different lines: 2 in policy g, 3 in the match rules, 4 in
    // policy h. Without it the messages could not be told apart.
    const std::string using_class = "CLASS # 1 = (NAME = x, MATCHRULE " + match + ")\n";
    Database db;
    const Outcome outcome =
        db.load(section("QOS", block(policy("g") + list_named + "\"a\") " + format + using_class) +
                                   "QOSMATCHRULES D.N BEGIN DESCRIPTION = (NAME = m, USAGE = CLASS) MATCH # 1 " +
                                   match + " END\n" + block(policy("h") + using_class)));
    EXPECT_TRUE(outcome.loaded());
    EXPECT_THAT(outcome.messages, ElementsAre(HasSubstr(" : @ 3\n"), HasSubstr(" : @ 4\n")));
}

TEST(InlineAccessLists, Refusals) {
    const std::string list = list_named + "\"a\") ";
    // A list needs at least one FORMAT, and it must come after the policy description and before
    // the first class.
    expect_refusals(
        section("QOS", "QOSPOLICY D.N M BEGIN " + policy("g")), " END",
        {{list, {"ERROR: No formats declared for the access list @ 2\n"}},
         {list_named + "\"a\", USAGE = QOS) " + format, {"ERROR: Invalid attribute name : USAGE @ 2\n"}},
         {list + format + "format", {"Error: Invalid attribute name : FORMAT @2\n"}},
         {"CLASS # 1 = (NAME = x) " + list,
          {"Error: ACCESSLIST should be given only between POLICY DESCRIPTION and CLASS @2\n"}}});
}

// Numbers restart with each block, but names must be unique across blocks: a second block with a
// is refused below. Case counts, so A beside a is accepted.
TEST(EnrolmentVariables, AreNumberedWithinTheirBlock) {
    const std::string begin = "QOS-SERVICE-ENROLLVAR BEGIN ";
    const auto variable = [](const std::string& name) {
        return "VARIABLE = (NAME = " + name +
               ", MODE = VARIABLE-UNASSIGNED, TYPE = RANGE, MINVALUE = 1, MAXVALUE = 9) ";
    };
    Database db;
    load(db, begin + variable("a") + variable("b") + "END " + begin + variable("A") + "END");
    EXPECT_THAT(db.rows("SELECT sequence, variablename, maxvalue FROM serviceenrollvars"),
                ElementsAre("1|a|9", "2|b|9", "1|A|9"));

    expect_refusals(section("QOS", begin + variable("a") + "END " + begin), " END",
                    {{variable("a"), {"Error: duplicate serviceenroll variablename : 'a' @ 2\n "}},
                     {"variables", {"ERROR : Invalid Input : VARIABLES @2\n"}}});
}

// The reverse check: policies that customer types already name must be present once the QOS
// section has been read.
TEST(Policies, ThatCustomerTypesNameMustBeDefined) {
    Database db;
    // The rows inserted next belong to network 1, the id with which loaded rows begin in the other
    // tests.
    load(db, "");
    db.execute(
        "INSERT INTO custconntypes (networkid, servicetype, conntypename) VALUES (1, 'VPN', 't');"
        "INSERT INTO custconnqospolicy VALUES (1, 'VPN', 't', 1, 'l', 'GOLD'), (1, 'VPN', 't', 1, 'l', 'SILVER')");
    const std::string start = "NETWORKNAME = NET, SECTION = QOS QOSPOLICY E.M M BEGIN " + policy("GOLD");
    // Case counts, so silver does not satisfy SILVER. The NETWORKNAME that follows the block
    // brings no message of its own.
    EXPECT_THAT(
        db.load(start + policy("silver") + "END NETWORKNAME = UNREAD").errors(),
        ElementsAre("ERROR: QOS policy 'SILVER' referred by a customer type is not defined in QOS section\n"));
    // GOLD is given again to the same database and is no duplicate, so the refused load has not
    // left it in the way.
    EXPECT_TRUE(db.load(start + policy("SILVER") + "END").loaded());
}

}  // namespace
}  // namespace vek
