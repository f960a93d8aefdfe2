#pragma once

#include "core/tokenizer.h"

namespace vek {

// NODES domain . nodetype BEGIN  VARIABLE = ( … )  …  END
void parse_nodes(Input& file);

}  // namespace vek
