// The floor: what SQLite alone needs to store a network's rows.
#pragma once

#include <cstddef>
#include <filesystem>

#include "process.h"

namespace vek::bench {

std::size_t count_rows(const std::filesystem::path& database);

// Inserts every row of `loaded` into `empty`, which has the same schema, with one prepared statement a table and
// in one transaction. The rows are in memory before the clock starts.
Cost insert_same_rows(const std::filesystem::path& loaded, const std::filesystem::path& empty);

}  // namespace vek::bench
