#pragma once

#include "core/tokenizer.h"
#include "qos/rule_block.h"

namespace vek {

// QOSMARKRULES domain . nodetype BEGIN  DESCRIPTION = ( … )  …  END
void parse_qosmarkrules(Input& file);

// Appends a rule that starts from `head`:  = ( NAME = voice, TYPE = "ip precedence", VALUE = "5" )
void extract_markrule_description(Input& file, const RuleHead& head, Placement placement);

}  // namespace vek
