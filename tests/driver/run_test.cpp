#include "support/descriptions.h"
#include "vek/vekload.h"

namespace vek {
namespace {

// Changes the first "NET," once and then each "NET BEGIN", since only the start of the loop looks
// for the comma form. TWO is as long as NET and matches neither search, so the loop ends. A text
// without "NET," comes back unchanged, even if it holds "NET BEGIN".
std::string renamed(std::string description) {
    for (auto at = description.find("NET,"); at != std::string::npos; at = description.find("NET BEGIN")) {
        description.replace(at, 3, "TWO");
    }
    return description;
}

TEST(Run, LeavesStatusReasonAndMessagesAloneOnSuccess) {
    const Outcome outcome = Database{}.load(bare_topology(""));
    EXPECT_EQ(std::tie(outcome.result, outcome.status, outcome.reason), std::tuple(0, 1, ""));
    EXPECT_THAT(outcome.messages, IsEmpty());
}

TEST(Run, GivesTheReasonForAFileThatCannotBeOpened) {
    Database db;
    const Outcome outcome = db.load_file("/no/such/file");
    EXPECT_EQ(std::tie(outcome.result, outcome.status), std::tuple(2, 0));
    EXPECT_EQ(outcome.reason, "open failed for /no/such/file\n");
    EXPECT_THAT(outcome.messages, IsEmpty());
    // A path of 5000 characters does not fit in the reason, which is cut to one character below
    // the capacity, the room a C string needs for its terminator.
    EXPECT_EQ(db.load_file(std::string(5000, 'x')).reason.size(), VEK_REASON_CAPACITY - 1);
}

TEST(Run, SharesNothingWithTheRunBefore) {
    Database db;
    const Outcome refused =
        db.load(bare_topology("LISTDEFS BEGIN LIST = (NAME = a, ELEMENT = \"b\") END\n\nx END"));
    EXPECT_THAT(refused.messages, ElementsAre("Error: Invalid block type : x @ 4\n",
                                              "EXITING DUE TO ERRORS, DATABASE TABLES ARE NOT CHANGED\n"));
    EXPECT_THAT(db.load(bare_topology("y END")).errors(), ElementsAre("Error: Invalid block type : y @ 2\n"));
    EXPECT_TRUE(db.load(bare_topology("")).loaded());
    // List a came from the refused load. It was neither stored then nor carried into the load that
    // succeeded.
    EXPECT_THAT(db.rows("SELECT * FROM listvalues"), IsEmpty());
}

TEST(Run, NumbersNetworksAndReloadsOneOnlyWhenAsked) {
    Database db;
    db.load(bare_topology(""));
    // Leaves a gap after network 1, which tells the next free number (2) from the highest plus one
    // (8).
    db.execute("INSERT INTO networks (networkid, networkname) VALUES (7, 'OTHER')");
    db.load(renamed(bare_topology("")));
    // None of these asks for a reload: the trailing space spoils the second, and null counts as no
    // option. The cast is needed because a braced list must have elements of one type. The refusal
    // does not stop the reading, so the block x is reported as well.
    for (const char* option : {"", "overwrite ", static_cast<const char*>(nullptr)}) {
        EXPECT_THAT(db.load(bare_topology("x END"), option).errors(),
                    ElementsAre("Network data already exists. Please use the overwrite/overwritedata option\n",
                                "Error: Invalid block type : x @ 2\n"));
    }
    // The option is compared without regard to case, and both words permit the reload.
    for (const char* option : {"OverWrite", "OVERWRITEDATA"})
        EXPECT_TRUE(db.load(bare_topology(""), option).loaded());
    // NET keeps number 1 through both reloads, and TWO got 7 + 1 = 8.
    EXPECT_THAT(db.rows("SELECT networkid, networkname FROM networks ORDER BY 1"),
                ElementsAre("1|NET", "7|OTHER", "8|TWO"));
    // Network 7 was inserted by hand and so has no project row, while the reloads left a single
    // one for network 1.
    EXPECT_THAT(db.rows("SELECT networkid FROM project"), ElementsAre("1", "8"));
}

TEST(Headers, EndTheRunWhenFaulty) {
    // The name is folded to upper case: net in the header becomes NET in the message.
    const std::string undefined =
        "The network is not defined. \nPlease load the topology section for network:NET\n";
    // Prefix and suffix are empty, so each case is a whole description. An error in a header stops
    // everything after it: the x behind the QOS headers would be an invalid block, yet brings no
    // message.
    expect_refusals(
        "", "",
        {{"", {"ERROR: Invalid syntax, start the file with NETWORKNAME and SECTION definition: @ 1\n"}},
         {"NETWORKNAME x", {"Error: Invalid syntax '=' expected : x @ 1\n"}},
         {"NETWORKNAME = 12", {"ERROR: Invalid syntax, network name expected: '12' @ 1\n"}},
         {"NETWORKNAME = a.b", {"ERROR: Invalid syntax ',' expected: @ 1\n"}},
         {"NETWORKNAME = a, section = \"qos\"", {"ERROR: Invalid syntax, section name expected: 'QOS' @ 1\n"}},
         {"NETWORKNAME = a, section = x", {"ERROR: Invalid section name given: 'X' @ 1\n"}},
         {"networkname = net, section = qos x END", {undefined}},
         {"networkname = net, section = topology LISTDEFS BEGIN END", {undefined}},
         {bare_topology("NETWORKNAME = B, SECTION = QOS x"),
          {"Network name does not match with previous sections.Section:QOS\n"}},
         {bare_topology("NETWORKNAME = NET, SECTION = TOPOLOGY x"),
          {"Error:TOPOLOGY section has to be defined first\n"}}});
}

TEST(Sections, SkipARefusedBlockAndGoOn) {
    const auto invalid = [](const std::string& word) { return "Error: Invalid block type : " + word + " @ 2\n"; };
    // A skip runs to the next END, in either case and even within quotes. It also stops before a
    // NETWORKNAME header, so LISTDEFS is then judged as a block of QOS. An END that is itself the
    // refused word finishes its own skip; otherwise the x after it would be swallowed unreported.
    expect_refusals(
        bare_topology(""), "",
        {{"CUSTOM-QUEUE a b end x \"END\" y END", {invalid("CUSTOM-QUEUE"), invalid("x"), invalid("y")}},
         {"END x END", {invalid("END"), invalid("x")}},
         {"x NETWORKNAME = NET, SECTION = QOS LISTDEFS END", {invalid("x"), invalid("LISTDEFS")}},
         {"LISTDEFS END x END", {"ERROR : Invalid token,  'BEGIN' expected : 'END' @ 2 \n", invalid("x")}}});
}

TEST(Sections, RefuseADescriptionThatEndsInsideAQuote) {
    const std::string exiting = "Exiting due to errors \n";
    const std::string owner =
        "SERVICE-TYPE NOC BEGIN SERVICENAME = watch HOSTTYPE = \"probe\" VARIABLE = (NAME = peer, "
        "MODE = VARIABLE-UNASSIGNED, TYPE = DYNAMIC-LIST, LISTNAME = \"LATER\") END\n";
    // No rule limits the role type of a pool class mapping, but its column would refuse one too long.
    const std::string customer =
        "SERVICE-TYPE DIA BEGIN SERVICENAME = dia HOSTTYPE = \"HUB\" END POOL-CLASS BEGIN CLASS = (NAME = STD) END "
        "NETWORKNAME = NET, SECTION = CUSTOMER CUSTOMER-TYPE t BEGIN SERVICETYPE = DIA "
        "CONNECTIONTYPE = (CONNECTTO = \"D.N.CONN.c\") ";
    // The text contains a parenthesis followed by a quote, which would end a plain raw string,
    // hence the delimiter. Its last character opens the quote that is never closed.
    const std::string ospf =
        R"net(ROUTING-OSPF D.M PROCESS 1 M BEGIN AREA # 0 . NETWORK = ("INT()") DEFAULT = (ROUTEMAP = "map") ")net";
    // Whether the "Exiting" line follows depends on where the reading stopped. After x, the
    // unclosed "abc" leaves the skip without an END and the line appears, but an unclosed "END"
    // still ends the skip and it does not. A quoted text may span lines: the line break is
    // dropped, giving abcdef, and the line reported is the one where it ends.
    expect_refusals("", "",
                    {// A block that says so itself.
                     {"NETWORKNAME = NET, SECTION = TOPOLOGY\nNETWORK \"NET",
                      {"ERROR: Unexpected end of file @ 2 \n", exiting}},
                     {bare_topology("ADDRESSPOOL \"NET"), {"ERROR: Unexpected end of file @ 2 ", exiting}},
                     {section("QOS", "QOSDROPRULES \"CORE"), {"Error: Unexpected end of file @ 2 \n", exiting}},
                     // A block, a header or a section's end that refuses in other words.
                     {bare_topology("\"abc\ndef"), {"Error: Invalid block type : abcdef @ 3\n", exiting}},
                     {"NETWORKNAME = \"NET", {"ERROR: Invalid syntax, network name expected: 'NET' @ 1\n"}},
                     {bare_topology("DOMAIN D BEGIN VARIABLE = (NAME = COUNTRYCODE, MODE = \"VARIABLE-UNASSIGNED"),
                      {"ERROR : Syntax error ',' or ')' expected : @2\n", exiting}},
                     {bare_topology(owner + "SYSTEMLIST FRAMING BEGIN \""),
                      {"ERROR : Invalid domain Name for owner info : LATER @ 3\n"}},
                     // A skip after an error.
                     {bare_topology("x \"abc"), {"Error: Invalid block type : x @ 2\n", exiting}},
                     {bare_topology("x \"END"), {"Error: Invalid block type : x @ 2\n"}},
                     // Blocks that would take what the quote cut short.
                     {bare_topology("SYSTEMLIST FRAMING BEGIN \"\nLISTVARIABLE = (NAME = a, VALUE = b)\nEND"),
                      {"ERROR: Unexpected end of file @ 4 \n"}},
                     {section("ROUTING", R"(ROUTING-STATIC D.N BEGIN IP = (NETWORK = "0.0.0.0", PREFIX = 0, )"
                                         R"net(DESTINATION = "INT(CONN.c)")")net"),
                      {"ERROR: Unexpected end of file @ 2 \n"}},
                     {topology(customer + "POOLCLASSMAP = (ROLETYPE = " + std::string(31, 'r') +
                               ", HOSTTYPE = HUB, NATTYPE = ALL, CLASS = STD) \""),
                      {"ERROR: Unexpected end of file @ 2 \n"}},
                     // The section's own checks come first, and may warn.
                     {section("ROUTING", ospf),
                      {"WARNING: RouteMap used for DEFAULT-ORIGINATE not defined :\nDomainname:  D\nNodeType:  M\n"
                       "RouteMapName: map\n",
                       "ERROR: Unexpected end of file @ 2 \n"}}});

    // Nor is what the quote cut away compared with the stored network.
    const std::string domain = R"(DOMAIN F BEGIN VARIABLE = (NAME = COUNTRYCODE, MODE = VARIABLE-UNASSIGNED)
        VARIABLE = (NAME = LOCATIONCODE, MODE = VARIABLE-UNASSIGNED)
        VARIABLE = (NAME = SITENAME, MODE = VARIABLE-UNASSIGNED) END)";
    Database db;
    ASSERT_TRUE(db.load(topology(domain)).loaded());
    EXPECT_THAT(db.load(topology("SYSTEMLIST FRAMING BEGIN \"\n" + domain), "overwrite").errors(),
                ElementsAre("ERROR: Unexpected end of file @ 5 \n"));
    // The refused overwrite leaves the stored network as it was, F included.
    EXPECT_THAT(db.rows("SELECT domainname FROM domain ORDER BY 1"), ElementsAre("D", "E", "F"));

    // A section refused by its own checks says nothing more.
    db.execute("INSERT INTO custconntypes (networkid, servicetype, conntypename) VALUES (1, 'VPN', 't');"
               "INSERT INTO custconnqospolicy VALUES (1, 'VPN', 't', 1, 'l', 'GOLD')");
    // The inserted rows refer to GOLD while the section defines only SILVER. That error must stand
    // alone, without one for the unclosed quote at the end.
    EXPECT_THAT(
        db.load("NETWORKNAME = NET, SECTION = QOS QOSPOLICY E.M M BEGIN DESCRIPTION = (NAME = SILVER, "
                "QUEUEGROUPNAME = SILVER, OWNER = o, DIRECTION = Out, USAGE = link) \"")
            .errors(),
        ElementsAre("ERROR: QOS policy 'GOLD' referred by a customer type is not defined in QOS section\n"));
}

TEST(Sections, MayBeMany) {
    std::string description = bare_topology("");
    // Each header opens an empty section, and FIREWALL may be repeated. Code that called itself
    // once for each header would go 20,000 calls deep here.
    for (int i = 0; i < 20'000; ++i) description += "NETWORKNAME = NET, SECTION = FIREWALL\n";
    EXPECT_TRUE(Database{}.load(description).loaded());
}

}  // namespace
}  // namespace vek
