#pragma once

#include "core/tokenizer.h"

namespace vek {

// DOMAIN name BEGIN  VARIABLE = ( … )  …  END
void parse_domains(Input& file);

}  // namespace vek
