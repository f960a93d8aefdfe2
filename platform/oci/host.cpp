/*
 * Gives the host a session and a large object without showing the structs behind them, which are
 * complete here through handles.h. Session passes its work on to the one context it owns: SQL to
 * the connection, fault plans and counts to the environment. execute rewords its script with
 * to_sqlite, whereas query compiles the text as it stands.
 */
#include <utility>

#include "dialect.h"
#include "handles.h"
#include "oci_host.h"

namespace oci {

Lob::Lob(std::string text)
    : object_(std::make_unique<OCILobLocator>(OCILobLocator{std::move(text)})), locator_(object_.get()) {}

// Defined here because unique_ptr needs the complete OCILobLocator to delete it.
Lob::~Lob() = default;

const std::string& Lob::text() const { return object_->text; }

Session::Session(const std::string& file) : context_(std::make_unique<OCIExtProcContext>(file)) {}

Session::~Session() = default;

void Session::begin() { context_->connection.begin(); }

void Session::commit() { context_->connection.commit(); }

void Session::rollback() { context_->connection.rollback(); }

void Session::execute(std::string_view script) { context_->connection.run(to_sqlite(script)); }

std::vector<Row> Session::query(std::string_view sql) {
    const Compiled statement = context_->connection.compile(sql);
    std::vector<Row> rows;
    while (step(statement.get())) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement.get()); ++column) {
            auto& value = row.emplace_back();
            // A NULL stays an empty optional, which keeps it apart from a text of length zero.
            if (sqlite3_column_type(statement.get(), column) != SQLITE_NULL) {
                value = column_text(statement.get(), column);
            }
        }
    }
    return rows;
}

void Session::copy_from(const Session& original) { context_->connection.copy_from(original.context_->connection); }

void Session::fail(Call kind, std::size_t nth, int status) { context_->env.faults.plan(kind, nth, status); }

std::size_t Session::calls(Call kind) const { return context_->env.faults.calls(kind); }

std::size_t Session::open_handles() const { return context_->env.allocated.size(); }

}  // namespace oci
