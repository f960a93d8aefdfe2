#pragma once

#include "core/tokenizer.h"
#include "driver/header.h"

namespace vek {

enum class SectionEnd { end_of_file, next_header };

// Reads the blocks of one section. A block that is refused or abandoned is skipped, and reading goes on.
SectionEnd parse_blocks(Input& file, const Header& header);

}  // namespace vek
