// The value tables that blocks of several sections use.
#pragma once

#include "core/value_table.h"

namespace vek {

inline constexpr ValueTable Boolean{"TRUE", "FALSE"};
inline constexpr ValueTable Direction{"in", "out"};

}  // namespace vek
