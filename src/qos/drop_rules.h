#pragma once

#include <string>
#include <string_view>

#include "core/tokenizer.h"
#include "model/qos.h"

namespace vek {

// QOSDROPRULES domain . nodetype BEGIN  DESCRIPTION = ( … )  DROPSUBRULE # 1 = ( … )  …  END
void parse_qosdroprules(Input& file);

// Appends the rule without sub-rules that a DROPTYPE stands for. A name in use abandons the block.
dropruledesclist_rec& setdroptype(RuleHead head, std::string droptype);

// Every drop rule has the sequence 1.
bool droprule_exists(const Node& node, std::string_view name, int sequence = 1);

}  // namespace vek
