// The number that follows an item's keyword:  # number
#pragma once

#include <string>

#include "core/reader.h"

namespace vek {

inline constexpr Wording hash_expected = "ERROR: Keyword '#' expected: %s @%d\n";

struct ItemNumber {
    int value;
    std::string text;  // as written, leading zeros and all
};

// Abandons the block on a token other than '#', and with `not_number` on one that is no number or does not fit
// in 32 bits.
ItemNumber read_number(Reader& in, Wording not_number);

}  // namespace vek
