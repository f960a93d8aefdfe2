// Lists written within one token:  "a, b ,c"
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/reader.h"

namespace vek {

// Hands each element to `take` as soon as it is split, and says whether the whole list was well formed. An element
// ends at white space, at a comma, or at a character that `belongs` refuses. It may be empty: "a,,b" has three
// and "a, " two, but "a," has one.
bool split_list(std::string_view text, bool (*belongs)(char), const std::function<void(std::string_view)>& take);

// The elements of a list of any characters. A malformed one abandons the block.
std::vector<std::string> extractlist(std::string_view text);

// The same, where an element longer than its keyword allows abandons the block too.
std::vector<std::string> limited_list(std::string_view text, const Reader& in, std::string_view keyword,
                                      Wording too_long);

}  // namespace vek
