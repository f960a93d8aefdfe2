#pragma once

#include "core/tokenizer.h"
#include "qos/rule_block.h"

namespace vek {

// How many match rules have been generated for police rules in this run.
extern int policeuniquenumber;

// QOSPOLICERULES domain . nodetype BEGIN  DESCRIPTION = ( … )  …  END
void parse_qospolicerules(Input& file);

// Appends a rule that starts from `head`:
//
//     = ( NAME = cap, BITRATE = 8000, BURSTSIZE = 1500, CONFIRMACTION = transmit, EXCEEDACTION = drop )
void extract_policerule_description(Input& file, const RuleHead& head, Placement placement);

}  // namespace vek
