#include "model/record_list.h"

#include <algorithm>
#include <cstddef>

namespace vek {
namespace {

std::vector<AnyList*>& all_lists() {
    static std::vector<AnyList*> lists;
    return lists;
}

// The ranks of the lists that have gained records since they were last checked. A block fills only a few lists,
// and checking all of them after each block would cost more than the block itself.
std::vector<std::size_t>& unchecked_lists() {
    static std::vector<std::size_t> ranks;
    return ranks;
}

}  // namespace

AnyList::AnyList() : rank_{all_lists().size()} { all_lists().push_back(this); }

void AnyList::await_check() { unchecked_lists().push_back(rank_); }

void AnyList::reset_derived() {
    for (Derived* derived : derived_) derived->reset();
    derived_.clear();
}

void releasememory() {
    for (AnyList* list : all_lists()) list->clear();
    unchecked_lists().clear();
}

std::optional<std::string> find_overlong_text() {
    std::vector<std::size_t>& ranks = unchecked_lists();
    std::ranges::sort(ranks);  // so that the text found first is the one that a walk over all lists finds first
    for (auto rank = ranks.begin(); rank != ranks.end(); ++rank) {
        if (auto found = all_lists()[*rank]->check_widths()) {
            ranks.erase(ranks.begin(), rank);  // the list that holds it may hold more
            return found;
        }
    }
    ranks.clear();
    return std::nullopt;
}

}  // namespace vek
