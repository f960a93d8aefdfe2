/*
 * Turns the PEER, PEER-MEMBER and NEIGHBOR items of a BGP block into rows. Groups and neighbours
 * share their settings, the builder of their keyword tables and the table of filters, while two
 * overloads of set_attribute take one value at a time into the record being built. A neighbour's
 * address and filter names are stored first and checked once the list has ended, when all its
 * contexts are known. A group's row is appended after its list, and later items look the group up
 * by name, so the order of items in the block matters.
 */
#include "routing/bgp_sessions.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "checks/routing_lookups.h"
#include "checks/variables.h"
#include "routing/value_rules.h"
#include "syntax/context_rule.h"

namespace vek {
namespace {

// The keywords of a session's settings, after an item's own.
constexpr KeywordTable with_settings(auto... own) {
    // The item's own keywords come first, then the shared ones. A keyword added here also needs
    // handling in both overloads of set_attribute: without it, the word falls through to switch_of
    // and its value is stored as defaultoriginate.
    return {"( ) = #",
            {own..., attribute("REMOTEAS", 30), attribute("UPDATE-SOURCE", 100), attribute("WEIGHT", 30),
             attribute("ROUTEMAP", 100), attribute("ROUTEMAP-IN", 100), attribute("ROUTEMAP-OUT", 100),
             attribute("PREFIXLIST-IN", 100), attribute("PREFIXLIST-OUT", 100), attribute("DISTLIST-IN", 100),
             attribute("DISTLIST-OUT", 100), attribute("FILTERLIST-IN", 100), attribute("FILTERLIST-OUT", 100),
             attribute("AUTHENTICATED"), attribute("NEXT-HOP-SELF"), attribute("SEND-COMMUNITY"),
             attribute("ROUTE-REFLECTOR-CLIENT"), attribute("DEFAULT-ORIGINATE")}};
}

// EBGP-MULTI-HOP is not among the shared settings because its number differs: 30 for a group, 100
// for a neighbour.
constexpr KeywordTable bgppeertokens =
    with_settings(mandatory(attribute("PEER-NAME", 100)), attribute("EBGP-MULTI-HOP", 30));

// PEER-MEMBER is read with this table too, and it is the one that needs the '#'.
constexpr KeywordTable bgpneighbortokens =
    with_settings(attribute("NEIGHBOR", 100), attribute("PEER-GROUP", 30), attribute("CONTEXT", 100),
                  attribute("EBGP-MULTI-HOP", 100));

// The lambda runs at compile time. It allows one field of the common list syntax to be replaced
// before the result becomes constant.
constexpr ListSyntax neighbor_list = [] {
    ListSyntax syntax =
        routing_list("ERRor: Invalid syntax '=' expected @ %d\n", "ERRor: Invalid syntax '(' expected @ %d\n");
    syntax.not_attribute = "ERRor: Invalid attribute name : %s @ %d\n";
    return syntax;
}();

// The refusal setting is left at its default here, whereas the contexts of distribute and offset
// lists set it to report.
constexpr ContextRule neighbor_context{
    .not_quoted = "Error: Specify  context within quotes: %s @ %d\n",
    .no_function = "Error:ip address/network is required for the context: %s @ %d\n",
    .too_long = over_length,
    .too_many = "ERROR: Maximum of three contexts can be given: @ %d\n",
};

constexpr Wording unquoted_routemap = "Error: Specify routmap name within quotes : %s @ %d\n";
constexpr Wording unquoted_prefixlist = "Error: Specify prefix list name within quotes : %s @ %d\n";
constexpr Wording unquoted_distlist = "Error: Specify dist list name within quotes : %s @ %d\n";
constexpr Wording unquoted_filterlist = "Error: Specify filter list name within quotes : %s @ %d\n";
constexpr Wording unquoted_source = "Error: Specify update-source value within quotes: %s @ %d\n";

// A setting that names a route map or a list.
struct SessionFilter {
    std::string_view keyword;
    // A pointer to a member, so that one row of the table finds the field in the settings of a
    // group as well as of a neighbour, with no branch for each filter.
    std::string BgpSettings::*name;
    // Two wordings for excess length, because groups and neighbours differ for some filters, such
    // as ROUTEMAP and FILTERLIST-OUT.
    Wording not_quoted, too_long_for_peer, too_long_for_neighbor;
};

// In the order in which a neighbour's are checked.
constexpr SessionFilter session_filters[] = {
    {"ROUTEMAP", &BgpSettings::defaultoriginate_rm, unquoted_routemap, over_length, over_length_error},
    {"ROUTEMAP-IN", &BgpSettings::routemapin, unquoted_routemap, over_length, over_length},
    {"ROUTEMAP-OUT", &BgpSettings::routemapout, unquoted_routemap, over_length_error, over_length_error},
    {"PREFIXLIST-IN", &BgpSettings::prefixlistin, unquoted_prefixlist, over_length_error, over_length_error},
    {"PREFIXLIST-OUT", &BgpSettings::prefixlistout, unquoted_prefixlist, over_length_error, over_length_error},
    {"DISTLIST-IN", &BgpSettings::distlistin, unquoted_distlist, over_length, over_length},
    {"DISTLIST-OUT", &BgpSettings::distlistout, unquoted_distlist, over_length, over_length},
    {"FILTERLIST-IN", &BgpSettings::filterlistin, unquoted_filterlist, over_length, over_length},
    {"FILTERLIST-OUT", &BgpSettings::filterlistout, unquoted_filterlist, over_length_error, over_length},
};

// Null means that the keyword names no filter, which lets the callers use the result as a
// condition in their chains. ROUTEMAP-IN finds the second row, for example, and SEND-COMMUNITY
// finds none.
const SessionFilter* find_filter(std::string_view keyword) {
    const SessionFilter* filter = std::ranges::find(session_filters, keyword, &SessionFilter::keyword);
    return filter == std::ranges::end(session_filters) ? nullptr : filter;
}

// The settings that are TRUE or FALSE.
int& switch_of(BgpSettings& settings, std::string_view keyword) {
    // The result is a reference, so callers assign the parsed value straight to the field. The
    // last return takes any keyword not named above it, so callers must have dealt with everything
    // that is not a switch before they come here.
    if (keyword == "AUTHENTICATED") return settings.passwordreqd;
    if (keyword == "NEXT-HOP-SELF") return settings.nexthopself;
    if (keyword == "SEND-COMMUNITY") return settings.sendcommunity;
    if (keyword == "ROUTE-REFLECTOR-CLIENT") return settings.routereflector;
    return settings.defaultoriginate;
}

// Used for PEER-MEMBER and for a neighbour's PEER-GROUP. The group must already be known for this
// node, so a name used above its PEER item is refused.
void require_peer_group(const Node& node, std::string_view name) {
    if (!validate_domainbgppeer(node, name)) fail("Error: Invalid peer name. Not defined : %s @ %d\n", name, Line);
}

void set_attribute(domainbgppeer_rec& group, const UnicastItem& item, const Attribute& given) {
    BgpSettings& settings = group.settings;
    if (given.name == "PEER-NAME") {
        // The name may be a bare word or stand in quotes: clients and "clients" are both accepted.
        expect_quoted_or(TokenId::word, given, "Error: Peer group name expected : %s @ %d\n");
        // The group being read is not in the table yet, since it is appended only after its list
        // ends. A hit therefore means an earlier PEER of the same name.
        if (validate_domainbgppeer(group.node, given.value.text)) {
            fail("Error: Duplicate peer name. Already defined : %s @ %d\n", given.value.text, Line);
        }
        group.peername = item.limited(given, over_length_error);
    } else if (given.name == "REMOTEAS") {
        expect_quoted_or(TokenId::number, given, "Error: Remote asn expected : %s @ %d\n");
        settings.remoteas = item.limited(given, over_length);
    } else if (given.name == "EBGP-MULTI-HOP") {
        given.expect(TokenId::number, "Error: Number expected for EBGP-MULTI-HOP : %s @ %d\n");
        settings.ebgpmultihop = item.limited(given, over_length_error);
    } else if (given.name == "WEIGHT") {
        // A group's weight must be a bare number, while a neighbour's may also be quoted and is
        // then checked for variables.
        given.expect(TokenId::number, "Error: Number expected for weight : %s @ %d\n");
        settings.weight = item.limited(given, over_length);
    } else if (given.name == "UPDATE-SOURCE") {
        settings.updatesource = item.function(given, FunctionKind::interface, unquoted_source,
                                              "Error: Interfacename  is required for update source : %s @ %d\n");
    } else if (const SessionFilter* filter = find_filter(given.name)) {
        // The arrow binds before the member pointer operator, so the filter's row first gives the
        // member, which is then taken from these settings.
        settings.*filter->name = item.with_references(given, filter->not_quoted, filter->too_long_for_peer);
    } else if (given.name == "DEFAULT-ORIGINATE") {
        // Stands apart from the other switches only for its message; switch_of would give the same
        // field.
        settings.defaultoriginate = given.expect_truth("Error: Invalid syntax boolean value expected  %s @ %d\n");
    } else {
        switch_of(settings, given.name) = given.expect_truth(boolean_expected);
    }
}

void set_attribute(domainbgpinfo_rec& session, const UnicastItem& item, const Attribute& given) {
    BgpSettings& settings = session.settings;
    if (given.name == "NEIGHBOR") {
        // Only the text is taken here. Whether it is an address is checked in extract_bgpneighbor,
        // because a CONTEXT may still follow in the list.
        session.neighbor = item.any_text(given, "Error: Specify  neighbor within quotes: %s @ %d\n");
    } else if (given.name == "CONTEXT") {
        add_context(session.contexts, item, given, session.node, neighbor_context);
    } else if (given.name == "PEER-GROUP") {
        expect_quoted_or(TokenId::word, given, "ERRor: Peer group name expected : %s @ %d\n");
        // A neighbour without PEER-GROUP does not come through here and keeps the blank name it
        // was created with.
        require_peer_group(session.node, given.value.text);
        session.peername = item.limited(given, over_length_error);
    } else if (given.name == "REMOTEAS") {
        expect_quoted_or(TokenId::number, given, "ERRor: Temote asn expected (NUMBER or STRING) : %s @ %d\n");
        settings.remoteas = item.limited(given, over_length_error);
    } else if (given.name == "EBGP-MULTI-HOP") {
        given.expect(TokenId::number, "ERRor: Number expected for EBGP-MULTI-HOP : %s @ %d\n");
        settings.ebgpmultihop = item.limited(given, over_length_error);
    } else if (given.name == "WEIGHT") {
        expect_quoted_or(TokenId::number, given, "ERRor: Number expected for weight : %s @ %d\n");
        // This check sees only the contexts read so far, so a CONTEXT that the weight depends on
        // has to stand before WEIGHT. The filters below do not have this limit.
        fail_unless(validate_commandvar(session.node, session.contexts, given.value.text));
        settings.weight = item.limited(given, over_length_error);
    } else if (given.name == "UPDATE-SOURCE") {
        settings.updatesource = item.any_text(given, unquoted_source);
    } else if (const SessionFilter* filter = find_filter(given.name)) {
        // The name is stored without looking at the contexts; the loop in extract_bgpneighbor
        // checks it when the list is complete.
        settings.*filter->name = item.any_text(given, filter->not_quoted, filter->too_long_for_neighbor);
    } else {
        // DEFAULT-ORIGINATE has no branch of its own for a neighbour and reaches its field through
        // the last return of switch_of.
        switch_of(settings, given.name) = given.expect_truth("ERRor: Invalid syntax boolean value expected @%d\n");
    }
}

}  // namespace

void extract_bgppeer(const ProtocolBlock& block) {
    domainbgppeer_rec group{.node = block.node()};
    UnicastItem item{block, bgppeertokens, terse_list};
    while (const auto given = item.next_attribute()) set_attribute(group, item, *given);

    // A PEER without PEER-NAME is found here and reported with the line where it starts; the next
    // test is for a name that was given but is empty.
    item.check_mandatory("Error : Mandatory field '%s' in bgppeertokens is not defined: %d\n", item.start_line());
    if (group.peername.empty()) fail("Error: Peername not specifed. @ %d\n", Line);
    prdomainbgppeer.append(std::move(group));
}

void extract_bgppeermember(const ProtocolBlock& block) {
    // The group's name stands before the list, so a plain reader takes "# clients" first, and the
    // attribute list then goes on in the same input.
    Reader in{block.file(), bgpneighbortokens};
    in.expect(TokenId::hash, "Error: Keyword '#' expected: %s @%d\n");
    const Token group = in.expect(TokenId::word, "Error: bgp peer name expected : %s @%d\n");
    require_peer_group(block.node(), group.text);

    AttributeList pairs{block.file(), bgpneighbortokens, terse_list};
    // The keys are names of variables and not keywords, so key and value are read in two steps,
    // with the variable checked in between.
    while (const auto variable = pairs.next_key()) {
        if (variable->id != TokenId::word) fail_about(terse_list.not_attribute, variable->text);
        report_unless(validate_vars(block.node(), variable->text));
        const Attribute pair = pairs.read_value(variable->text);
        // One row for each pair: "# clients = ( a = 1, b = 2 )" appends two rows, both for
        // clients. A row is stored as soon as its pair is read, so an error in the second pair
        // comes after the first is in the table.
        prdomainbgppeerrule.append({block.node(), group.text, pair.name, pair.value.text});
    }
}

void extract_bgpneighbor(const ProtocolBlock& block, int sequence) {
    // The table's readers get a blank, and not NULL, for a neighbour outside any group.
    domainbgpinfo_rec session{.node = block.node(), .sequence = sequence, .peername = " "};
    UnicastItem item{block, bgpneighbortokens, neighbor_list};
    while (const auto given = item.next_attribute()) set_attribute(session, item, *given);

    if (session.neighbor.empty()) fail("ERRor: Neighbor not specifed. @ %d\n", Line);
    // Comes after the loop so that it has all the contexts, even when CONTEXT follows NEIGHBOR in
    // the list.
    check_function(session.node, session.contexts, session.neighbor, FunctionKind::address,
                   "Error:ip address  is required for neighbor: %s @ %d\n", item.start_line());
    // Goes through the filters in table order, which decides which of several bad names is
    // reported first. Names that were not given are passed to the check as well.
    for (const SessionFilter& filter : session_filters) {
        fail_unless(validate_commandvar(session.node, session.contexts, session.settings.*filter.name));
    }
    prdomainbgpinfo.append(std::move(session));
}

}  // namespace vek
