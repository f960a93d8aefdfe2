#pragma once

#include "core/tokenizer.h"

namespace vek {

// QOS-SERVICE-ENROLLVAR BEGIN  VARIABLE = ( … )  …  END
void parse_serviceenrollvar(Input& file);

}  // namespace vek
