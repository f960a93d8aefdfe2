/*
 * Removes access lists from the shared tables by the section their usage belongs to, either for
 * one section or for all but a given set. Both ways go through drop_lists, which erases the lists
 * first and then the entries that have lost theirs.
 */
#include "store/access_filter.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/text.h"
#include "model/filters.h"
#include "model/index.h"

namespace vek {
namespace {

Index<prdomainaccesslist, &domainaccesslist_rec::node, &domainaccesslist_rec::sequence> lists;

// Takes pointers because the elements of an initializer_list are constant, while the fields behind
// them must be changed.
void empty_null_texts(std::initializer_list<std::string*> fields) {
    for (std::string* field : fields) *field = locstrcpy(std::move(*field));
}

// What is kept loses its "IS NULL" texts, as it would by being stored and read back.
void empty_null_texts() {
    prdomainaccesslist.update([](domainaccesslist_rec& list) {
        empty_null_texts(
            {&list.contexts.context1, &list.contexts.context2, &list.contexts.context3, &list.direction});
    });
    prdomainacllist.update([](domainacllist_rec& entry) {
        empty_null_texts({&entry.repeatby, &entry.type, &entry.protocoltype, &entry.protocol, &entry.source,
                          &entry.sourceportoptype, &entry.sourceportop, &entry.sourceporttype, &entry.sourceport,
                          &entry.dest, &entry.destportoptype, &entry.destportop, &entry.destporttype,
                          &entry.destport, &entry.precedence, &entry.tos});
    });
    prdomainextacl.update([](domainextacl_rec& entry) { empty_null_texts({&entry.repeatby}); });
}

bool belongs_to(Section section, const domainaccesslist_rec& list) {
    return validate_var(access_usages(section), std::get<std::string_view>(stored_usage(list)));
}

void drop_lists(auto&& unwanted) {
    prdomainaccesslist.erase_if(unwanted);
    // Looks in the index of the remaining lists, so it must run after the lists are erased. One
    // test serves both entry tables, as both have a node and a sequence.
    const auto is_orphan = [](const auto& entry) { return !lists.contains(entry.node, entry.sequence); };
    prdomainacllist.erase_if(is_orphan);
    prdomainextacl.erase_if(is_orphan);
}

}  // namespace

void filter_accesslists(Section section) {
    // A section without access usages owns no lists, so the tables stay untouched, "IS NULL" texts
    // included.
    if (access_usages(section).empty()) return;
    drop_lists([section](const domainaccesslist_rec& list) { return belongs_to(section, list); });
    empty_null_texts();
}

void keep_accesslists_of(const std::set<Section>& sections) {
    drop_lists([&](const domainaccesslist_rec& list) {
        // With no sections given this holds for each list, and the tables are emptied.
        return std::ranges::none_of(sections, [&](Section section) { return belongs_to(section, list); });
    });
}

}  // namespace vek
