#pragma once

#include "core/format.h"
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

// In the blocks that hold nothing but variables, any plain word opens a definition as VARIABLE does.
inline bool opens_definition(const Token& item) { return item.id == TokenId::subblock || item.id == TokenId::word; }

// Reports a mode that is not in `VariableTypes`, and then a type that is not in `DomainVarTypes`.
void check_mode_and_type(const Variable& variable, Wording unknown_mode, Wording unknown_type);

}  // namespace vek
