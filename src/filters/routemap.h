#pragma once

#include "core/tokenizer.h"

namespace vek {

// ROUTEMAP domain . nodetype BEGIN
//     DESCRIPTION = ( … )  TYPE # n = ( … )  MATCH # n = ( … )  SET # n = ( … )  …
// END
void parse_routemap(Input& file);

}  // namespace vek
