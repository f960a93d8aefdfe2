// What may stand between the parentheses of address, interface and context functions: words joined by dots.
#pragma once

#include <string_view>

#include "checks/connection_list.h"
#include "core/messages.h"
#include "model/common.h"

namespace vek {

// An address function. Without arguments it means the addresses of the connections, so there must be some.
Verdict validate_ip(const Node& node, std::string_view arguments, std::string_view function,
                    const ConnectionList& connections);

// An interface function.
Verdict validate_int(const Node& node, std::string_view arguments);

struct ParameterVerdict : Verdict {
    int connectionno = 0;  // of the connection type that BYCONN, IFCONN or IFNOTCONN names
};

// A context function.
ParameterVerdict validate_parameters(const Node& node, std::string_view parameters, std::string_view function,
                                     const ConnectionList& connections);

}  // namespace vek
