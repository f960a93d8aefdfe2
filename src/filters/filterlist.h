#pragma once

#include <string_view>

#include "core/tokenizer.h"

namespace vek {

// ASNLIST domain . nodetype BEGIN  DESCRIPTION = ( … )  FORMAT = ( … )  …  END
//
// COMMUNITYLIST is written alike. The filter type is "ASN" or "COMMUNITY".
void parse_asncommlist(Input& file, std::string_view filtertype);

}  // namespace vek
