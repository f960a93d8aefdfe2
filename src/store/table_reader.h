// Reads the network's rows of one table, in the order in which they were written.
#pragma once

#include <cstddef>
#include <deque>
#include <span>
#include <string_view>
#include <utility>

#include "model/table.h"
#include "store/columns.h"

namespace vek {

// What a NULL in one column reads as.
struct Fallback {
    ColumnNames column;
    Value value;
};

// For a table of entries: the table of their records, and the columns, named alike in both, that tie an entry to
// its record. Only the entries of a stored record are selected, so that nothing in another can fail the read.
struct Owners {
    std::string_view table;
    ColumnNames key;
};

// What is special about reading one table. Otherwise a NULL text reads as empty, any other text as it stands, and
// a NULL number fails the read.
struct ReaderQuirks {
    ColumnNames mapped;     // texts in which "IS NULL" reads as empty too
    ColumnNames converted;  // numbers that are fetched as text, and read as the number it begins with
    ColumnNames zero_if_null;
    Fallback fallback;
    ColumnNames order_by;         // one column; rows that tie keep their order
    std::string_view fetch_line;  // the table line of a failed fetch, if it differs
    bool explains_fetch = false;  // the database's report follows that line
    Owners owners;
};

// The part of a reader that does not depend on the type of its rows.
struct Query {
    std::string_view table_line;  // opens the report of a failure
    ReaderQuirks quirks;
    ColumnSet mapped, converted, zero_if_null, with_fallback, order_by, owner_key;

    // False after a failure, which is reported and sets g_loaderror. Some rows may have been visited by then.
    bool run(const TableLayout& table, const RowVisitor& visit) const;
};

template <class Row, std::size_t Size>
class TableReader {
public:
    consteval TableReader(const Table<Row, Size>& table, std::string_view table_line,
                          const ReaderQuirks& quirks = {})
        : table_{table},
          query_{.table_line = table_line,
                 .quirks = quirks,
                 .mapped = {table, quirks.mapped},
                 .converted = {table, quirks.converted},
                 .zero_if_null = {table, quirks.zero_if_null},
                 .with_fallback = {table, quirks.fallback.column},
                 .order_by = {table, quirks.order_by},
                 .owner_key = {table, quirks.owners.key}} {}

    constexpr const Table<Row, Size>& table() const { return table_; }
    constexpr ColumnSet mapped() const { return query_.mapped; }

    // Hands over each row as it is fetched. False after a failure, which has been reported.
    bool for_each(auto&& take) const {
        return query_.run(table_.layout(), [&](std::span<const Value> values) {
            Row row;
            for (std::size_t i = 0; i < Size; ++i) table_.columns[i].set(row, values[i]);
            take(std::move(row));
        });
    }

    bool operator()(std::deque<Row>& records) const {
        return for_each([&](Row&& row) { records.push_back(std::move(row)); });
    }

private:
    const Table<Row, Size>& table_;
    Query query_;
};

}  // namespace vek
