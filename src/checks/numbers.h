// Values that must come to a number:
//
//     1500          <VAR(rate)>          EVALEXP(<VAR(rate)>/8)          LOOKUP(<VAR(class)>)
#pragma once

#include <string_view>

#include "core/messages.h"
#include "model/common.h"

namespace vek {

// Any of the four forms, or the empty text. What is wrong within an EVALEXP is emitted at once, ahead of the
// general refusal that the caller raises.
Verdict validate_numberfunction(const Node& node, const Contexts& contexts, std::string_view value);

}  // namespace vek
