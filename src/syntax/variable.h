#pragma once

#include "core/tokenizer.h"
#include "core/value_table.h"
#include "model/common.h"

namespace vek {

// The modes and the types of a variable. Each block decides whether to hold its variables to them.
inline constexpr ValueTable VariableTypes{"VARIABLE-UNASSIGNED", "FIXED-ASSIGNED", "DYNAMIC-ASSIGNED",
                                          "DERIVED-VAR"};
inline constexpr ValueTable DomainVarTypes{"NUMBER", "STRING",      "BOOLEAN",     "LIST",
                                           "RANGE",  "STATIC-LIST", "DYNAMIC-LIST"};

struct VariableDefinition : Variable {
    bool has_minvalue = false, has_maxvalue = false;
};

// Reads what follows the word that opens a definition:
//
//     VARIABLE = ( NAME = rate, MODE = FIXED-ASSIGNED, TYPE = NUMBER, VALUE = 64 )
VariableDefinition parse_variables(Input& file);

}  // namespace vek
