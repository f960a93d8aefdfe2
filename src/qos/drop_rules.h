#pragma once

#include <string>

#include "core/tokenizer.h"
#include "model/qos.h"

namespace vek {

// QOSDROPRULES domain . nodetype BEGIN  DESCRIPTION = ( … )  DROPSUBRULE # 1 = ( … )  …  END
void parse_qosdroprules(Input& file);

// Appends the rule without sub-rules that a DROPTYPE stands for. A name in use abandons the block.
dropruledesclist_rec& setdroptype(RuleHead head, std::string droptype);

}  // namespace vek
