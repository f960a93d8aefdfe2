#pragma once

#include <string>
#include <unordered_set>

#include "core/tokenizer.h"
#include "model/qos.h"

namespace vek {

// Reads the policy's next class, and adds its name to those of the earlier ones. The rules written in it are named
// by `policy_number`, which counts the policies of the whole run.
//
//     = ( NAME = voice, BANDWIDTH = 30, MATCHRULE = ( … ), MARKRULENAME = expedited )
void extract_QOSPolicy_class(Input& file, qospolicydesclist_rec& policy, int policy_number,
                             std::unordered_set<std::string>& class_names);

}  // namespace vek
