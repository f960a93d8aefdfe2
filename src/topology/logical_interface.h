#pragma once

#include "core/tokenizer.h"

namespace vek {

// LOGICALINTERFACE domain.nodetype BEGIN  LOOPBACK # 0 . IPADDRESS = ( … )  TUNNEL # N . VALIDATION = …  …  END
void parse_logint(Input& file);

}  // namespace vek
