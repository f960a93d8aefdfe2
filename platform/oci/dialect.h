// Rewords the statements of the call interface for SQLite.
#pragma once

#include <string>
#include <string_view>

namespace oci {

// Replaces what SQLite lacks: DELETE without FROM, NVL, SYSDATE, and the empty text that is NULL.
std::string to_sqlite(std::string_view sql);

// Makes a query on one table give its rows, or the ties of its ORDER BY, in the order in which they were written.
// Any other statement stays as it is.
std::string in_written_order(std::string sql);

}  // namespace oci
