// Every question here is one about the connection types that several groups of records have in common: the
// members on two node types, say, and the variables of one name. Connection types are numbered in the order of the
// file, so the first of them has the lowest number.
#include "checks/connection_list.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <numeric>
#include <string>
#include <unordered_map>

#include "checks/connection_lookups.h"
#include "model/connections.h"
#include "model/index.h"

namespace vek {
namespace {

int number_of(const domainconntypes_rec& type) { return type.connectionno; }
int number_of(const domainfixedconn_rec* membership) { return membership->connectionno; }
int number_of(const domainconnvars_rec* variable) { return variable->connectionno; }
int number_of(const addressdependency_rec* dependency) { return getconnidfromname(dependency->namedendpoint); }

// The lowest and the highest connection number that some groups share; 0 while there is none.
class Overlap {
public:
    int lowest() const { return lowest_; }
    int highest() const { return highest_; }

    // The groups only grow, so a newly shared number is both in the smallest of them and among the records that
    // have been added since the last time. Whichever are fewer are tried.
    void catch_up(auto&& is_shared, const auto&... groups) {
        const std::array sizes{groups.size()...};
        const auto smallest = static_cast<std::size_t>(std::ranges::min_element(sizes) - sizes.begin());
        const std::size_t added = (groups.size() + ...) - std::reduce(seen_.begin(), seen_.end());

        std::size_t which = 0;
        const auto visit = [&](const auto& group) {
            const std::size_t start = added < sizes[smallest] ? seen_[which] : which == smallest ? 0 : group.size();
            for (std::size_t at = start; at < group.size(); ++at) {
                if (const int number = number_of(group[at]); is_shared(number)) include(number);
            }
            seen_[which++] = group.size();
        };
        (visit(groups), ...);
    }

private:
    void include(int number) {
        lowest_ = lowest_ == 0 ? number : std::min(lowest_, number);
        highest_ = std::max(highest_, number);
    }

    std::array<std::size_t, 3> seen_{};
    int lowest_ = 0, highest_ = 0;
};

// Keeps the overlap of each question that has been asked, so that asking again costs next to nothing.
class Overlaps final : Derived {
public:
    struct Question {
        Node from, to;
        std::string name;

        bool operator==(const Question&) const = default;
    };

    Overlap& operator[](const Question& question) {
        if (known_.empty()) watch(prdomainfixedconn, prdomainconntypes, prdomainconnvars, praddressdependency);
        return known_[question];
    }

private:
    struct Hash {
        std::size_t operator()(const Question& asked) const { return hash_of(asked.from, asked.to, asked.name); }
    };

    void watch(auto&... lists) { (lists.watch(*this), ...); }
    void reset() override { known_ = decltype(known_){}; }

    std::unordered_map<Question, Overlap, Hash> known_;
};

Index<prdomainfixedconn, &domainfixedconn_rec::node> memberships;

const Overlap& connections_defining(const Node& from, const Node& to, std::string_view name) {
    static Index<prdomainconnvars, variable_name<domainconnvars_rec>> variables;
    static Overlaps overlaps;
    Overlap& overlap = overlaps[{from, to, std::string{name}}];
    overlap.catch_up(
        [&](int number) { return is_member(from, number) && is_member(to, number) && find_connvar(number, name); },
        memberships.all(from), memberships.all(to), variables.all(name));
    return overlap;
}

}  // namespace

ConnectionList updateconnlist(const Node& from, const Node& to) {
    static Overlaps overlaps;
    Overlap& overlap = overlaps[{from, to}];
    overlap.catch_up([&](int number) { return is_member(from, number) && is_member(to, number); },
                     memberships.all(from), memberships.all(to));
    if (overlap.lowest() == 0) return {};
    return {.between = {{from, to}}};
}

const domainconnvars_rec* find_connvar(int connectionno, std::string_view name) {
    static Index<prdomainconnvars, &domainconnvars_rec::connectionno, variable_name<domainconnvars_rec>> variables;
    return variables.first(connectionno, name);
}

const domainconnvars_rec* find_connvar(const ConnectionList& connections, std::string_view name) {
    const auto& ends = connections.between;
    const int first = ends ? connections_defining(ends->from, ends->to, name).lowest() : 0;
    return find_connvar(first != 0 ? first : connections.named, name);
}

const domainconnvars_rec* find_last_connvar(const Node& node, std::string_view name) {
    return find_connvar(connections_defining(node, node, name).highest(), name);
}

bool has_address_dependency(const Node& node, std::string_view connectionname, std::string_view name) {
    using Dependency = addressdependency_rec;
    static Index<praddressdependency, &Dependency::namedendpoint, &Dependency::variablename> of_endpoint;
    if (!connectionname.empty())
        return conn_exists(node, connectionname) && of_endpoint.contains(connectionname, name);

    static Index<praddressdependency, &Dependency::variablename> dependencies;
    static Index<prdomainconntypes, &domainconntypes_rec::connectionno> types;
    static Overlaps overlaps;
    const auto depends = [&](int number) {
        const domainconntypes_rec* type = types.first(number);
        return type && is_member(node, number) && of_endpoint.contains(type->connectionname, name);
    };
    Overlap& overlap = overlaps[{node, node, std::string{name}}];
    overlap.catch_up(depends, memberships.all(node), dependencies.all(name), prdomainconntypes);
    return overlap.lowest() != 0;
}

}  // namespace vek
