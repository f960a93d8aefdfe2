/*
 * Rebuilds the rows of a filled database in an empty one with nothing but SQLite calls, and counts
 * stored rows. Both jobs walk the tables that VEK_tables lists. The rebuild first reads each table
 * into memory as cells plus the INSERT text that fits them, and then hands cost_of a lambda that
 * opens the target, inserts everything and commits. Opening, preparing and closing the target are
 * therefore part of the cost, while reading the source is not.
 */
#include "floor.h"

#include <sqlite3.h>
#include <vek/vekload.h>

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace vek::bench {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Opened as platform/oci opens it, and like there with SQLite's default settings.
class Database {
public:
    explicit Database(const std::filesystem::path& file) {
        sqlite3* opened = nullptr;
        const int result =
            sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
        // SQLite can hand out a handle even when opening fails. It is stored before the check, so
        // that check can read its message and the member closes it when the constructor throws.
        handle_.reset(opened);
        check(result);
    }

    Statement prepare(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        check(sqlite3_prepare_v2(handle_.get(), sql.c_str(), -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    // False, and the statement can run again, when there is no further row.
    bool step(const Statement& statement) {
        if (sqlite3_step(statement.get()) == SQLITE_ROW) return true;
        // After a failed step, sqlite3_reset returns that step's error, so this one call rewinds a
        // finished statement and its check throws for a failed one.
        check(sqlite3_reset(statement.get()));
        return false;
    }

    void run(const std::string& sql) { step(prepare(sql)); }

private:
    void check(int result) const {
        if (result != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(handle_.get()));
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> handle_{nullptr, sqlite3_close};
};

using Cell = std::variant<std::monostate, int, std::string>;

struct Rows {
    std::string insert;
    int width = 0;
    std::vector<Cell> cells;  // row after row
};

std::span<const VEK_table> tables() {
    std::size_t count = 0;
    const VEK_table* first = VEK_tables(&count);
    return {first, count};
}

Cell cell_of(sqlite3_stmt* query, int column) {
    switch (sqlite3_column_type(query, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return sqlite3_column_int(query, column);
    // The text is copied into the cell, because SQLite's pointer lasts only until the next step.
    default: return reinterpret_cast<const char*>(sqlite3_column_text(query, column));
    }
}

Rows read_rows(Database& database, const std::string& table) {
    const Statement query = database.prepare("SELECT * FROM " + table + " ORDER BY rowid");
    // Three columns give "VALUES (?,?,?)": the first mark is in the text already, so the loop
    // below starts at 1.
    Rows rows{.insert = "INSERT INTO " + table + " VALUES (?", .width = sqlite3_column_count(query.get())};
    for (int column = 1; column < rows.width; ++column) rows.insert += ",?";
    rows.insert += ')';
    while (database.step(query)) {
        for (int column = 0; column < rows.width; ++column) rows.cells.push_back(cell_of(query.get(), column));
    }
    return rows;
}

void bind_cell(sqlite3_stmt* insert, int position, const Cell& cell) {
    if (const auto* text = std::get_if<std::string>(&cell)) {
        // SQLITE_STATIC makes SQLite keep the pointer without a copy, so the cell must stay in
        // place until the statement has run. The rows in insert_same_rows outlive the whole
        // transaction.
        sqlite3_bind_text(insert, position, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    } else if (const int* number = std::get_if<int>(&cell)) {
        sqlite3_bind_int(insert, position, *number);
    } else {
        sqlite3_bind_null(insert, position);
    }
}

void insert_rows(Database& database, const Rows& rows) {
    if (rows.cells.empty()) return;
    const Statement insert = database.prepare(rows.insert);
    for (auto cell = rows.cells.begin(); cell != rows.cells.end();) {
        // The inner loop moves the shared iterator on by one row, so the number of cells must be a
        // multiple of the width.
        for (int position = 1; position <= rows.width; ++position) bind_cell(insert.get(), position, *cell++);
        database.step(insert);
    }
}

}  // namespace

std::size_t count_rows(const std::filesystem::path& database) {
    Database counted{database};
    std::size_t rows = 0;
    for (const VEK_table& table : tables()) {
        const Statement count = counted.prepare(std::string{"SELECT count(*) FROM "} + table.name);
        while (counted.step(count)) rows += static_cast<std::size_t>(sqlite3_column_int64(count.get(), 0));
    }
    return rows;
}

Cost insert_same_rows(const std::filesystem::path& loaded, const std::filesystem::path& empty) {
    Database source{loaded};
    std::vector<Rows> contents;
    for (const VEK_table& table : tables()) contents.push_back(read_rows(source, table.name));

    return cost_of([&] {
        Database target{empty};
        target.run("BEGIN IMMEDIATE");
        for (const Rows& rows : contents) insert_rows(target, rows);
        target.run("COMMIT");
    });
}

}  // namespace vek::bench
