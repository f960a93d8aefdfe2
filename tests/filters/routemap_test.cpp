/*
 * Loads ROUTEMAP blocks and checks the rows of route maps, match clauses and set clauses, or the
 * messages that refuse them. A DESCRIPTION opens a route map, a TYPE gives it a sequence number,
 * and the MATCH and SET clauses that follow must carry that number. The refusal tests rely on this
 * order: each prefix brings the block to a certain state, and each body then breaks one rule,
 * sometimes with later messages that follow from it.
 */
#include "support/descriptions.h"

namespace vek {
namespace {

// Gives all the fields that a DESCRIPTION must have. The trailing space lets the next directive be
// appended directly, and an empty name tests a field that is present but blank.
std::string named(const std::string& name) {
    return "DESCRIPTION = (NAME = \"" + name + "\", USAGE = bgp, OWNER = \"o\") ";
}

TEST(RouteMaps, NumberTheClausesOfEachType) {
    Database db;
    const Outcome outcome = db.load(section("ROUTING", R"x(ROUTEMAP D.N BEGIN
        DESCRIPTION = (NAME = "m<VAR(rate)>", USAGE = OSPF, OWNER = "o", CONTEXT = "BYHOST()")
        TYPE # 10 = (ACTION = PERMIT, REPEATBY = "BYRP()", MAP-SEQINC = 5)
        MATCH # 10 = (MATCHNAME = "Tag", MATCHVALUE = "A")
        SET # 010 = (SETNAME = "Weight", SETVALUE = "<VAR(rate)>",)
        MATCH # 10 = (MATCHVALUE = "2", MATCHNAME = "metric")
        TYPE # 20 = (ACTION = deny)
        SET # 20 = (SETNAME = "automatic-tag", SETVALUE = "") )x" +
                                                           named("n") + "TYPE # 10 = (ACTION = deny) END"));
    EXPECT_THAT(outcome.messages, IsEmpty());
    // One block holds two route maps, and the second DESCRIPTION starts afresh: n has no CONTEXT
    // although m had one. A TYPE without REPEATBY and MAP-SEQINC stores an empty text and 0.
    EXPECT_THAT(db.rows("SELECT * FROM domainroutemap"),
                ElementsAre("1|D|N|BYHOST()|||m<VAR(rate)>|ospf|o|10|permit|BYRP()|5",
                            "1|D|N|BYHOST()|||m<VAR(rate)>|ospf|o|20|deny||0", "1|D|N||||n|bgp|o|10|deny||0"));
    // Clauses are counted by kind within a type, so the SET between the two MATCH clauses does not
    // disturb their numbers 1 and 2. Clause names are put in lower case but values are not: Tag
    // becomes tag, A stays A.
    EXPECT_THAT(db.rows("SELECT * FROM routemapmatchlist"),
                ElementsAre("1|D|N|m<VAR(rate)>|10|1|tag|A", "1|D|N|m<VAR(rate)>|10|2|metric|2"));
    // SET # 010 is filed under 10, so leading zeros do not matter, and the count starts at 1 again
    // under type 20.
    EXPECT_THAT(db.rows("SELECT * FROM routemapsetlist"), ElementsAre("1|D|N|m<VAR(rate)>|10|1|weight|<VAR(rate)>",
                                                                      "1|D|N|m<VAR(rate)>|20|1|automatic-tag|"));
}

TEST(RouteMaps, DescriptionRefusals) {
    // In the last case the empty OWNER passes the DESCRIPTION and is refused only at the TYPE,
    // whose number 01 the message quotes as it was written.
    expect_refusals(
        section("ROUTING", "ROUTEMAP D.N BEGIN "), " END",
        {{"type # 1", {"ERROR: Route map name has to be specified first : TYPE  @2\n"}},
         {named(""), {"ERROR: route map name not specifed. @ 2\n"}},
         {"DESCRIPTION = (NAME = \"m\",\n OWNER = \"o\")", {"ERROR : Mandatory field 'USAGE' is not defined: 2\n"}},
         {"DESCRIPTION = (USAGE = ISIS)", {"ERROR: Invalid  name specified  for routemap usage : isis @ 2\n"}},
         {"DESCRIPTION = (CONTEXT = \"BY()\")", {"ERROR : Invalid Function name : BY @ 2\n"}},
         {R"x(DESCRIPTION = (NAME = "m", USAGE = bgp, OWNER = "", CONTEXT = "BYRP()") TYPE # 01 = (ACTION = deny))x",
          {"WARNING: ROUTEMAP 'm' for 'D.N' has a CONTEXT and does not have any variables in the NAME, may cause duplicate entries : @ 2. \n\n",
           "ERROR: owner/usage not specified for routemap : 01 @ 2\n"}}});
}

TEST(RouteMaps, TypeAndClauseRefusals) {
    const std::string type = "TYPE # 10 = (ACTION = permit) ";
    // Each clause is the first of its kind, so a second m with the same type gives both the key m,
    // 10, 1 again. Under n, which has no TYPE, they are refused even though m has a type 10.
    const std::string clauses =
        R"(MATCH # 10 = (MATCHNAME = "tag", MATCHVALUE = "1") SET # 10 = (SETNAME = "tag", SETVALUE = "1") )";
    // The prefix already defines type 10 of m, which makes a second one a duplicate. 4294967306 is
    // 2^32 + 10: cut to 32 bits it would be 10 and be reported as a duplicate instead of a bad
    // number.
    expect_refusals(
        section("ROUTING", "ROUTEMAP D.N BEGIN " + named("m") + type), " END",
        {{type, {"ERROR: Duplicate TYPE in ROUTEMAP: @ 2 \n"}},
         {"TYPE 10", {"ERROR: Keyword '#' expected: 10 @2\n"}},
         {"TYPE # 4294967306", {"route map sequence  number expected: 4294967306  @2\n"}},
         {"MATCH # x", {"route map sequence  number expected: x  @2\n"}},
         {"TYPE # 20 = ()", {"ERROR: Action field (permit/deny) has not been specified :  @ 2\n"}},
         {"TYPE # 20 = (ACTION = Drop, REPEATBY = \"BYRP()\")",
          {"ERROR: permit/deny expected : drop @ 2\n",
           "ERROR: An increment value has to be specified for the routemap action field. @ 2\n"}},
         {"SET # 020", {"ERROR: Set sequence does not match type sequence : 10 020 @2\n"}},
         {"MATCH # 10 = (MATCHNAME = \"tag\")", {"ERROR: Match value not specifed. @ 2\n"}},
         {"MATCH # 10 = (MATCHNAME = \"weight\",\n MATCHVALUE = \"1\")", {"ERROR: Wrong value: 'weight'  : @ 2\n"}},
         {"SET # 10 = (SETVALUE = \"1\")",
          {"ERROR : Mandatory field 'SETNAME' for SET in ROUTEMAP is not defined: 2\n",
           "ERROR: Wrong value: ''  : @ 2\n"}},
         {clauses + named("m") + type + clauses,
          {"ERROR: Duplicate definition for route map. Already defined for node : m @ 2\n",
           "ERROR: Duplicate value for routemap match list : D N m 10 1\n",
           "ERROR: Duplicate value for routemap set list : D N m 10 1\n"}},
         {named("n") + clauses,
          {"ERROR : Route map (n) with sequence 10 not defined before the match directive. Use the TYPE directive @2",
           "ERROR : Route map (n) with sequence 10 not defined before the set directive. Use the TYPE directive @2",
           "ERROR : Routemap in match list not found in routemap table :\nDomainname:  D\nNodeType:  N\nRouteMapName: n\n"}},
         {named("n") + "MATCH # 10 = (MATCHNAME = \"ip address\", MATCHVALUE = \"x\")",
          {"ERROR : Route map (n) with sequence 10 not defined before the match directive. Use the TYPE directive @2",
           "ERROR : Routemap in match list not found in routemap table :\nDomainname:  D\nNodeType:  N\nRouteMapName: n\n",
           "WARNING: ACL used for ROUTE MAP not defined :\nDomainname: D\nNodeType:  N\nRouteMapName: n \nACL Name :x\n"}}});
}

}  // namespace
}  // namespace vek
