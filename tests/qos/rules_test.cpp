/*
 * Exercises the blocks that define QOS rules outside a policy: match, mark, drop, police and shape
 * rules. Accepted text is read back row by row, which shows defaults, numbering and which values
 * change case. Refused text is built from a common start and end around each case. These global
 * rules have GLOBAL in the owner column and take their names from the text. The rule kinds differ
 * in when they check a list and in whether they go on after an error, so similar cases can give
 * different messages.
 */
#include "support/descriptions.h"

namespace vek {
namespace {

// Parentheses are needed: with braces this would be a string of two characters, the one with code
// 31 and an x.
const std::string long_text(31, 'x');
// Built from long_text, which must therefore stay defined above it.
const std::string too_long = "Error: token size exceeds datbase field size :  '" + long_text + "' @ 2\n";
// A value that is no number is taken for a function, so a plain word such as fast ends in this
// message.
const std::string no_function = "ERROR:  Invalid Function name : fast @ 2\n";

TEST(QosRuleBlocks, Refusals) {
    expect_refusals(
        section("QOS", ""), " END",
        {{"QOSMARKRULES X.N BEGIN\n\n",
          {"Error: domain undefined: 'X' @ 2 \n", "Error: Invalid node . Not defined : N  @2\n",
           "ERROR: Token 'DESCRIPTION' not found in QOSMARKRULES @ 2\n"}},
         {"QOSDROPRULES D N BEGIN", {"Error: '.' expected as a qualifer for node type @ 2\n"}},
         {"QOSSHAPERULES D.N BEGIN rule", {"Error: Invalid attribute name : RULE @2\n"}},
         {"QOSMATCHRULES D.N BEGIN rule", {"Error: Invalid attribute name : rule @2\n"}},
         {"QOSPOLICERULES D.N BEGIN", {"Error: Token 'DESCRIPTION' not found in POLICERULE block :  @ 2\n"}}});
}

TEST(QosRuleBlocks, CheckTheirListsAfterOrWhileReadingThem) {
    expect_refusals(
        section("QOS", ""), "\n colour = red) END",
        {{"QOSMARKRULES D.N BEGIN DESCRIPTION = (NAME = a, NAME = b,",
          {"invalid attribute in variable list: COLOUR @3\n"}},
         {"QOSMATCHRULES D.N BEGIN DESCRIPTION = (NAME = a, NAME = b,",
          {"invalid attribute in variable list: COLOUR @3\n"}},
         {"QOSDROPRULES D.N BEGIN DESCRIPTION = (NAME = a, NAME = b,",
          {"invalid attribute in variable list: COLOUR @3\n"}},
         {"QOSPOLICERULES D.N BEGIN DESCRIPTION = (NAME = a, NAME = b,", {"Error: Duplicate token :  NAME  @ 2\n"}},
         {"QOSSHAPERULES D.N BEGIN DESCRIPTION = (NAME = a, NAME = b,",
          {"ERROR: Duplicate keyword : 'NAME' @ 2\n"}},
         {"QOSPOLICY D.N M BEGIN DESCRIPTION = (NAME = a, NAME = b,", {"ERROR: Duplicate token: 'NAME' @ 2\n"}}});
}

// Three contexts are the limit even if they are equal, and an empty one is refused.
TEST(QosRuleBlocks, CheckContexts) {
    const std::string host = "CONTEXT = \"BYHOST()\", ";
    expect_refusals(section("QOS", "QOSDROPRULES D.N BEGIN DESCRIPTION = (NAME = \"<VAR(rate)>\", "),
                    "TYPE = RED) END",
                    {{"CONTEXT = BYHOST, ", {"Error: Specify CONTEXT within quotes: CONTEXT @ 2\n"}},
                     {"CONTEXT = \"\",\n", {"Error:context should have a aggregation function:  @ 2\n"}},
                     {host + host + host + host, {"Error: Maximum of three contexts can be defined :  @2\n"}}});

    Database db;
    // On a global drop rule a context is accepted with a warning, so the load has to succeed and
    // leave exactly one message.
    const Outcome outcome =
        db.load(section("QOS", "QOSDROPRULES D.N BEGIN DESCRIPTION = (NAME = d, TYPE = RED, " + host + ") END"));
    EXPECT_TRUE(outcome.loaded());
    EXPECT_THAT(outcome.messages, ElementsAre(StartsWith("WARNING: QOSDROPRULE 'd' for 'D.N' has a CONTEXT")));
}

// One row is stored per MATCH, with the data of its DESCRIPTION repeated. The type is stored in
// lower case while the value keeps its own: "IP DSCP" with "EF" becomes ip dscp and EF. Entry 01
// counts as 1. MATCHDNF = false gives 0, and the rule without it gets 1.
TEST(MatchRules, AreStoredEntryByEntry) {
    Database db;
    const Outcome outcome = db.load(section("QOS", R"net(QOSMATCHRULES D.N BEGIN
        DESCRIPTION = (name = "m<VAR(rate)>", usage = class, matchdnf = false, CONTEXT = "BYHOST()",)
        MATCH # 01 = (TYPE = "IP DSCP", VALUE = "EF", NEGATED = true)
        MATCH # 2 = (TYPE = "access-group", VALUE = "absent")
        DESCRIPTION = (NAME = n, USAGE = POLICERULE) MATCH # 1 = (TYPE = "dscp", VALUE = "46")
        DESCRIPTION = (NAME = last, USAGE = CLASS) END)net"));
    // An access list that is not known brings a message with its own line, 5, yet the entry is
    // stored all the same.
    EXPECT_THAT(outcome.messages, ElementsAre(::testing::AllOf(HasSubstr("absent"), HasSubstr(" : @ 5\n"))));
    // The description named last has no MATCH and leaves no row. It passes since the block has
    // other entries; a block with nothing but such a description is refused below.
    EXPECT_THAT(db.rows("SELECT * FROM qosmatchruleclass"),
                ElementsAre("1|D|N|GLOBAL|CLASS| |BYHOST()|||m<VAR(rate)>|0|1|ip dscp|EF|1|",
                            "1|D|N|GLOBAL|CLASS| |BYHOST()|||m<VAR(rate)>|0|2|access-group|absent|0|",
                            "1|D|N|GLOBAL|POLICERULE| ||||n|1|1|dscp|46|0|"));
}

// The entry number 4294967297 is 2 to the 32nd plus 1. Cut to 32 bits it would be 1 and pass as
// the first entry, so the number has to be compared in full.
TEST(MatchRules, Refusals) {
    // USAGE decides which match types are valid. A dscp entry is wrong for SHAPERULE, and since
    // reading goes on, the case with a repeated description reports both the type and the
    // duplicate name.
    const std::string rule = "DESCRIPTION = (NAME = m, USAGE = SHAPERULE) ";
    const std::string entry = "MATCH # 1 = (TYPE = \"dscp\", VALUE = \"1\") ";
    expect_refusals(
        section("QOS", "QOSMATCHRULES D.N BEGIN "), " END",
        {{entry, {"Error: DESCRIPTION needs to be given before match @2\n"}},
         {rule, {"Error: Token 'MATCH' not found in MATCHRULE block :  @ 2\n"}},
         {rule + rule, {"Error: Atleast one MATCH should be specified after previous match descripton @2\n"}},
         {rule + "MATCH # 4294967297",
          {"Error: Match in QosMatch rule do not follow the proper sequence: 1 4294967297 @ 2\n"}},
         {rule + "MATCH # 1 = (TYPE = group)", {"Error: Specify Match type within quotes: TYPE @ 2\n"}},
         {rule + entry + rule, {"ERROR: Wrong value: 'dscp'  : @ 2\n", "Error: duplicate Match name m   @2\n"}},
         {"DESCRIPTION = (NAME = m, USAGE = custom) " + entry, {"Error: Invalid USAGE  :  'CUSTOM' @ 2\n"}},
         {"DESCRIPTION = (\nNAME = m)",
          {"Error: Token 'USAGE' not found in DESCRIPTION of MATCHRULE block:  @ 2\n"}}});
}

// The same name is accepted once in D.N and once in D.M, but a second block for D.N may not repeat
// it.
TEST(MarkRules, AreNamedWithinTheirNodeType) {
    const std::string body = " BEGIN DESCRIPTION = (NAME = m, TYPE = \"COS\", VALUE = \"Five\") END ";
    Database db;
    // The outcome is not checked here; a refused load would show up as missing rows.
    db.load(section("QOS", "QOSMARKRULES D.N" + body + "QOSMARKRULES D.M" + body));
    EXPECT_THAT(db.rows("SELECT * FROM qosmarkruleclass"),
                ElementsAre("1|D|N|GLOBAL| | ||||m|1|cos|Five| ", "1|D|M|GLOBAL| | ||||m|1|cos|Five| "));

    // The start already holds a complete rule m, and the second block is left open inside its
    // DESCRIPTION for the case to fill.
    expect_refusals(section("QOS", "QOSMARKRULES D.N" + body + "QOSMARKRULES D.N BEGIN DESCRIPTION = ("), ") END",
                    {{R"(NAME = m, TYPE = "cos", VALUE = "1")", {"Error: Duplicate MARK RULE m  @2\n"}},
                     {R"(NAME = n, TYPE = "cos", VALUE = "")", {"Error: VALUE not mentioned in markrule  @2\n"}},
                     {"NAME = n,\n TYPE = \"tos\", VALUE = \"1\"", {"ERROR: Wrong value: 'tos'  : @ 2\n"}},
                     {"VALUE = \"" + long_text + "\"\n", {too_long}}});
}

// A rule with subrules has a row for each of them; one without still gets a single row, with
// sequence 1 and empty subrule columns. Rule types are stored in upper case and subrule types in
// lower case, while PARAM1 stays as written.
TEST(DropRules, AreStoredWithOrWithoutSubrules) {
    Database db;
    db.load(section("QOS", R"(QOSDROPRULES D.N BEGIN DESCRIPTION = (NAME = a, TYPE = red)
        DROPSUBRULE # 1 = (TYPE = Precedence, PARAM1 = Low, PARAM2 = 40) DROPSUBRULE # 2 = (TYPE = dscp)
        DESCRIPTION = (NAME = b, TYPE = TAILDROP) DESCRIPTION = (NAME = c, TYPE = headdrop) DROPSUBRULE # 1 = (TYPE = x)
        END)"));
    EXPECT_THAT(
        db.rows("SELECT * FROM qosdropruleclass"),
        ElementsAre("1|D|N|GLOBAL| | ||||a|RED|1|precedence|Low|40| ", "1|D|N|GLOBAL| | ||||a|RED|2|dscp||| ",
                    "1|D|N|GLOBAL| | ||||b|TAILDROP|1|||| ", "1|D|N|GLOBAL| | ||||c|HEADDROP|1|x||| "));
}

// Subrules must start at 1, so a first one with number 2 is refused and the message gives the
// expected number before the one found. The keyword has to be in upper case, even though the
// message prints the refused dropsubrule that way.
TEST(DropRules, Refusals) {
    expect_refusals(section("QOS", "QOSDROPRULES D.N BEGIN DESCRIPTION = (NAME = a, TYPE = RED) "), " END",
                    {{"DESCRIPTION = (NAME = a, TYPE = RED)", {"Error: duplicate qos drop rule a  @2\n"}},
                     {"DESCRIPTION = (NAME = b, TYPE = wred)", {"Error: Invalid DROP TYPE WRED @2\n"}},
                     {"DROPSUBRULE # 2", {"Error: Subdrop rule do not follow the proper sequence: 1 2 @ 2\n"}},
                     {"DROPSUBRULE # 1 = ()", {"Error: Token 'TYPE' not found in SUBDROPTYPE block :  @ 2\n"}},
                     {"dropsubrule # 1 = (TYPE = t)", {"Error: Invalid attribute name : DROPSUBRULE @2\n"}}});
}

// The actions are given as violate, exceed, confirm, and subsequence follows that order rather
// than a fixed one. An action value belongs to the action just before it.
TEST(PoliceRules, KeepTheirActionsInOrder) {
    Database db;
    db.load(section("QOS", R"net(QOSPOLICERULES D.N BEGIN DESCRIPTION = (NAME = p, BITRATE = "<VAR(rate)>",
        BURSTSIZE = 2, EXCESSBURSTSIZE = 3, EXCEEDRATE = 4, VIOLATERATE = 5, VIOLATEACTION = DROP,
        EXCEEDACTION = set-dscp-transmit, EXCEEDACTIONVALUE = "10", CONFIRMACTION = transmit) END)net"));
    // The variable is stored as text and not evaluated at load time. The other four numbers
    // differ, so a swapped column would show.
    EXPECT_THAT(db.rows("SELECT * FROM qospoliceruleclass"),
                ElementsAre("1|D|N|GLOBAL| | ||||p|1||<VAR(rate)>|2|3|4|5| "));
    EXPECT_THAT(
        db.rows("SELECT subsequence, actiontype, action, actionvalue FROM qospoliceactionclass"),
        ElementsAre("1|VIOLATEACTION|drop|", "2|EXCEEDACTION|set-dscp-transmit|10", "3|CONFIRMACTION|transmit|"));
}

// A value must follow its own action: complete ends in EXCEEDACTION, so CONFIRMACTIONVALUE comes
// too late there. EXCEEDACTIONVALUE is in the right place but refused, because drop takes no
// value.
TEST(PoliceRules, Refusals) {
    const std::string complete =
        "NAME = p, BITRATE = 1, BURSTSIZE = 1, CONFIRMACTION = transmit, EXCEEDACTION = drop";
    expect_refusals(
        section("QOS", "QOSPOLICERULES D.N BEGIN DESCRIPTION = ("), ") END",
        {{"", {"Error: police rule name not mentioned  @2\n"}},
         {"NAME = p, BITRATE = 1,\n BURSTSIZE = 1",
          {"Error: Token 'EXCEEDACTION' not found in POLICERULE block :  @ 2\n"}},
         {complete + ") DESCRIPTION = (" + complete, {"Error: duplicate or multiple qos police rule p  @2\n"}},
         {complete + ",\n EXCEEDACTIONVALUE = \"5\"", {"ERROR: Wrong value '5', should be empty : @ 2\n"}},
         {complete + ", CONFIRMACTIONVALUE = \"5\"",
          {"Error CONFIRMACTIONVALUE should come immediately after CONFIRMACTION @2\n"}},
         {"NAME = p, BITRATE = fast, BURSTSIZE = fast, EXCEEDRATE = fast, CONFIRMACTION = drop, EXCEEDACTION = drop",
          {no_function, no_function}},
         {"MATCHRULE = (", {"Error: MATCHRULE in POLICERULE can appear only when embedded in QOSPOLICY @2\n"}}});
}

// Even an empty DESCRIPTION stores a rule, with no name and AVERAGE as its type. A type that is
// given is stored in lower case, so PEAK becomes peak.
TEST(ShapeRules, NeedNoAttribute) {
    Database db;
    db.load(section("QOS", R"(QOSSHAPERULES D.N BEGIN DESCRIPTION = ()
        DESCRIPTION = (NAME = s, BITRATETYPE = PEAK, BITRATE = 1, SUSTAINEDRATE = 2, EXCEEDRATE = 3, BURSTSIZE = 4,
                       EXCESSBURSTSIZE = 5, QUEUELENGTH = 6) END)"));
    EXPECT_THAT(
        db.rows("SELECT * FROM qosshaperuleclass"),
        ElementsAre("1|D|N|GLOBAL| | |||||1||AVERAGE||||||| ", "1|D|N|GLOBAL| | ||||s|1||peak|1|2|3|4|5|6| "));
}

// A duplicate name does not end the reading, so the bad QUEUELENGTH in the next description is
// reported too. Keywords are compared without regard to case: bitrate repeats BITRATE.
TEST(ShapeRules, Refusals) {
    expect_refusals(
        section("QOS", "QOSSHAPERULES D.N BEGIN DESCRIPTION = (NAME = s) DESCRIPTION = ("), ") END",
        {{"NAME = s) DESCRIPTION = (QUEUELENGTH = fast", {"Error: duplicate qos shape rule s  @2\n", no_function}},
         {"BITRATE = 1, bitrate = 2", {"ERROR: Duplicate keyword : 'BITRATE' @ 2\n"}},
         {"BITRATETYPE = Mean", {"Error: Invalid value for BITRATETYPE  mean @2\n"}},
         {"REPEATBY = \"BYHOST()\"",
          {"Error: REPEATBY in SHAPERULE can appear only when embedded in QOSPOLICY @2\n"}}});
}

}  // namespace
}  // namespace vek
