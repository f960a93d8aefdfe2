// The items that fill an IP group. Each reader begins after the item's keyword.
#pragma once

#include <string>

#include "core/tokenizer.h"
#include "topology/ip_group.h"

namespace vek {

inline constexpr Wording over_limit = "ERROR: Token size exceed maximum limit : '%s' @ %d\n";

// The prefix of a connection type's host pool may be a variable.
enum class AddressOf { logical_interface, connection };

// IPADDRESS = ( ADDRESSTYPE = type [, ADDRESS = "…"] [, OFFSET = "…"] [, PREFIX = n] )
IpAddress extract_ipaddress(Input& file, AddressOf user);

// DEPENDENCY = ( NAME = variable, MINVALUE = n, MAXVALUE = n )
void extract_dependency(Input& file, IpGroup& group);

// SELECTIONMETHOD = ( KEY = value, … )
void extract_selmethod(Input& file, IpGroup& group);

// INSTANCEID = ( variable, … )
// The variables are filed at once, under this name and sequence.
void extract_instances(Input& file, IpGroup& group, const std::string& filed_under, int sequence);

}  // namespace vek
