#pragma once

#include "core/tokenizer.h"

namespace vek {

// MAP-CLASS domain . nodetype BEGIN  DESCRIPTION = ( … )  ATTRIBUTES = ( … )  …  END
void parse_domainmapclass(Input& file);

}  // namespace vek
