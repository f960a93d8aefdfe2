// The items that say which node types a connection type joins, and over what. Each reader begins after the item's
// keyword.
#pragma once

#include <string>
#include <unordered_set>

#include "core/tokenizer.h"
#include "model/common.h"
#include "model/connections.h"

namespace vek {

// MEMBER = ( NODE = domain.nodetype, MINCONN = n, MAXCONN = n, … )
// The connection type counts as it stands so far. `members` are its members, and gain this one.
void extract_members(Input& file, const domainconntypes_rec& connection, std::unordered_set<Node>& members);

// INTERFACETYPES = ( TYPE = type, ENCAPSULATION = encapsulation, … )
void extract_interfaces(Input& file, int connectionno);

// APS = ( MEMBER = domain.nodetype, MODE = WORKING )
void extract_APS(Input& file, int connectionno);

}  // namespace vek
