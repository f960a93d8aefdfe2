#pragma once

#include "core/tokenizer.h"

namespace vek {

// ADDRESSPOOL NETWORK-ADDR-POOL BEGIN  name = ( STARTADDR = "…" , ENDADDR = "…" , PROTOCOL = IP )  …  END
void parse_addresspools(Input& file);

}  // namespace vek
