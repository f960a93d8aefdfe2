#pragma once

#include "core/tokenizer.h"

namespace vek {

// How many policies have been defined in this run. The rules written in a policy carry it in their names.
extern int policynumber;

// QOSPOLICY domain . nodetype M|O BEGIN  DESCRIPTION = ( … )  ACCESSLIST = ( … )  CLASS # 1 = ( … )  …  END
void parse_qospolicy(Input& file);

// Whether every policy that a customer type names is defined, on any node type. Emits the first that is not.
bool validate_custpolicies();

}  // namespace vek
