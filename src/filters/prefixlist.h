#pragma once

#include "core/tokenizer.h"

namespace vek {

// PREFIXLIST domain . nodetype BEGIN  DESCRIPTION = ( … )  FORMAT = ( … )  …  END
void parse_prefixlist(Input& file);

}  // namespace vek
