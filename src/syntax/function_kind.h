// A value that must call a function of some kind: an address, an interface.
#pragma once

#include <string_view>

#include "checks/references.h"

namespace vek {

// The kind of function that a reference calls. An objection to the reference abandons the block; the kind wanted
// is for the caller to require, in its own words.
FunctionKind function_kind(const Node& node, const Contexts& contexts, std::string_view reference);

}  // namespace vek
