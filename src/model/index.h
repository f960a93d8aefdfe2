// Indexes answer questions about a list without walking it. Each is declared beside the lookups that use it:
//
//     Index<prdomainservices, &domainservices_rec::node, &domainservices_rec::servicename> services;
//     ... services.contains(node, "ntp")
//
// A key is a member pointer, a `member<…>` chain, or a function of the record that gives a number, a truth value
// or a reference into it. An index catches up with its list when asked, so it costs nothing until then and is
// never out of date.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "model/hashed_positions.h"
#include "model/record_list.h"

namespace vek {

// One hash of several values.
template <class... Parts>
std::size_t hash_of(const Parts&... parts) {
    std::size_t hash = 0;
    ((hash = hash * 1000003 ^ std::hash<Parts>{}(parts)), ...);
    return hash;
}

namespace detail {

// How a key is passed and compared without being copied.
template <class T>
using KeyView = std::conditional_t<std::is_convertible_v<const T&, std::string_view>, std::string_view,
                                   std::conditional_t<std::is_scalar_v<T>, T, const T&>>;

template <auto& List>
using RecordOf = typename std::remove_reference_t<decltype(List)>::Record;

template <auto& List, auto Key>
using KeyOf = KeyView<std::remove_cvref_t<std::invoke_result_t<decltype(Key), const RecordOf<List>&>>>;

// Keeps the first of the records that share a key, and a `Summary` of them all.
template <auto& List, class Summary, auto... Keys>
class Grouping final : Derived {
    using Record = RecordOf<List>;
    using Key = std::tuple<KeyOf<List, Keys>...>;

public:
    struct Group {
        const Record* first;
        [[no_unique_address]] Summary summary;
    };

    const Group* find(KeyOf<List, Keys>... key) {
        if (seen_ < List.size()) catch_up();
        return group_of(Key{key...}, hash_of(key...));
    }

private:
    static Key key_of(const Record& record) { return Key{std::invoke(Keys, record)...}; }

    Group* group_of(const Key& key, std::size_t hash) {
        const auto found = positions_.find(hash, [&](std::size_t at) { return key_of(*groups_[at].first) == key; });
        return found ? &groups_[*found] : nullptr;
    }

    void add(const Record& record) {
        const Key key = key_of(record);
        const std::size_t hash = std::apply([](const auto&... parts) { return hash_of(parts...); }, key);
        Group* group = group_of(key, hash);
        if (!group) {
            group = &groups_.emplace_back(Group{&record, {}});
            positions_.add(hash, groups_.size() - 1);
        }
        group->summary.add(record);
    }

    void catch_up() {
        if (seen_ == 0) List.watch(*this);
        for (; seen_ < List.size(); ++seen_) add(List[seen_]);
    }

    void reset() override {
        groups_ = decltype(groups_){};
        positions_ = {};
        seen_ = 0;
    }

    std::vector<Group> groups_;
    HashedPositions positions_;  // of the groups
    std::size_t seen_ = 0;
};

struct NoSummary {
    void add(const auto&) {}
};

template <class Record>
struct AllRecords {
    std::vector<const Record*> records;
    void add(const Record& record) { records.push_back(&record); }
};

template <auto Field>
struct HighestValue {
    int value = 0;
    void add(const auto& record) { value = std::max(value, std::invoke(Field, record)); }
};

}  // namespace detail

// The records with a given key.
template <auto& List, auto... Keys>
class Index {
public:
    using Record = detail::RecordOf<List>;

    // In list order. The view lasts until the list changes.
    std::span<const Record* const> all(detail::KeyOf<List, Keys>... key) {
        const auto* group = all_.find(key...);
        return group ? group->summary.records : std::span<const Record* const>{};
    }

    const Record* first(detail::KeyOf<List, Keys>... key) {
        const auto* group = firsts_.find(key...);
        return group ? group->first : nullptr;
    }

    bool contains(detail::KeyOf<List, Keys>... key) { return first(key...) != nullptr; }

private:
    // Most indexes are never asked for all records, and then do not pay for keeping them.
    detail::Grouping<List, detail::NoSummary, Keys...> firsts_;
    detail::Grouping<List, detail::AllRecords<Record>, Keys...> all_;
};

// The highest value of a number field among the records with a given key; at least 0.
template <auto& List, auto Field, auto... Keys>
class Highest {
public:
    int of(detail::KeyOf<List, Keys>... key) {
        const auto* group = groups_.find(key...);
        return group ? group->summary.value : 0;
    }

private:
    detail::Grouping<List, detail::HighestValue<Field>, Keys...> groups_;
};

}  // namespace vek
