// An open SQLite database. Failures throw Error.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

namespace oci {

struct Release {
    void operator()(sqlite3* database) const { sqlite3_close_v2(database); }
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};

using Compiled = std::unique_ptr<sqlite3_stmt, Release>;

class Connection {
public:
    enum class IfMissing { fail, create };

    Connection(const std::string& file, IfMissing if_missing);

    Compiled compile(std::string_view sql);
    void run(const std::string& script);
    void copy_from(const Connection& original);

    void begin();
    void commit();
    void rollback();

    // After some failures, a full disk for one, SQLite rolls back by itself. A statement that followed would
    // commit on its own, so none may run until the host has ended the transaction.
    void require_intact_transaction() const;

private:
    void check(int result) const;

    std::unique_ptr<sqlite3, Release> database_;
    bool begun_ = false;
};

// Runs a statement up to its next row. Returns false when there is none, and the statement can then run again.
bool step(sqlite3_stmt* statement);

// A column of the current row that is not NULL, valid until the next step.
std::string_view column_text(sqlite3_stmt* statement, int column);

}  // namespace oci
