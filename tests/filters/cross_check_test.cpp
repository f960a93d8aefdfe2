/*
 * Checks the warnings for route maps and routing items that name a filter which does not exist.
 * One load stores an access list in FIREWALL; a second loads ROUTING, with the blocks under test
 * placed before the filters they use. References must therefore be resolved after the whole
 * section is read, and against stored lists as well as new ones. A missing filter only warns, so
 * the helpers expect success and compare messages.
 */
#include "core/text.h"
#include "support/descriptions.h"

namespace vek {
namespace {

// The filters of D.N: an access list that an earlier load stored, and others that are defined after their use.
const std::string firewall = R"x(ACCESSLIST D.N BEGIN
    DESCRIPTION = (ACL-TYPE = standard, NAME-TYPE = SEQUENCE, ACL-SEQSTART = 5, OWNER = o, USAGE = vty)
    FORMAT = (TYPE = deny) END)x";
// Each kind of filter has a name or number of its own: route map map, prefix lists prefixes and
// p<VAR(rate)>, AS list 10, community list 20. The access list is 5. A reference that looked among
// the wrong kind would thus be noticed.
const std::string filters = R"x(
    ROUTEMAP D.N BEGIN DESCRIPTION = (NAME = "map", USAGE = bgp, OWNER = "o") TYPE # 1 = (ACTION = deny) END
    PREFIXLIST D.N BEGIN
        DESCRIPTION = (PFX-NAME = "prefixes") FORMAT = (TYPE = deny, NETWORK = "IP(SERVER)")
        DESCRIPTION = (PFX-NAME = "p<VAR(rate)>", CONTEXT = "BYHOST()") FORMAT = (TYPE = deny, NETWORK = "IP(SERVER)")
    END
    ASNLIST D.N BEGIN DESCRIPTION = (FLT-SEQSTART = 10, FLT-SEQINC = 1) FORMAT = (TYPE = deny, SUBSTRING = "x") END
    COMMUNITYLIST D.N BEGIN DESCRIPTION = (FLT-SEQSTART = 20, FLT-SEQINC = 1) FORMAT = (TYPE = deny, SUBSTRING = "x") END)x";

// The firewall has to be loaded first, as the second description holds no access list. Only the
// messages of the second load are returned.
std::vector<std::string> warnings_about(const std::string& blocks) {
    Database db;
    db.load(section("FIREWALL", firewall));
    const Outcome outcome = db.load("NETWORKNAME = NET, SECTION = ROUTING " + blocks + filters);
    EXPECT_TRUE(outcome.loaded()) << outcome;
    return outcome.messages;
}

// The name that ends each warning.
std::vector<std::string> missing_from(const std::string& blocks) {
    // Takes what follows the last colon and trims it, so "PrefixList Name :p<VAR(rate)>\n" gives
    // p<VAR(rate)>. The names used here must not contain a colon.
    std::vector<std::string> names;
    for (const std::string& warning : warnings_about(blocks)) {
        names.emplace_back(trimmed(warning.substr(warning.rfind(':') + 1), " \n"));
    }
    return names;
}

std::string match(const std::string& type, const std::string& value) {
    return "MATCH # 1 = (MATCHNAME = \"" + type + "\", MATCHVALUE = \"" + value + "\") ";
}

// Context and repeat are inserted between commas and may be empty, which relies on the comma
// allowed before a closing parenthesis.
std::string route_map(const std::string& clauses, const std::string& context = "", const std::string& repeat = "") {
    return "ROUTEMAP D.N BEGIN DESCRIPTION = (NAME = \"<VAR(label)>\", USAGE = bgp, OWNER = \"o\", " + context +
           ") TYPE # 1 = (ACTION = permit, " + repeat + ") " + clauses + "END ";
}

// The attributes of a peer group or a neighbour that name a filter, in the order in which they are checked.
std::string bgp_filters(const std::vector<std::string>& names) {
    // The result starts with a comma and so has to follow another attribute. The list must hold at
    // least nine names, one for each keyword, because the iterator is not checked against its end.
    std::string attributes;
    auto name = names.begin();
    for (const std::string keyword : {"ROUTEMAP-IN", "ROUTEMAP-OUT", "ROUTEMAP", "DISTLIST-IN", "DISTLIST-OUT",
                                      "FILTERLIST-IN", "FILTERLIST-OUT", "PREFIXLIST-IN", "PREFIXLIST-OUT"}) {
        attributes += ", " + keyword + " = \"" + *name++ + '"';
    }
    return attributes;
}

TEST(FilterReferences, InMatchClausesFindOnlyTheirOwnKind) {
    // The number 5 is an access list and not a prefix list, and "prefixes" is the reverse, so each
    // is found once and missed once. Lists 10 and 20 do the same for as-path and community.
    // Numbers are compared as text: 010 does not find 10. The type community-list is not checked
    // at all.
    EXPECT_THAT(missing_from(route_map(match("ip address", "5") + match("ip address", "prefixes") +
                                       match("ip address prefix-list", "prefixes") +
                                       match("ip address prefix-list", "5") + match("as-path", "10") +
                                       match("as-path", "010") + match("as-path", "20") + match("community", "20") +
                                       match("community", "10") + match("community-list", "unchecked"))),
                ElementsAre("prefixes", "5", "010", "20", "10"));
}

TEST(FilterReferences, InMatchClausesNeedTheContextUnlessTheMapRepeats) {
    const std::string clause = match("ip address prefix-list", "p<VAR(rate)>");
    // The prefix list has the context BYHOST(), which the map lacks, so the name alone does not
    // match.
    EXPECT_THAT(
        warnings_about(route_map(clause)),
        ElementsAre(
            "WARNING: PREFIX LIST used for ROUTE MAP not defined :\nDomainname:  D\nNodeType:  N\nRouteMapName: <VAR(label)> \nPrefixList Name :p<VAR(rate)>\n"));
    EXPECT_THAT(warnings_about(route_map(clause, "CONTEXT = \"BYHOST()\"")), IsEmpty());
    // A map that repeats is let off the comparison of contexts, even though BYRP() differs from
    // the BYHOST() of the list.
    EXPECT_THAT(warnings_about(route_map(clause, "", "REPEATBY = \"BYRP()\", MAP-SEQINC = 1")), IsEmpty());
}

TEST(FilterReferences, InRoutingItemsAreCheckedKindByKind) {
    // The items stand almost in the reverse of the order in which they are checked. Their single
    // letters are given out in checking order, so the expected names run from a to z whatever the
    // order of the text.
    const std::string blocks = route_map(match("as-path", "z")) + R"x(
        ROUTING-BGP D.N ASN 1 M BEGIN
            NEIGHBOR = (NEIGHBOR = "IP(SERVER)")x" +
                               bgp_filters({"q", "r", "s", "t", "u", "v", "w", "x", "y"}) + R"x()
            AGGREGATE = (NETWORK = "IP(SERVER)", PREFIX = 8, AS-SET = TRUE,
                         ADVERTISE-MAP = "p", SUPPRESS-MAP = "o", ATTRIBUTE-MAP = "n")
            DISTRIBUTE = (PREFIX-NAME = "5", DIRECTION = in, INTERFACE = "")
            DISTRIBUTE = (LIST-NAME = "prefixes", DIRECTION = in, INTERFACE = "")
            REDISTRIBUTION = (PROTOCOL = static, ROUTEMAP = "l")
            PEER = (PEER-NAME = p)x" +
                               bgp_filters({"c", "d", "e", "f", "g", "h", "i", "j", "k"}) + R"x()
            NETWORK = (NETWORK = "IP(SERVER)", ROUTEMAP = "a") END
        ROUTING-OSPF D.M PROCESS 1 M BEGIN AREA # 0 . NETWORK = ("INT()") DEFAULT = (ROUTEMAP = "map") END)x";
    // Three names are not letters. The route map "map" exists on D.N but is used on D.M; 5 is no
    // prefix list, and "prefixes" is no access list.
    EXPECT_THAT(missing_from(blocks),
                ElementsAreArray({"a", "map", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "5", "prefixes",
                                  "n", "o",   "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z"}));
}

TEST(FilterReferences, InRoutingItemsFindTheirFilters) {
    // One existing filter for each of the nine attributes: route maps, access list 5, AS list 10
    // and the two prefix lists. The last has a context, so it is found only by an item with the
    // same one.
    const std::string named = bgp_filters({"map", "map", "map", "5", "5", "10", "10", "prefixes", "p<VAR(rate)>"});
    const std::string blocks = R"x(ROUTING-BGP D.N ASN 1 M BEGIN
        DISTRIBUTE = (CONTEXT = "BYHOST()", PREFIX-NAME = "p<VAR(rate)>", DIRECTION = in, INTERFACE = "")
        NEIGHBOR = (CONTEXT = "BYHOST()", NEIGHBOR = "IP(SERVER)")x" +
                               named + ") PEER = (PEER-NAME = p" + named + ") END";
    // A peer group has no context, and so misses the list that has one.
    EXPECT_THAT(
        warnings_about(blocks),
        ElementsAre(
            "WARNING: PREFIXLIST used for BGP PREFIXLIST-OUT not defined :\nDomainname:  D\nNodeType:  N\nPreFixListName: p<VAR(rate)>\n"));
}

}  // namespace
}  // namespace vek
