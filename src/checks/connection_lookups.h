// Questions about connection types, logical interfaces and the addresses assigned to them.
#pragma once

#include <optional>
#include <string_view>

#include "model/common.h"

namespace vek {

struct addressassign_rec;
struct connapsdatalist_rec;

bool validate_domainconnections(std::string_view domainname1, std::string_view domainname2, std::string_view scope);

bool validate_domainconntypes(std::string_view connectionname);

// The number of a connection type; 0 when there is none of that name.
int getconnidfromname(std::string_view connectionname);

// Whether the node type is a member of the connection type.
bool is_member(const Node& node, int connectionno);
bool conn_exists(const Node& node, std::string_view connectionname);

bool validate_domainintnames(const Node& node, std::string_view interfacename);
bool validate_domaininttypes(int connectionno, std::string_view interfacetype, std::string_view encapsulationtype);

// True for a NEW entry: its connection type has none for its node type yet.
bool validata_APS(const connapsdatalist_rec& entry);

bool validate_logint(const Node& node, std::string_view devicetype, std::string_view inttype,
                     std::string_view intno);
bool validate_nodelogint(const Node& node, std::string_view inttype, std::string_view intno);

// The sequence, from 1, of the next IP group of a loopback or tunnel. Nothing when the node type is unknown, or
// when the number neither begins with a digit nor is N.
std::optional<int> check_logint(const Node& node, std::string_view devicetype, std::string_view intno);

bool validate_addressassign(std::string_view namedendpoint);
bool validate_addressdependency(std::string_view namedendpoint, int sequence, std::string_view variablename);

// The address assignment that has this pool name.
const addressassign_rec* validate_domainconnpools(std::string_view poolname);

// Whether a connection type, or a logical interface named `domain:nodetype:LOOPBACKn`, has the instance variable.
bool validate_conninstvars(std::string_view connectionname, std::string_view variablename);

}  // namespace vek
