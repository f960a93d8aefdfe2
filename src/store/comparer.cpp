/*
 * Reduces a row to a key and a pair of limits, and finds out whether a parsed row has the key of a
 * stored one and limits at least as wide. Candidates gathers the parsed rows by key. Its arrange()
 * must follow the last add(), as cover() relies on that order for a binary search.
 */
#include "store/comparer.h"

#include <functional>
#include <iterator>

namespace vek {

Traits ComparedColumns::traits_of(std::span<const Value> values) const {
    Traits traits;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (may_grow.contains(i)) traits.limits.maximum = std::get<int>(values[i]);
        if (may_shrink.contains(i)) traits.limits.minimum = std::get<int>(values[i]);
        if (!equal.contains(i)) continue;

        if (const int* number = std::get_if<int>(&values[i])) {
            traits.key += std::to_string(*number);
        } else if (const auto text = std::get<std::string_view>(values[i]);
                   !mapped.contains(i) || text != null_text) {
            traits.key += text;
        }
        traits.key += '\0';  // which no text holds
    }
    return traits;
}

void Candidates::add(Traits traits) { limits_[std::move(traits.key)].push_back(traits.limits); }

void Candidates::arrange() {
    for (auto& [key, all] : limits_) {
        std::ranges::sort(all, std::greater{}, &Traits::Limits::maximum);
        // Maximum and minimum (10, 5), (8, 1), (6, 3) become minima 5, 1, 1. A stored (7, 2) then
        // stops at (8, 1), which covers it.
        for (std::size_t i = 1; i < all.size(); ++i) all[i].minimum = std::min(all[i].minimum, all[i - 1].minimum);
    }
}

bool Candidates::cover(const Traits& stored) const {
    const auto found = limits_.find(stored.key);
    if (found == limits_.end()) return false;
    const auto& all = found->second;
    const auto too_low =
        std::ranges::upper_bound(all, stored.limits.maximum, std::greater{}, &Traits::Limits::maximum);
    return too_low != all.begin() && std::prev(too_low)->minimum <= stored.limits.minimum;
}

}  // namespace vek
