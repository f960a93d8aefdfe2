// Prints docs/tables.md from the tables that the library declares.
#include <vek/vekload.h>

#include <cctype>
#include <cstddef>
#include <iostream>
#include <set>
#include <span>
#include <string>
#include <string_view>

namespace {

// Printed as it stands. Its words number, text and date must match what name_of returns, and its
// last blank line separates the list of links from the bullets.
constexpr std::string_view introduction = R"(# The stored tables

<!-- Generated from the declarations in src/model by: cmake --build build --target update_tables_page -->

The tables stand here in the order in which a load writes them, and their columns in stored order. The
[language reference](language/README.md) says which block fills which table.

- Every table begins with `networkid`, the number that NETWORKS gives the network, and has an index on it. There are
  no keys: equal rows are legal, and `ORDER BY rowid` gives a network's rows in the order in which they were written.
- A *number* is a signed 32-bit integer. A *date* is a text such as `2025-01-31 23:59:59`, in UTC.
- The width of a *text* is the most bytes that it holds; a description may be allowed fewer. An empty text is stored
  as NULL. The two texts of width 301 are stored with a blank after their value.
- A load replaces the network's rows in every table but PROJECT, where it only adds a first row if there is none.

)";

// Any kind other than a number or a text is shown as a date, so a new kind needs a case here.
std::string_view name_of(VEK_kind kind) {
    return kind == VEK_NUMBER ? "number" : kind == VEK_TEXT ? "text" : "date";
}

void print_contents(std::span<const VEK_table> tables) {
    // The set sorts the names, so the links are alphabetical while the tables below keep the
    // library's order.
    std::set<std::string_view> names;
    for (const VEK_table& table : tables) names.insert(table.name);
    for (const std::string_view name : names) {
        std::string anchor{name};
        // Page renderers commonly make heading anchors in lower case, so PROJECT has to link to
        // #project.
        for (char& c : anchor) c = static_cast<char>(std::tolower(c));
        std::cout << '[' << name << "](#" << anchor << ")\n";
    }
}

void print_table(const VEK_table& table) {
    std::cout << "\n## " << table.name << "\n\n| column | kind | width |\n|---|---|--:|\n";
    for (const VEK_column& column : std::span{table.columns, table.column_count}) {
        std::cout << "| `" << column.name << "` | " << name_of(column.kind) << " | ";
        // A width of 0 leaves the cell blank.
        if (column.width != 0) std::cout << column.width << ' ';
        std::cout << "|\n";
    }
}

}  // namespace

int main() {
    std::size_t count = 0;
    const VEK_table* first = VEK_tables(&count);
    const std::span tables{first, count};

    std::cout << introduction;
    print_contents(tables);
    for (const VEK_table& table : tables) print_table(table);
    // The flush comes before the status is decided, so that a failed write is noticed. An empty
    // list of tables also gives 1, which lets a build stop instead of keeping an empty page.
    return !tables.empty() && std::cout.flush() ? 0 : 1;
}
