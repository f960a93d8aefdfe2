// The scopes in which a variable is looked for. Each lookup gives the type of the variable that it finds.
#pragma once

#include <optional>
#include <string_view>

#include "checks/connection_list.h"
#include "checks/data_types.h"
#include "core/messages.h"
#include "model/common.h"

namespace vek {

// The variables defined in one scope, without its system variables.
std::optional<DataType> validate_networkvariable(std::string_view name);
std::optional<DataType> validate_domainvariable(std::string_view domainname, std::string_view name);
std::optional<DataType> validate_domainnodevar(const Node& node, std::string_view name);

// The system variables BW and LINKID, then the variables of the connection type, or of each of a list in turn. An
// empty list has no variables at all.
std::optional<DataType> validate_domainconnvars(int connectionno, std::string_view name);
std::optional<DataType> validate_domainconnvars(const ConnectionList& connections, std::string_view name);

// The system variables, then the variables of any service type or of any customer type.
std::optional<DataType> validate_anycommunityvar(std::string_view name);
std::optional<DataType> validate_customervars(std::string_view name);

// What a node type sees: its own variables, its domain's, the network's. In each scope the system variables come
// first. A node with an empty node type stands for its domain alone.
std::optional<DataType> nodevar_exists(const Node& node, std::string_view name);

// BW and LINKID, then the address dependencies and the variables of a connection type that the node type is a
// member of. An empty `connectionname` stands for any of them.
std::optional<DataType> connvar_exists(const Node& node, std::string_view connectionname, std::string_view name);

// A name without a scope: a variable of the connections, or else one that the node type sees.
std::optional<DataType> resolve_variable(const Node& node, std::string_view name,
                                         const ConnectionList& connections);

struct TypeVerdict : Verdict {
    DataType type = DataType::none;
};

// The argument of VAR:
//
//     name                  CONN.connection.name     CONN.CONNECTIONNAME     SERVICE.name
//     COMMUNITY.name        CUSTOMER.name            SNMPCOMM.NAME           LOCAL.DYNAMIC.NAME
TypeVerdict validate_vars(const Node& node, std::string_view reference, const ConnectionList& connections = {});

// The VALUE of a DYNAMIC-ASSIGNED variable, whose groups are  <name, start, end>.  A domain's variable is checked
// with an empty node type.
Verdict validate_dynamicvar(const Node& node, std::string_view value);

}  // namespace vek
