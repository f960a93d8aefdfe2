#pragma once

#include "core/tokenizer.h"

namespace vek {

// LOGICAL-PATH name BEGIN  TYPE = TUNNEL  …  MEMBER = ( … )  MEMBERFILTER = ( … )  …  END
void parse_logicalconnection(Input& file);

}  // namespace vek
