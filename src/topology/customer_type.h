#pragma once

#include "core/tokenizer.h"

namespace vek {

// CUSTOMER-TYPE name [site type] BEGIN  SERVICETYPE = …  CONNECTIONTYPE = ( … )  …  END
void parse_customertype(Input& file);

}  // namespace vek
