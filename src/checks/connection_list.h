// The connection types that a context, a reference or an owner has selected.
#pragma once

#include <optional>
#include <string_view>

#include "model/common.h"

namespace vek {

struct domainconnvars_rec;

// Two node types may be joined by thousands of connection types, so the list describes them and holds no copy.
struct ConnectionList {
    struct Ends {
        Node from, to;
    };

    std::optional<Ends> between;  // all that join these two, of which there is at least one
    int named = 0;                // and then the one of this number, unless it is 0

    bool empty() const { return !between && named == 0; }
};

// The connection types that have both node types as members; all of a node type's when the two are the same.
ConnectionList updateconnlist(const Node& from, const Node& to);

// The VARIABLE of that name in one connection type, and in the first of a list that defines it.
const domainconnvars_rec* find_connvar(int connectionno, std::string_view name);
const domainconnvars_rec* find_connvar(const ConnectionList& connections, std::string_view name);

// The VARIABLE of that name in the last of a node type's connection types that defines it.
const domainconnvars_rec* find_last_connvar(const Node& node, std::string_view name);

// Whether an address equation of a connection type that the node type is a member of depends on the variable. An
// empty `connectionname` stands for any of them.
bool has_address_dependency(const Node& node, std::string_view connectionname, std::string_view name);

}  // namespace vek
