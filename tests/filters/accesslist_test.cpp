/*
 * Checks access lists from their text to the two tables of entries, domainacllist and
 * domainextacl, and the table of descriptions, domainaccesslist. A DESCRIPTION opens a list and
 * the FORMAT items after it become its entries, tied to it by domain, node type and sequence. The
 * small builders supply valid parts, so that a case differs from a good block only in what it
 * tests. Refusal cases list all the errors expected, which also shows what is not reported after a
 * first error.
 */
#include "support/descriptions.h"

namespace vek {
namespace {

// The name is set in quotes because an unquoted one is refused. The list has a STRING name, so its
// start and increment are stored as 0.
std::string named(const std::string& name, const std::string& usage = "vty") {
    return "DESCRIPTION = (ACL-TYPE = standard, NAME-TYPE = STRING, ACL-NAME = \"" + name +
           "\", OWNER = o, USAGE = " + usage + ") ";
}

std::string block(const std::string& items) { return "ACCESSLIST D.N BEGIN " + items + " END "; }

// The smallest valid entry: TYPE is the one field that a FORMAT must have.
const std::string permit = "FORMAT = (TYPE = permit) ";

TEST(AccessLists, StoreTheirDescriptions) {
    Database db;
    // Keywords are read in either case and a comma may follow the last attribute. Values such as
    // Extended, CONSOLE and IN are stored in lower case, while the quoted owner stays as written.
    const Outcome outcome = db.load(section("FIREWALL", block(named("a") + permit + R"x(
        description = (acl-type = Extended, name-type = sequence, ACL-SEQSTART = 100, ACL-SEQINC = 2, USAGE = CONSOLE,
                       OWNER = "<VAR(label)>", DIRECTION = IN, CONTEXT = "BYHOST()", CONTEXT = "BYRP()",))x" +
                                                              permit)));
    EXPECT_THAT(outcome.messages, IsEmpty());
    // A list without a direction stores a single space for it, and so does a numbered list for its
    // name. Unused contexts are empty.
    EXPECT_THAT(db.rows("SELECT * FROM domainaccesslist"),
                ElementsAre("1|D|N|1|standard|STRING|a|0|0|o|||| |vty",
                            "1|D|N|2|extended|SEQUENCE| |100|2|<VAR(label)>|BYHOST()|BYRP()||in|console"));
}

TEST(AccessLists, AreNumberedAboveThoseThatOtherSectionsKeep) {
    Database db;
    // The join finds a list only if its entries carry the same sequence, so each result also shows
    // that the two tables were numbered alike.
    const std::string lists = "SELECT aclname, usage, sequence FROM domainaccesslist JOIN domainacllist "
                              "USING (domainname, nodetype, sequence) ORDER BY aclname";
    const std::string firewall =
        block(named("a") + permit) + "ACCESSLIST D.M BEGIN " + named("b") + permit + "END ";
    db.load(
        section("FIREWALL", firewall + "NETWORKNAME = NET, SECTION = QOS " + block(named("q", "qos") + permit)));
    // Numbers run separately for each node type: a and b both get 1. The QOS section goes on from
    // the firewall's list on D.N, which gives q 2.
    EXPECT_THAT(db.rows(lists), ElementsAre("a|vty|1", "b|vty|1", "q|QOS|2"));

    db.load("NETWORKNAME = NET, SECTION = FIREWALL " + firewall + block(named("c") + permit));
    // Loading only FIREWALL replaces its own lists and keeps q. On D.N the new numbers start above
    // q's 2, so a gets 3 and c gets 4; D.M keeps nothing, so b is 1 again.
    EXPECT_THAT(db.rows(lists), ElementsAre("a|vty|3", "b|vty|1", "c|vty|4", "q|QOS|2"));

    // The kept list now has the largest 32-bit signed number, so the next one would overflow. The
    // load must refuse instead of wrapping round.
    db.execute("UPDATE domainaccesslist SET sequence = 2147483647 WHERE aclname = 'q'");
    EXPECT_THAT(db.load("NETWORKNAME = NET, SECTION = FIREWALL " + firewall).errors(),
                ElementsAre("ERROR: No access list number is left @ 1\n"));
}

// A context repeats a list, so equal names or numbers may result. The variable in OWNER does not
// help, as only ACL-NAME counts. These are warnings, and the load still succeeds.
TEST(AccessLists, WarnOfContextsThatYieldEqualLists) {
    const Outcome outcome = Database{}.load(section("FIREWALL", block(R"x(DESCRIPTION = (CONTEXT = "BYHOST()",
            ACL-TYPE = standard, NAME-TYPE = STRING, ACL-NAME = "a", OWNER = "<VAR(label)>", USAGE = vty)
        FORMAT = (TYPE = deny) DESCRIPTION = (CONTEXT = "BYHOST()",
            ACL-TYPE = standard, NAME-TYPE = SEQUENCE, ACL-SEQSTART = 5, OWNER = o, USAGE = vty) )x" +
                                                                      permit)));
    EXPECT_TRUE(outcome.loaded());
    EXPECT_THAT(
        outcome.messages,
        ElementsAre(
            "WARNING: ACCESSLIST 'a' for 'D.N' has a CONTEXT and does not have any variables in the ACL-NAME, may cause duplicate entries : @ 2. \n\n",
            "WARNING: Possible duplicate acl sequence. Usage of context could result in multiple acls of the same sequence 5 for : D/N @5\n"));
}

TEST(AccessLists, BlockRefusals) {
    const std::string no_formats = "ERROR: No formats declared for the access list @ 2\n";
    const std::string long_name(31, 'x');
    // Each list needs an entry of its own: the permit after b does not serve a. A numbered list
    // without ACL-SEQSTART has number 0 and clashes with the 0 stored for the named list a. In the
    // last case the checks go on after the undefined domain, but its 31 characters bring no width
    // error.
    expect_refusals(
        section("FIREWALL", "ACCESSLIST "), " END",
        {{"D.N BEGIN format", {"ERROR: Acl Description  has to specifed first. : FORMAT  @2\n"}},
         {"D.N BEGIN " + named("a"), {no_formats}},
         {"D.N BEGIN " + named("a") + named("b") + permit, {no_formats}},
         {"D.N BEGIN entry", {"ERROR: Invalid attribute name : entry @2\n"}},
         {"D.N BEGIN " + named("a") + permit + named("a"),
          {"ERROR : Duplicate aclname/sequence (a/0) for domain/node (D/N) @2\n"}},
         {"D.N BEGIN " + named("a") + permit + "DESCRIPTION = (NAME-TYPE = SEQUENCE, OWNER = o, USAGE = vty)",
          {"ERROR : Duplicate aclname/sequence ( /0) for domain/node (D/N) @2\n"}},
         {long_name + ".N BEGIN " + named("a", "route-filter") + permit,
          {"ERROR: Domain undefined " + long_name + " \n @2", "ERROR: Invalid node . Not defined : N  @2\n",
           "ERROR: Invalid usage attribute specified : route-filter @ 2\n"}}});
}

TEST(AccessLists, DescriptionRefusals) {
    const std::string context = "CONTEXT = \"BYHOST()\", ";
    // Missing fields are reported one at a time, OWNER before USAGE. Cases with a refused
    // attribute may omit both, as their absence then brings no error. NAME-TYPE must precede
    // ACL-SEQSTART, and 2147483648 is one more than a signed 32-bit number holds. The refused
    // context BY() still counts, which makes the last of the four contexts one too many.
    expect_refusals(section("FIREWALL", "ACCESSLIST D.N BEGIN DESCRIPTION = ("), ") " + permit + "END",
                    {{"USAGE = vty", {"ERROR: ACL owner not specifed. @ 2\n"}},
                     {"OWNER = o", {"ERROR: ACL usage not specifed. @ 2\n"}},
                     {"OWNER = o, USAGE = vty, ACL-TYPE = Wide\n",
                      {"ERROR: Invalid value for ACL-TYPE attribute specified : wide @ 3\n",
                       "ERROR : Mandatory field 'NAME-TYPE' is not defined: 2\n"}},
                     {"ACL-SEQSTART = 1, NAME-TYPE = SEQUENCE",
                      {"ERROR: acl-seqtart can only be specified for a sequence type : 1 @ 2\n"}},
                     {"NAME-TYPE = SEQUENCE, ACL-SEQINC = 2147483648",
                      {"ERROR :Number expected fro field ACL-SEQINC: 2147483648 @ 2\n"}},
                     {"NAME-TYPE = STRING, NAME-TYPE = string",
                      {"ERROR: Duplicate token: 'NAME-TYPE' @ 2\n",
                       "ERROR: name-type can only be specifed once for an accesslist: STRING @ 2\n"}},
                     {"ACL-NAME = a", {"ERROR: Specify accesslist name within quotes: a @ 2\n"}},
                     {"DIRECTION = Both", {"ERROR: Invalid direction attribute specified : both @ 2\n"}},
                     {"CONTEXT = \"" + std::string(101, 'x') + '"',
                      {"Token exceeded the max length: " + std::string(101, 'x') + " @2\n"}},
                     {"CONTEXT = \"BY()\", " + context + context + context,
                      {"ERROR : Invalid Function name : BY @ 2\n",
                       "ERROR:context should have a aggregation function: BY() @ 2\n",
                       "ERROR: Maximum of three contexts can be given: @ 2\n"}}});
}

TEST(AccessListEntries, InTheExtendedForm) {
    Database db;
    // PROTOCOL may be repeated and its last value counts. For PROTOCOL and a quoted SOURCE-PORT
    // the case matters: AUTO selects the automatic type, while auto is kept as a user's value. The
    // unquoted DEST fields take auto in lower case too.
    const Outcome outcome = db.load(section("FIREWALL", block(named("a") + R"x(
        FORMAT = (TYPE = Deny, PROTOCOL = udp, PROTOCOL = auto, REPEATBY = "BYHOST()", PRECEDENCE = Flash, TOS = Low,
                  SOURCE = "IP(INTERFACE)", SOURCE-PREFIX = 32, SOURCE-PORTOP = "GT", SOURCE-PORT = "auto",
                  DEST = "AGGR(GLOBALPOOL)", DEST-PREFIX = auto, DEST-PORTOP = auto, DEST-PORT = auto,
                  ESTABLISHED = false, LOG = true)
        FORMAT = (TYPE = permit, PROTOCOL = tcp, PROTOCOL = AUTO, SOURCE-PORT = "AUTO", DEST-PORTOP = "eq",
                  DEST-PORT = "80", ESTABLISHED = TRUE))x")));
    EXPECT_THAT(outcome.messages, IsEmpty());
    // An automatic prefix is stored as -1 and one not given as 0. An operator that was not given
    // has the type IGNORE, which keeps it apart from AUTO.
    EXPECT_THAT(
        db.rows("SELECT * FROM domainacllist"),
        ElementsAre(
            "1|D|N|1|1|BYHOST()|deny|USER|auto|IP(INTERFACE)|32|USER|gt|USER|auto|AGGR(GLOBALPOOL)|-1|AUTO||AUTO||flash|Low|0|1",
            "1|D|N|1|2||permit|AUTO|ip||0|IGNORE||AUTO|||0|USER|eq|USER|80|||1|0"));
}

TEST(AccessListEntries, TakeTheFormThatTheirListHasSoFar) {
    Database db;
    // NETWORK and MASK belong to the other form, so the second entry goes to domainextacl. The
    // plain permit after it names neither form and follows it there, still counting on as entry 3.
    // List b starts afresh, and its permit goes to domainacllist.
    db.load(section("FIREWALL", block(named("a") + permit + R"x(
        FORMAT = (TYPE = deny, PROTOCOL = tcp, REPEATBY = "BYHOST()", NETWORK = "IP(INTERFACE)", NETWORK-DNCB = 8,
                  MASK = AUTO, MASK-DNCB = 1) )x" +
                                      permit + named("b") + permit)));
    EXPECT_THAT(db.rows("SELECT * FROM domainextacl"),
                ElementsAre("1|D|N|1|2|BYHOST()|deny|tcp|IP(INTERFACE)|8|-1|1", "1|D|N|1|3||permit|ip||0|0|0"));
    // PROTOCOL and ESTABLISHED were not given: the first is stored as type IGNORE with ip, the
    // second as -1, distinct from the 0 of an explicit false.
    EXPECT_THAT(db.rows("SELECT sequence, subsequence, protocoltype, protocol, established FROM domainacllist"),
                ElementsAre("1|1|IGNORE|ip|-1", "2|1|IGNORE|ip|-1"));
}

TEST(AccessListEntries, Refusals) {
    const std::string no_type = "ERROR: Type field not specified . A permit/deny type for acl is required. @2\n";
    // LOG settles the form, so a later MASK is invalid, and a MASK rules out TOS even in the next
    // FORMAT. 4294967297 is 2^32 + 1 and would pass as 1 if cut to 32 bits. A missing TYPE is
    // reported for an empty item and after a refused REPEATBY, but not after the other refused
    // fields.
    expect_refusals(
        section("FIREWALL", "ACCESSLIST D.N BEGIN " + named("a") + "FORMAT = ("), ") END",
        {{"", {no_type}},
         {"port = 1", {"ERROR: Invalid attribute name : port @ 2\n"}},
         {"TYPE = deny, type = Allow",
          {"ERROR: Duplicate field 'type' in FORMAT : @ 2\n",
           "ERROR: Invalid value for TYPE attribute specified : allow @ 2\n"}},
         {"LOG = TRUE, mask = 8", {"ERROR: Invalid attribute name : MASK @ 2\n"}},
         {"TYPE = deny, MASK = 8) FORMAT = (TOS = 1", {"ERROR: Invalid attribute name : TOS @ 2\n"}},
         {"MASK = 0", {"ERROR:Number (1 to 32) expected : 0 @ 2\n"}},
         {"DEST-PREFIX = 33", {"ERROR:Number (1 to 32) expected : 33 @ 2\n"}},
         {"DEST-PREFIX = 4294967297", {"ERROR:Number (1 to 32) expected : 4294967297 @ 2\n"}},
         {"DEST-PORT = www", {"ERROR: Specify destport within quotes (unless AUTO): WWW @ 2\n"}},
         {"SOURCE-PORTOP = eq", {"ERROR: Specify sourceportop within quotes (unless AUTO): EQ @ 2\n"}},
         {"DEST-PORTOP = \"NE\"", {"ERROR: Wrong operator: 'ne' @ 2 \n"}},
         {"LOG = yes", {"ERROR: Invalid value for Boolean attribute specified : YES @ 2\n"}},
         {"PRECEDENCE = Routine", {"ERROR: Wrong value: 'routine'  , in PRECEDENCE for ACCESSLIST FORMAT: @ 2\n"}},
         {"SOURCE = \"VAR(rate)\"", {"ERROR: Source should have a aggregation function: VAR(rate) @ 2\n"}},
         {"DEST = \"ADDR()\"", {"ERROR:  Invalid Function name : ADDR @ 2\n"}},
         {"REPEATBY = \"\"", {"ERROR: Repeatby field should have a aggregation function:  @ 2\n", no_type}}});
}

}  // namespace
}  // namespace vek
