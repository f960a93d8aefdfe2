/*
 * Runs one SQLite statement on buffers that belong to the caller. prepare rewords and keeps the
 * text, bind and define note buffers by position, execute compiles the text once, reads the binds
 * and takes the first step, and fetch moves rows into the defines. cursor_ ties execute and fetch
 * together: it tells whether the current row has been handed out, and it is closed before a step,
 * so a failing step leaves nothing to fetch.
 */
#include "statement.h"

#include <charconv>
#include <cstring>
#include <utility>

#include "dialect.h"
#include "oci_host.h"

namespace oci {
namespace {

constexpr std::uint32_t max_position = 1000;

// Growing at the end leaves the existing elements of a deque where they are, and naming a position
// again assigns to its element, so handles given out earlier stay good. Position 3 in an empty
// deque also makes 1 and 2, with type 0.
template <typename Buffer>
Buffer& place(std::deque<Buffer>& buffers, std::uint32_t position, const Buffer& buffer) {
    if (position == 0 || position > max_position) throw Error("the position is out of range");
    if (buffer.value == nullptr && buffer.size != 0) throw Error("the buffer is missing");
    if (buffer.type == SQLT_INT && buffer.size != sizeof(std::int32_t)) throw Error("a number takes 4 bytes");
    if (buffers.size() < position) buffers.resize(position);
    return buffers[position - 1] = buffer;
}

int bind_value(sqlite3_stmt* statement, int position, const OCIBind& bind, sqlite3_destructor_type lifetime) {
    if (bind.type == 0) throw Error("not all placeholders are bound");
    // Comes before the value is read, since a buffer of size 0 may have a null address.
    if (bind.size == 0 || (bind.indicator != nullptr && *bind.indicator == OCI_IND_NULL)) {
        return sqlite3_bind_null(statement, position);
    }
    if (bind.type == SQLT_INT) {
        return sqlite3_bind_int(statement, position, *static_cast<const std::int32_t*>(bind.value));
    }
    const auto* text = static_cast<const char*>(bind.value);
    // With size 4, the bytes abc and a zero give length 3, while abcd gives 4, which means that no
    // terminator was found. SQLT_CHR takes its size as the length.
    const std::size_t length = bind.type == SQLT_STR ? strnlen(text, bind.size) : bind.size;
    if (length == 0) return sqlite3_bind_null(statement, position);
    if (bind.type == SQLT_STR && length == bind.size) throw Error("a bound text lacks its terminating zero");
    return sqlite3_bind_text(statement, position, text, static_cast<int>(length), lifetime);
}

[[noreturn]] void refuse_column(sqlite3_stmt* statement, int column, const char* fault) {
    const char* name = sqlite3_column_name(statement, column);
    throw Error(std::string("fetched column ") + (name != nullptr ? name : "?") + ' ' + fault);
}

// A text counts only if all of it is the number: 42 passes, while 4.2 stops at the point and is
// refused. An integer beyond 32 bits falls through to the refusal too.
std::int32_t column_number(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
        const sqlite3_int64 number = sqlite3_column_int64(statement, column);
        if (std::in_range<std::int32_t>(number)) return static_cast<std::int32_t>(number);
    } else {
        const std::string_view text = column_text(statement, column);
        std::int32_t number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        if (error == std::errc{} && end == text.data() + text.size()) return number;
    }
    refuse_column(statement, column, "is not a 32-bit number");
}

void fill(const OCIDefine& define, sqlite3_stmt* statement, int column) {
    const bool is_null = sqlite3_column_type(statement, column) == SQLITE_NULL;
    if (define.indicator != nullptr) *define.indicator = is_null ? OCI_IND_NULL : OCI_IND_NOTNULL;
    if (is_null) {
        if (define.indicator == nullptr) refuse_column(statement, column, "is NULL");
    } else if (define.type == SQLT_INT) {
        *static_cast<std::int32_t*>(define.value) = column_number(statement, column);
    } else {
        const std::string_view text = column_text(statement, column);
        if (text.size() >= define.size) refuse_column(statement, column, "is too long for its buffer");
        auto* buffer = static_cast<char*>(define.value);
        buffer[text.copy(buffer, text.size())] = '\0';
    }
}

}  // namespace

void Statement::clear() noexcept {
    sql_.clear();
    compiled_.reset();
    cursor_ = Cursor::closed;
    binds_.clear();
    defines_.clear();
}

// Changes the text alone. execute goes on using a statement that is already compiled, so clear()
// must come before another text.
void Statement::prepare(std::string_view text) { sql_ = in_written_order(to_sqlite(text)); }

OCIBind& Statement::bind(std::uint32_t position, const OCIBind& buffer) {
    if (buffer.type != SQLT_INT && buffer.type != SQLT_STR && buffer.type != SQLT_CHR) {
        throw Error("a buffer of this type cannot be bound");
    }
    return place(binds_, position, buffer);
}

OCIDefine& Statement::define(std::uint32_t position, const OCIDefine& buffer) {
    if (buffer.type != SQLT_INT && buffer.type != SQLT_STR) throw Error("a buffer of this type cannot be defined");
    return place(defines_, position, buffer);
}

int Statement::execute(Connection& connection, std::uint32_t iterations) {
    connection.require_intact_transaction();
    // SQLite takes no new values for a query that is still being stepped through. Closing the
    // cursor at once also makes fetch refuse if anything below throws.
    if (std::exchange(cursor_, Cursor::closed) != Cursor::closed) sqlite3_reset(compiled_.get());
    if (!compiled_) compiled_ = connection.compile(sql_);

    const int columns = sqlite3_column_count(compiled_.get());
    if (iterations > 1 || (iterations == 0 && columns == 0)) throw Error("wrong number of iterations");
    if (std::cmp_greater(defines_.size(), columns)) throw Error("a defined position is not in the select list");
    if (columns == 0) {
        // The one step ends before the caller gets control back, so SQLite may read the buffers in
        // place.
        read_binds(SQLITE_STATIC);
        step(compiled_.get());
        return OCI_SUCCESS;
    }

    // A query goes on using its values while the caller fetches, and may reuse the buffers: it needs copies.
    read_binds(SQLITE_TRANSIENT);
    cursor_ = step(compiled_.get()) ? Cursor::on_unfetched_row : Cursor::at_end;
    return iterations == 0 ? OCI_SUCCESS : fetch();
}

int Statement::fetch() {
    if (cursor_ == Cursor::closed) throw Error("there is no executed query to fetch from");
    if (cursor_ == Cursor::on_fetched_row) {
        cursor_ = Cursor::closed;  // where a failing step leaves it
        cursor_ = step(compiled_.get()) ? Cursor::on_unfetched_row : Cursor::at_end;
    }
    if (cursor_ == Cursor::at_end) return OCI_NO_DATA;
    // Set before the buffers are filled: a row whose value is refused counts as fetched, and the
    // next call goes on to the row after it.
    cursor_ = Cursor::on_fetched_row;
    fill_defines();
    return OCI_SUCCESS;
}

void Statement::read_binds(sqlite3_destructor_type lifetime) {
    // Catches positions missing at the end; gaps before them are found in bind_value by their type
    // 0. A bind beyond the last placeholder is refused by SQLite itself.
    if (std::cmp_less(binds_.size(), sqlite3_bind_parameter_count(compiled_.get()))) {
        throw Error("not all placeholders are bound");
    }
    int position = 0;
    for (const OCIBind& buffer : binds_) {
        const int result = bind_value(compiled_.get(), ++position, buffer, lifetime);
        if (result != SQLITE_OK) throw Error(sqlite3_errstr(result));
    }
}

void Statement::fill_defines() {
    int column = 0;
    for (const OCIDefine& buffer : defines_) {
        // A gap still uses up its column, so position 3 alone reads column index 2.
        if (buffer.type != 0) fill(buffer, compiled_.get(), column);
        ++column;
    }
}

}  // namespace oci
