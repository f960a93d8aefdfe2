#pragma once

#include "core/tokenizer.h"

namespace vek {

// SERVICE-TYPE type BEGIN  SERVICENAME = name  HOSTTYPE = "a, b"  VARIABLE = ( … )  …  END
void parse_servicetypes(Input& file);

}  // namespace vek
