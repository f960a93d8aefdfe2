#pragma once

#include "core/tokenizer.h"

namespace vek {

// POOL-TYPE BEGIN  TYPE = ( … )  POOLTYPEMAP = ( … )  SUBPOOLS = "a, b"  …  END
void parse_pooltypes(Input& file);

}  // namespace vek
