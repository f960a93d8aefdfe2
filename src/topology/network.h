#pragma once

#include "core/tokenizer.h"

namespace vek {

// NETWORK name BEGIN  ORGANIZATION = "…"  ADDRESS = "…"  …  END
void parse_network(Input& file);

// NETWORKVARS BEGIN  VARIABLE = ( … )  …  END
void parse_networkvars(Input& file);

}  // namespace vek
