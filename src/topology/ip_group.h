// An IP group says how a logical interface or a connection type gets one of its addresses. IPADDRESS opens it, the
// items that follow fill it, and the next IPADDRESS or the block's END has it checked and stored.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "checks/owners.h"
#include "core/messages.h"
#include "core/value_table.h"

namespace vek {

inline constexpr ValueTable AddressTypes{"ADDRESS-FIXED",      "NETWORK-FIXED",     "UNNUMBERED",
                                         "ADDRESS-UNASSIGNED", "ADDRESS-HOST-POOL", "ADDRESS-CONNECTION-POOL"};
inline constexpr ValueTable ValidationTypes{"NETWORK-UNIQUE", "NODE-UNIQUE", "NONE"};

struct IpAddress {
    std::string type, address, offset, prefix = "0";

    bool is_fixed() const { return type == "ADDRESS-FIXED" || type == "NETWORK-FIXED"; }
    bool is_from_host_pool() const { return type == "ADDRESS-HOST-POOL"; }
    bool is_from_pool() const { return is_from_host_pool() || type == "ADDRESS-CONNECTION-POOL"; }
    bool is_assigned() const { return is_fixed() || is_from_pool(); }
};

struct SelectionMethod {
    std::string poolname, servicetype, hosttype, nattype, poolowner, poolownervar;
};

struct Dependency {
    std::string name;
    int minvalue = 0, maxvalue = 0;
};

// What the groups of a connection type hand on to one another. Those of a logical interface each start afresh.
struct AddressTerms {
    std::string validation, validationpool, addressowner;
    std::vector<Dependency> dependencies;
};

struct IpGroup {
    int sequence = 0;
    AddressTerms terms;
    Owner owner;  // whose variables the group may use
    IpAddress ip;
    SelectionMethod selection;
    std::vector<std::string> instance_variables;
    std::vector<std::string> equation_variables;  // found by `check_equation`
    int line = Line, selection_line = Line, instance_line = Line;
};

// The checks of a complete group. Each passes a group that it does not concern. Their order, the wording and
// whether a fault abandons the block are the caller's; the two verdicts carry the line of IPADDRESS.
Verdict check_equation(IpGroup& group);
Verdict check_variable_prefix(const IpGroup& group);
bool lacks_selection(const IpGroup& group);
bool validate_poolvar(const IpGroup& group);

// The first instance variable that the owner does not define.
std::optional<std::string> validate_instancevars(const IpGroup& group);

enum class EndPointType { loopback = 1, connection = 1, hsrp = 3, tunnel = 4 };

// The thing that is addressed.
struct EndPoint {
    EndPointType type;
    std::string name;
};

// Appends the ADDRESSASSIGN record alone. The address need not be the group's own, whose terms and pool it takes.
void assign_address(const EndPoint& point, int sequence, const IpAddress& ip, const IpGroup& group);

// Appends the address and the dependencies of a group, unless its type gets no address.
void store_ip_group(const EndPoint& point, const IpGroup& group);

}  // namespace vek
