// Addresses whose octets may be expressions over variables:  10.DOMAINID.NODEID*4+1.0
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "checks/connection_list.h"
#include "core/messages.h"
#include "model/common.h"

namespace vek {

struct AddressVerdict : Verdict {
    // Octet by octet, and within one in byte order; a name used in two is listed twice. After a refusal, those
    // that were accepted before it.
    std::vector<std::string> variables;
};

// The address equation of an IP group. Its variables must be numbers, of the connections or of the node type.
AddressVerdict validate_ipaddress(const Node& node, const ConnectionList& connections, std::string_view address);

// The argument of EVALIP.
Verdict validate_ipaddr(const Node& node, std::string_view address, const ConnectionList& connections);

}  // namespace vek
