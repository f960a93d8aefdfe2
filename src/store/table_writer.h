// Replaces the network's rows of one table by the records of a list, or prints the statements that would.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "core/format.h"
#include "model/table.h"
#include "store/columns.h"

namespace vek {

class TableWriter;

// What is special about writing one table.
struct WriterQuirks {
    std::string_view word;  // in the script's comment line, if not the table's name in small letters
    Format<std::string, int> deletion = "DELETE %s WHERE networkid=%d";
    const TableWriter* then = nullptr;  // a table that is written next, and only when this one succeeded
};

class TableWriter {
public:
    template <class Row, std::size_t Size>
    TableWriter(const Table<Row, Size>& table, const auto& records, const WriterQuirks& quirks = {})
        : layout_{table.layout()}, quirks_{quirks}, visit_rows_{[&table, &records](const RowVisitor& visit) {
              for (const auto& record : records) {
                  for_each_row(table, record, [&](const Row& row) { visit(values_of(table, row)); });
              }
          }} {}

    const TableLayout& layout() const { return layout_; }
    const TableWriter* then() const { return quirks_.then; }

    // False at the first statement that the database rejects. The script is used only when `createfile` is set.
    bool operator()(std::FILE* script) const;

private:
    bool execute() const;
    void print(std::FILE* script) const;

    TableLayout layout_;
    WriterQuirks quirks_;
    std::function<void(const RowVisitor&)> visit_rows_;
};

// Gives a network that has no PROJECT row its first.
bool print_project(std::FILE* script);

}  // namespace vek
