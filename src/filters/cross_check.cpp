/*
 * Looks up the filters named in the routing tables and in the match clauses of route maps, and
 * warns of those not found. Constant tables say which field of a record names what kind of filter
 * and how the warning reads; check walks such a table for one record, and exists picks the lookup
 * for the kind. In check_match the clause's match type decides the kind and its route map supplies
 * the contexts. The records are only read, but they must all be in place before validate_filters
 * runs.
 */
#include "filters/cross_check.h"

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "checks/filter_lookups.h"
#include "core/messages.h"
#include "model/filters.h"
#include "model/routing.h"

namespace vek {
namespace {

// Each kind needs its case in exists, which otherwise returns false and so makes every name of
// that kind look undefined.
enum class Filter { route_map, access_list, prefix_list, asn_list, community_list };

// A field that names a filter. The warning takes the domain, the node type and the name.
template <class Holder>
struct Reference {
    // A pointer to a member, so that one loop in check can read a different field for each row of
    // a table.
    std::string Holder::*field;
    Filter filter;
    Format<std::string, std::string, std::string> missing;
};

constexpr Reference<domainbgpnetwork_rec> of_network[] = {
    {&domainbgpnetwork_rec::routemapname, Filter::route_map,
     "WARNING: RouteMap used for BGP-NETWORK not defined :\nDomainname:  %s\nNodeType:  %s\nRouteMapName: %s\n"},
};

constexpr Reference<domainospfdefault_rec> of_default[] = {
    {&domainospfdefault_rec::routemap, Filter::route_map,
     "WARNING: RouteMap used for DEFAULT-ORIGINATE not defined :\nDomainname:  %s\nNodeType:  %s\nRouteMapName: %s\n"},
};

// A peer and a neighbor keep these fields in the same BgpSettings, and their warnings are worded
// alike. For the filter and prefix lists the wording differs, so of_peer and of_neighbor each list
// the same four fields.
constexpr Reference<BgpSettings> of_peer_or_neighbor[] = {
    {&BgpSettings::routemapin, Filter::route_map,
     "WARNING: RouteMap used for BGP ROUTEMAP-IN not defined :\nDomainname:  %s\nNodeType:  %s\nRouteMapName: %s\n"},
    {&BgpSettings::routemapout, Filter::route_map,
     "WARNING: RouteMap used for BGP ROUTEMAP-OUT not defined :\nDomainname:  %s\nNodeType:  %s\nRouteMapName: %s\n"},
    {&BgpSettings::defaultoriginate_rm, Filter::route_map,
     "WARNING: RouteMap used for BGP DEFAULTORIGINATE_RM not defined :\nDomainname:  %s\nNodeType:  %s\nRouteMapName: %s\n"},
    {&BgpSettings::distlistin, Filter::access_list,
     "WARNING: ACL used for BGP DISTLIST-IN not defined :\nDomainname:  %s\nNodeType:  %s\nACLName: %s\n"},
    {&BgpSettings::distlistout, Filter::access_list,
     "WARNING: ACL used for BGP DISTLIST-OUT not defined :\nDomainname:  %s\nNodeType:  %s\nACLName: %s\n"},
};

constexpr Reference<BgpSettings> of_peer[] = {
    {&BgpSettings::filterlistin, Filter::asn_list,
     "WARNING: FILTERLIST used for BGP FILTERLIST-IN not defined :\nDomainname:  %s\nNodeType:  %s\nASNListName: %s\n"},
    {&BgpSettings::filterlistout, Filter::asn_list,
     "WARNING: FILTERLIST used for BGP FILTERLIST-OUT not defined :\nDomainname:  %s\nNodeType:  %s\nASNListName: %s\n"},
    {&BgpSettings::prefixlistin, Filter::prefix_list,
     "WARNING: PREFIXLIST used for BGP PREFIXLIST-IN not defined :\nDomainname:  %s\nNodeType:  %s\nPreFixListName: %s\n"},
    {&BgpSettings::prefixlistout, Filter::prefix_list,
     "WARNING: PREFIXLIST used for BGP PREFIXLIST-OUT not defined :\nDomainname:  %s\nNodeType:  %s\nPreFixListName: %s\n"},
};

constexpr Reference<BgpSettings> of_neighbor[] = {
    {&BgpSettings::filterlistin, Filter::asn_list,
     "WARNING: FILTERLIST used for BGP FILTERLIST-IN not defined ::\nDomainname:  %s\nNodeType:  %s\nFilterListName: %s\n"},
    {&BgpSettings::filterlistout, Filter::asn_list,
     "WARNING: FILTERLIST used for BGP FILTERLIST-OUT not defined : :\nDomainname:  %s\nNodeType:  %s\nFilterListName: %s\n"},
    {&BgpSettings::prefixlistin, Filter::prefix_list,
     "WARNING: PREFIXLIST used for BGP PREFIXLIST-IN not defined ::\nDomainname:  %s\nNodeType:  %s\nPrefixListName: %s\n"},
    {&BgpSettings::prefixlistout, Filter::prefix_list,
     "WARNING: PREFIXLIST used for BGP PREFIXLIST-OUT not defined ::\nDomainname:  %s\nNodeType:  %s\nPrefixListName: %s\n"},
};

constexpr Reference<domainredist_rec> of_redistribution[] = {
    {&domainredist_rec::route_map, Filter::route_map,
     "WARNING: RouteMap used for REDISTRIBUTE ROUTEMAP not defined :\nDomainname:  %s\nNodeType:  %s\nRouteMapName: %s\n"},
};

// The acl field holds the name of a prefix list or of an access list, depending on the record's
// listtype; validate_filters chooses between this table and the next.
constexpr Reference<domaindistlist_rec> of_distribute_by_prefix[] = {
    {&domaindistlist_rec::acl, Filter::prefix_list,
     "WARNING: PREFIXLIST used for DISTRIBUTE LIST not defined :\nDomainname:  %s\nNodeType:  %s\nPreFixName: %s\n"},
};

constexpr Reference<domaindistlist_rec> of_distribute_by_acl[] = {
    {&domaindistlist_rec::acl, Filter::access_list,
     "WARNING: ACL used for DISTRIBUTE LIST not defined :\nDomainname:  %s\nNodeType:  %s\nACLName: %s\n"},
};

constexpr Reference<domainbgpaddragrr_rec> of_aggregate[] = {
    {&domainbgpaddragrr_rec::attributemap, Filter::route_map,
     "WARNING: RouteMap used for BGP AGGREGATE ATTRIBUTE-MAP not defined :\nDomainname:  %s\nNodeType:  %s\nRouteMapName: %s\n"},
    {&domainbgpaddragrr_rec::supressmap, Filter::route_map,
     "WARNING: RouteMap used for BGP AGGREGATE SUPPRESS-MAP not defined :\nDomainname:  %s\nNodeType:  %s\nRouteMapName: %s\n"},
    {&domainbgpaddragrr_rec::advertisemap, Filter::route_map,
     "WARNING: RouteMap used for BGP AGGREGATE ADVERTISE-MAP not defined :\nDomainname:  %s\nNodeType:  %s\nRouteMapName: %s\n"},
};

// A match type whose value names a filter. The warning takes the route map's name before the filter's.
struct MatchReference {
    std::string_view matchtype;
    Filter filter;
    Format<std::string, std::string, std::string, std::string> missing;
};

// The match type is compared whole, so "ip address prefix-list" does not also count as "ip
// address". A clause whose type is not listed here is passed over without a lookup.
constexpr MatchReference of_match[] = {
    {"ip address", Filter::access_list,
     "WARNING: ACL used for ROUTE MAP not defined :\nDomainname: %s\nNodeType:  %s\nRouteMapName: %s \nACL Name :%s\n"},
    {"ip address prefix-list", Filter::prefix_list,
     "WARNING: PREFIX LIST used for ROUTE MAP not defined :\nDomainname:  %s\nNodeType:  %s\nRouteMapName: %s \nPrefixList Name :%s\n"},
    {"community", Filter::community_list,
     "WARNING: FILTERLIST used for ROUTE MAP not defined :\nDomainname:  %s\nNodeType:  %s\nRouteMapName: %s \nCommunity List Name :%s\n"},
    {"as-path", Filter::asn_list,
     "WARNING: ASN LIST used for ROUTE MAP not defined :\nDomainname:  %s\nNodeType:  %s\nRouteMapName: %s \nASN List Name :%s\n"},
};

// The asn and community lists are looked up by node, name and type alone: contexts and match have
// no effect on them. The type words are those that parse_asncommlist takes.
bool exists(Filter filter, const Node& node, const Contexts& contexts, std::string_view name,
            ContextMatch match = ContextMatch::required) {
    switch (filter) {
    case Filter::route_map: return validate_routemapexists(node, contexts, name, match);
    case Filter::access_list: return validate_accesslistexists(node, contexts, name, match);
    case Filter::prefix_list: return validate_prefixlistexists(node, contexts, name, match);
    case Filter::asn_list: return validate_filterlistexists(node, name, "ASN");
    case Filter::community_list: return validate_filterlistexists(node, name, "COMMUNITY");
    }
    return false;
}

// Holder is deduced from the second parameter only. type_identity_t keeps the first out of
// deduction, which would fail for an array given where a span is expected; with Holder known, the
// array converts.
template <class Holder>
void check(std::type_identity_t<std::span<const Reference<Holder>>> references, const Holder& holder,
           const Node& node, const Contexts& contexts = {}) {
    for (const auto& [field, filter, missing] : references) {
        const std::string& name = holder.*field;
        // An empty field names no filter and is skipped. With routemapin set to RM1 and
        // routemapout empty, at most one warning comes from those two rows, and it names RM1.
        if (name.empty() || exists(filter, node, contexts, name)) continue;
        warn(missing, node.domainname, node.nodetype, name);
    }
}

void check_match(const routemapmatchlist_rec& clause) {
    const Node& node = clause.node;
    const domainroutemap_rec* map = get_routemapcontext(node, clause.routemap);
    // A clause without its route map is reported, but its filter is still looked up, with no
    // contexts and with ContextMatch::required.
    if (!map) {
        report(
            "ERROR : Routemap in match list not found in routemap table :\nDomainname:  %s\nNodeType:  %s\nRouteMapName: %s\n",
            node.domainname, node.nodetype, clause.routemap);
    }
    const Contexts contexts = map ? map->contexts : Contexts{};
    // A route map that has a repeatby is looked up with ContextMatch::any, the others with the
    // same ContextMatch::required that check uses by default.
    const ContextMatch match = map && !map->repeatby.empty() ? ContextMatch::any : ContextMatch::required;
    for (const auto& [matchtype, filter, missing] : of_match) {
        if (clause.matchtype != matchtype || exists(filter, node, contexts, clause.matchvalue, match)) continue;
        warn(missing, node.domainname, node.nodetype, clause.routemap, clause.matchvalue);
    }
}

}  // namespace

// The order here is the order of the warnings. Peers and neighbors each go through the shared
// table and then their own. Contexts are passed for distribute lists and neighbors; for the other
// routing records check falls back to empty ones.
void validate_filters() {
    for (const auto& network : prdomainbgpnetwork) check(of_network, network, network.node);
    for (const auto& route : prdomainospfdefault) check(of_default, route, route.node);
    for (const auto& peer : prdomainbgppeer) {
        check(of_peer_or_neighbor, peer.settings, peer.node);
        check(of_peer, peer.settings, peer.node);
    }
    for (const auto& redistribution : prdomainredist) check(of_redistribution, redistribution, redistribution.node);
    for (const auto& list : prdomaindistlist) {
        // Both tables need the same number of rows. With different lengths the two arrays would
        // turn into pointers here, which do not convert to a span, and this would no longer
        // compile. Any listtype other than 1 is looked up as an access list.
        check(list.listtype == 1 ? of_distribute_by_prefix : of_distribute_by_acl, list, list.node, list.contexts);
    }
    for (const auto& aggregate : prdomainbgpaddragrr) check(of_aggregate, aggregate, aggregate.node);
    for (const auto& neighbor : prdomainbgpinfo) {
        check(of_peer_or_neighbor, neighbor.settings, neighbor.node, neighbor.contexts);
        check(of_neighbor, neighbor.settings, neighbor.node, neighbor.contexts);
    }
    for (const auto& clause : prroutemapmatchlist) check_match(clause);
}

}  // namespace vek
