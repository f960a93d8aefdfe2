#pragma once

#include <cstdio>
#include <vector>

#include "model/table.h"

namespace vek {

// Replaces the network's rows in every table by the model, stopping at the first statement that fails. With
// `createfile` set, prints the statements on the script instead.
bool print_info(std::FILE* script);

// Every table, in the order of writing.
std::vector<TableLayout> table_layouts();

}  // namespace vek
