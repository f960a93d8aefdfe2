// A list of variable names, which may be empty and may end in a comma:
//
//     = ( name , name , … )
#pragma once

#include <functional>
#include <string>

#include "core/format.h"
#include "core/tokenizer.h"

namespace vek {

// How one item words the faults of its list. Each is about the token just read, and abandons the block.
struct NameListSyntax {
    Wording no_equals;
    Wording no_open;
    Wording not_name;
    Wording too_long;  // more than `longest_name`
    Wording no_separator;
};

// Hands each name to `take` before the next token is read.
void read_names(Input& file, const NameListSyntax& syntax, const std::function<void(const std::string&)>& take);

}  // namespace vek
