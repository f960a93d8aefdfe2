/*
 * Answers whether filters, their clauses and queues are on record for a node. Each question goes
 * to an Index over one list, whose template arguments name the parts of the key; callers pass the
 * values in that same order. References with contexts go through ContextIndex, after match_for()
 * has settled whether the contexts count. Lookups of access lists also depend on g_policyname,
 * which must hold the current policy's name by then.
 */
#include "checks/filter_lookups.h"

#include <optional>

#include "core/messages.h"
#include "core/text.h"
#include "model/filters.h"
#include "model/index.h"

namespace vek {

// While it is empty, finds_accesslist() sees no list that was written within a policy.
std::string g_policyname;

namespace {

using AccessList = domainaccesslist_rec;
using RouteMap = domainroutemap_rec;

// Finds the records with a given key by one of their contexts.
template <auto& List, auto... Keys>
struct ContextIndex {
    using Record = typename Index<List, Keys...>::Record;

    // Puts the context ahead of the other keys, which is why answers() passes it first.
    template <auto Context>
    using By = Index<List, member<&Record::contexts, Context>, Keys...>;

    Index<List, Keys...> any;
    By<&Contexts::context1> first;
    By<&Contexts::context2> second;
    By<&Contexts::context3> third;

    // The first context is compared even when empty, so a reference without one finds a filter
    // without one. An empty second or third is skipped; otherwise a reference with the contexts
    // "a", "", "" would find a filter with "b", "", "" through the second.
    bool answers(const Contexts& given, ContextMatch match, const auto&... key) {
        if (match == ContextMatch::any) return any.contains(key...);
        return first.contains(given.context1, key...) ||
               (!given.context2.empty() && second.contains(given.context2, key...)) ||
               (!given.context3.empty() && third.contains(given.context3, key...));
    }
};

// "in<red" splits into two words and keeps what the caller asked for; "in" is one word, so its
// contexts are ignored even when the caller required them.
ContextMatch match_for(std::string_view name, ContextMatch asked) {
    return split_words(name, '<').size() < 2 ? ContextMatch::any : asked;
}

// A list answers to its number in plain decimal only: "010" does not find list 10.
std::optional<int> list_number(std::string_view name) {
    const std::optional<int> number = leading_number(name);
    // Writing the number out again and comparing also turns away "10x" and "+10".
    return number && std::to_string(*number) == name ? number : std::nullopt;
}

bool is_inline(const AccessList& list) { return list.usage == "QOSPOLICY"; }
// Gives ordinary lists an empty policy whatever their owner says, so that the key of false and ""
// finds them all.
std::string_view policy_of(const AccessList& list) { return is_inline(list) ? list.owner : std::string_view{}; }

// `Field` is the name or the start number.
template <auto Field>
bool finds_accesslist(const Node& node, const Contexts& contexts, ContextMatch match, const auto& value) {
    // The function is a template, so the name and the start number each have indexes of their own.
    // The last two keys keep lists within policies apart from ordinary ones.
    static ContextIndex<prdomainaccesslist, &AccessList::node, Field, &is_inline, &policy_of> lists;
    // Ordinary lists are tried first, then those of the current policy. A list of another policy
    // matches neither key.
    return lists.answers(contexts, match, node, value, false, "") ||
           (!g_policyname.empty() && lists.answers(contexts, match, node, value, true, g_policyname));
}

// Stands outside the functions because several lookups share it, some with contexts and some
// through `any` alone.
ContextIndex<prdomainroutemap, &RouteMap::node, &RouteMap::routemap> route_maps;
ContextIndex<prdomainprefixhdr, &domainprefixhdr_rec::node, &domainprefixhdr_rec::listname> prefix_lists;

}  // namespace

bool validate_accesslist(const domainaccesslist_rec& list) {
    static Index<prdomainaccesslist, &AccessList::node, &AccessList::aclname> names;
    static Index<prdomainaccesslist, &AccessList::node, &AccessList::aclstart> numbers;
    // A name type other than STRING or SEQUENCE gives false without a lookup.
    if (list.nametype != "SEQUENCE") return list.nametype == "STRING" && names.contains(list.node, list.aclname);

    // The warning comes before the lookup and does not change the answer.
    if (!list.contexts.context1.empty() && list.aclinc == 0) {
        warn(
            "WARNING: Possible duplicate acl sequence. Usage of context could result in multiple acls of the same sequence %d for : %s/%s @%d\n",
            list.aclstart, list.node.domainname, list.node.nodetype, Line);
    }
    return numbers.contains(list.node, list.aclstart);
}

bool validate_accesslistexists(const Node& node, const Contexts& contexts, std::string_view name,
                               ContextMatch match) {
    match = match_for(name, match);
    // The text is tried as a name first, so a list named "10" is found before one that starts at
    // number 10. A text that is no plain number, such as "web", ends here.
    if (finds_accesslist<&AccessList::aclname>(node, contexts, match, name)) return true;

    const std::optional<int> start = list_number(name);
    return start && finds_accesslist<&AccessList::aclstart>(node, contexts, match, *start);
}

bool validate_routemapexists(const Node& node, const Contexts& contexts, std::string_view name,
                             ContextMatch match) {
    return route_maps.answers(contexts, match_for(name, match), node, name);
}

bool validate_prefixlistexists(const Node& node, const Contexts& contexts, std::string_view name,
                               ContextMatch match) {
    return prefix_lists.answers(contexts, match_for(name, match), node, name);
}

// Takes no contexts, and "010" finds nothing even when list 10 exists.
bool validate_filterlistexists(const Node& node, std::string_view name, std::string_view filtertype) {
    using Entry = domainfilterlist_rec;
    static Index<prdomainfilterlist, &Entry::node, &Entry::aclseqstart, &Entry::filtertype> entries;
    const std::optional<int> number = list_number(name);
    return number && entries.contains(node, *number, filtertype);
}

// Searches without contexts, so the record may have any; the caller reads them from it.
const domainroutemap_rec* get_routemapcontext(const Node& node, std::string_view routemap) {
    return route_maps.any.first(node, routemap);
}

// A prefix list of that name counts whatever its contexts, unlike in validate_prefixlistexists().
bool validate_prefixlist(const Node& node, std::string_view listname) {
    return prefix_lists.any.contains(node, listname);
}

// Leaves the filter type out of the key, so a number used by one type counts as present for every
// type.
bool validate_filterlist(const Node& node, int aclseqstart) {
    static Index<prdomainfilterlist, &domainfilterlist_rec::node, &domainfilterlist_rec::aclseqstart> lists;
    return lists.contains(node, aclseqstart);
}

bool validate_routemap(const Node& node, std::string_view routemap) {
    return route_maps.any.contains(node, routemap);
}

// The sequence is part of the key: a route map with clause 10 alone does not answer for clause 20.
bool validate_routemapseq(const Node& node, std::string_view routemap, int sequence) {
    static Index<prdomainroutemap, &RouteMap::node, &RouteMap::routemap, &RouteMap::sequence> entries;
    return entries.contains(node, routemap, sequence);
}

// Match and set clauses are in separate lists, so the same number in both does not collide.
bool validate_routemapmatchlist(const Node& node, std::string_view routemap, int sequence, int matchsequence) {
    using Match = routemapmatchlist_rec;
    static Index<prroutemapmatchlist, &Match::node, &Match::routemap, &Match::sequence, &Match::matchsequence>
        clauses;
    return clauses.contains(node, routemap, sequence, matchsequence);
}

bool validate_routemapsetlist(const Node& node, std::string_view routemap, int sequence, int setsequence) {
    using Set = routemapsetlist_rec;
    static Index<prroutemapsetlist, &Set::node, &Set::routemap, &Set::sequence, &Set::setsequence> clauses;
    return clauses.contains(node, routemap, sequence, setsequence);
}

// Asks the three indexes directly because answers() would skip an empty second or third context,
// which here has to count as agreement.
bool validate_domainmapclass(const Node& node, const Contexts& contexts, std::string_view mapclassname) {
    static ContextIndex<prdomainmapclass, &domainmapclass_rec::node, &domainmapclass_rec::mapclassname> classes;
    return classes.first.contains(contexts.context1, node, mapclassname) ||
           classes.second.contains(contexts.context2, node, mapclassname) ||
           classes.third.contains(contexts.context3, node, mapclassname);
}

// A queue of the same name but another type does not answer.
bool validate_domainqueues(const Node& node, std::string_view queuename, std::string_view queuetype) {
    using Queue = domainqueues_rec;
    static Index<prdomainqueues, &Queue::node, &Queue::queuename, &Queue::queuetype> queues;
    return queues.contains(node, queuename, queuetype);
}

// The subqueue is looked up together with its queue, so the same subqueue name under another queue
// is not found.
bool validate_domaincustsubq(const Node& node, std::string_view queuename, std::string_view subqueuename) {
    using Queue = domaincustsubq_rec;
    static Index<prdomaincustsubq, &Queue::node, &Queue::queuename, &Queue::subqueuename> queues;
    return queues.contains(node, queuename, subqueuename);
}

}  // namespace vek
