// Whether a node type has a QoS rule. Those that can be named have the sequence 1, as has every drop rule.
#pragma once

#include <string_view>

#include "model/common.h"

namespace vek {

bool matchrule_exists(const Node& node, std::string_view name, int sequence = 1);
bool markrule_exists(const Node& node, std::string_view name, int sequence = 1);
bool policerule_exists(const Node& node, std::string_view name, int sequence = 1);
bool shaperule_exists(const Node& node, std::string_view name, int sequence = 1);
bool droprule_exists(const Node& node, std::string_view name, int sequence = 1);

}  // namespace vek
