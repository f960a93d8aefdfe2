#pragma once

#include "core/tokenizer.h"
#include "qos/rule_block.h"

namespace vek {

// How many match rules have been generated for shape rules in this run.
extern int matchuniquenumber;

// QOSSHAPERULES domain . nodetype BEGIN  DESCRIPTION = ( … )  …  END
void parse_qosshaperules(Input& file);

// Appends a rule that starts from `head`:  = ( NAME = smooth, BITRATETYPE = peak, BITRATE = 512000 )
void extract_shaperule_description(Input& file, const RuleHead& head, Placement placement);

}  // namespace vek
