#pragma once

#include "core/tokenizer.h"

namespace vek {

// CONNECTIONTYPE name BEGIN  TYPE = …  MEMBER = ( … )  VARIABLE = ( … )  IPADDRESS = ( … )  …  END
void parse_connectiontypes(Input& file);

}  // namespace vek
