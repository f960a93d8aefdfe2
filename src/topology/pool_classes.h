#pragma once

#include "core/tokenizer.h"

namespace vek {

// POOL-CLASS BEGIN  CLASS = ( NAME = name , DISPLAYNAME = name , DEFAULT = TRUE )  …  END
void parse_poolclass(Input& file);

}  // namespace vek
