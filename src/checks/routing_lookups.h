// Questions about the routing protocols of a node type.
#pragma once

#include <string_view>

#include "model/common.h"

namespace vek {

struct domainprotocols_rec;

// True when the node type ALREADY runs the protocol under that autonomous system. Otherwise it is appended.
bool validate_protocols(domainprotocols_rec protocol);

bool validate_domainbgppeer(const Node& node, std::string_view peername);

// The sequence number of the node type's next area: one more than its highest.
int validate_domainnodeareas(const Node& node, std::string_view routingprotocol, std::string_view routedprotocol);

}  // namespace vek
