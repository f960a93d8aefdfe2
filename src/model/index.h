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
#include <unordered_map>
#include <vector>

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

// Keeps a `Summary` of the records that share a key, under the first of them.
template <auto& List, class Summary, auto... Keys>
class Grouping : Derived {
    using Record = RecordOf<List>;
    using Key = std::tuple<KeyOf<List, Keys>...>;

    static const Key& key_of(const Key& key) { return key; }
    static Key key_of(const Record* record) { return Key{std::invoke(Keys, *record)...}; }

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const auto& holder) const {
            return std::apply([](const auto&... parts) { return hash_of(parts...); }, key_of(holder));
        }
    };

    struct Equal {
        using is_transparent = void;
        bool operator()(const auto& a, const auto& b) const { return key_of(a) == key_of(b); }
    };

protected:
    ~Grouping() = default;

    const Summary* summary(KeyOf<List, Keys>... key) {
        catch_up();
        const auto group = groups_.find(Key{key...});
        return group == groups_.end() ? nullptr : &group->second;
    }

private:
    void catch_up() {
        if (seen_ == 0 && !List.empty()) List.watch(*this);
        for (; seen_ < List.size(); ++seen_) groups_[&List[seen_]].add(List[seen_]);
    }

    void reset() override {
        groups_ = decltype(groups_){};
        seen_ = 0;
    }

    std::unordered_map<const Record*, Summary, Hash, Equal> groups_;
    std::size_t seen_ = 0;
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
class Index final : detail::Grouping<List, detail::AllRecords<detail::RecordOf<List>>, Keys...> {
public:
    using Record = detail::RecordOf<List>;

    // In list order. The view lasts until the list changes.
    std::span<const Record* const> all(detail::KeyOf<List, Keys>... key) {
        const auto* group = this->summary(key...);
        return group ? group->records : std::span<const Record* const>{};
    }

    const Record* first(detail::KeyOf<List, Keys>... key) {
        const auto records = all(key...);
        return records.empty() ? nullptr : records.front();
    }

    bool contains(detail::KeyOf<List, Keys>... key) { return this->summary(key...) != nullptr; }
};

// The highest value of a number field among the records with a given key; at least 0.
template <auto& List, auto Field, auto... Keys>
class Highest final : detail::Grouping<List, detail::HighestValue<Field>, Keys...> {
public:
    int of(detail::KeyOf<List, Keys>... key) {
        const auto* group = this->summary(key...);
        return group ? group->value : 0;
    }
};

}  // namespace vek
