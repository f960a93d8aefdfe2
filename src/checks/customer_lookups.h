// Questions about customer types and the connections that they ask for.
#pragma once

#include <string_view>

#include "core/messages.h"
#include "model/common.h"

namespace vek {

struct custconninterfaces_rec;
struct poolclassmap_rec;

bool validate_customertypes(std::string_view conntypename);
bool validate_customernode(std::string_view servicetype, std::string_view conntypename, std::string_view nodetype);
bool validate_custvars(std::string_view servicetype, std::string_view conntypename, std::string_view variablename);

// Whether a record equals this one in everything but its remote domain and node type.
bool validate_customerinterfaces(const custconninterfaces_rec& entry);

// True for a mapping that clashes with NONE. Two of one customer type, host type and NAT type clash when they have
// the same role type or either enrols for all.
bool validate_poolclassmap(const poolclassmap_rec& mapping);

struct ConnectionVerdict : Verdict {
    int connectionno = 0;  // also when only the instance is refused
};

// The connection type must exist, and the instance be within the node type's maximum if the node type exists.
ConnectionVerdict validate_nodeconninst(const Node& node, std::string_view connectionname, int nodeinstance);

// Whether a customer's CONNECTION entry fits its connection type, of which the entry's own node, as far as it is
// named, must be a member. An unknown connection type, interface type or encapsulation is also emitted, without
// failing the run.
bool validate_nodeconnections(const Node& node, const custconninterfaces_rec& entry);

}  // namespace vek
