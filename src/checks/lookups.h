// Whether the model holds a name, be it from this file or read back. Texts are compared exactly, and where several
// records match the first is given.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/value_table.h"
#include "model/common.h"

namespace vek {

struct domainnodes_rec;
struct pooltypemap_rec;

inline constexpr ValueTable ServiceTypes{"VPN", "DIA", "DIAL-IN", "NOC"};

bool validate_domain(std::string_view domainname);
const domainnodes_rec* validate_node(const Node& node);
bool validate_domainservices(const Node& node, std::string_view servicename);
bool validate_addresspools(std::string_view poolname, std::string_view protocoltype);
bool validate_ipaddresspools(std::string_view poolname, std::string_view protocoltype);

// No block defines SNMP communities, so none is ever found.
bool validate_domainsnmpcommunity(std::string_view name);

bool validate_listvalues(std::string_view listname);
bool validate_listelements(std::string_view listname, std::string_view element);
bool validate_systemlist(std::string_view listname);
bool systemlist_varfound(std::string_view listname, std::string_view variablename);

// Whether the system list exists and each of the names is one of its variables.
bool validate_systemlistentries(std::string_view listname, std::span<const std::string> names);

// The first looks for a service type (VPN, DIA …) that has been defined, the second for its SERVICENAME.
bool validate_servicename(std::string_view servicetype);
bool validate_servicedispname(std::string_view servicename);

bool validate_servicetype(std::string_view servicetype, std::string_view hosttype);
bool validate_hosttype(std::string_view hosttype);
bool validate_servicetypevar(std::string_view servicetype, std::string_view variablename);

bool validate_pooltype(std::string_view servicetype, std::string_view hosttype, std::string_view poolowner);
bool validate_poolclass(std::string_view classname);

// True for a NEW entry: none has its service type, communication type and host type yet.
bool validate_pooltypemapentry(const pooltypemap_rec& entry);

// The sub-pool variables of pool types.
bool validate_communitypoolvar(std::string_view hosttype, std::string_view variablename);
bool validate_anycommunitypoolvar(std::string_view variablename);

}  // namespace vek
