#pragma once

#include "core/tokenizer.h"

namespace vek {

// LISTDEFS BEGIN  LIST = ( NAME = name , ELEMENT = "a, b, c" )  …  END
void parse_listdefs(Input& file);

// SYSTEMLIST name BEGIN  LISTVARIABLE = ( NAME = name , VALUE = value )  …  END
void parse_systemlist(Input& file);

}  // namespace vek
