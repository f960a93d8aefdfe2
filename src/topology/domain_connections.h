#pragma once

#include "core/tokenizer.h"

namespace vek {

// CONNECTIONS BEGIN  domain TO domain = ( SCOPE = scope , MIN = number , MAX = number )  …  END
void parse_connections(Input& file);

}  // namespace vek
