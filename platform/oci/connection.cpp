/*
 * Opens an SQLite database, compiles and runs SQL on it, and turns error results into Error with
 * SQLite's own text. begin() and commit() keep begun_ in step with the host's transaction; run()
 * compares it with SQLite's autocommit state and refuses to work when SQLite has ended that
 * transaction by itself. Only rollback() gets out of that state.
 */
#include "connection.h"

#include <new>

#include "oci_host.h"

namespace oci {
namespace {

constexpr int lock_wait_ms = 60'000;

}  // namespace

Connection::Connection(const std::string& file, IfMissing if_missing) {
    const int create = if_missing == IfMissing::create ? SQLITE_OPEN_CREATE : 0;
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | create,
                                       /*zVfs=*/nullptr);
    // Owned before the check, because SQLite usually supplies a handle even when opening fails,
    // and it has to be closed.
    database_.reset(opened);
    check(result);

    // Opening reads nothing, so a file that is no database shows only now. One that is locked is a database.
    const int probe = sqlite3_exec(opened, "PRAGMA schema_version", nullptr, nullptr, nullptr);
    if (probe != SQLITE_BUSY) check(probe);
    // Set after the probe, so that a locked file does not hold up opening.
    sqlite3_busy_timeout(opened, lock_wait_ms);
}

Compiled Connection::compile(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(database_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
    if (statement == nullptr) throw Error("the statement is empty");
    return Compiled{statement};
}

void Connection::run(const std::string& script) {
    require_intact_transaction();
    check(sqlite3_exec(database_.get(), script.c_str(), nullptr, nullptr, nullptr));
}

void Connection::copy_from(const Connection& original) {
    sqlite3_backup* copy = sqlite3_backup_init(database_.get(), "main", original.database_.get(), "main");
    if (copy == nullptr) throw Error(sqlite3_errmsg(database_.get()));
    const int result = sqlite3_backup_step(copy, /*nPage=*/-1);
    sqlite3_backup_finish(copy);
    if (result != SQLITE_DONE) throw Error(sqlite3_errstr(result));
}

void Connection::begin() {
    // Taking the write lock at once makes a second writer wait here rather than fail at its first
    // write.
    run("BEGIN IMMEDIATE");
    begun_ = true;
}

void Connection::commit() {
    run("COMMIT");
    begun_ = false;
}

void Connection::rollback() {
    begun_ = false;
    // With no transaction open, ROLLBACK would itself be an error.
    if (sqlite3_get_autocommit(database_.get()) == 0) run("ROLLBACK");
}

void Connection::require_intact_transaction() const {
    if (begun_ && sqlite3_get_autocommit(database_.get()) != 0) {
        throw Error("the transaction was rolled back by an earlier failure");
    }
}

void Connection::check(int result) const {
    if (result != SQLITE_OK) throw Error(sqlite3_errmsg(database_.get()));
}

bool step(sqlite3_stmt* statement) {
    if (sqlite3_step(statement) == SQLITE_ROW) return true;
    // The reset repeats the error of a failed step and readies the statement for another run.
    if (sqlite3_reset(statement) != SQLITE_OK) throw Error(sqlite3_errmsg(sqlite3_db_handle(statement)));
    return false;
}

std::string_view column_text(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // For a value that is not NULL, a null pointer means that memory ran out.
    if (text == nullptr) throw std::bad_alloc();
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

}  // namespace oci
