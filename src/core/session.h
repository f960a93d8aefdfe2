// The database session: the caller's handles, the run's two statements, and the report of a failed call.
#pragma once

#include <oci.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "vek/vekload.h"

namespace vek {

// A database call has failed.
extern bool g_loaderror;

// A statement handle. Each call returns the database's status and reports nothing. Buffers given to `bind` and
// `define` must last until the statement has been executed or fetched.
class Statement {
public:
    int allocate();
    void free();

    int prepare(std::string_view text);
    int bind(std::uint32_t position, const int& number);
    int bind(std::uint32_t position, std::string_view text);
    int define(std::uint32_t position, int& number, std::int16_t* indicator = nullptr);
    int define(std::uint32_t position, std::span<char> text, std::int16_t* indicator = nullptr);
    int execute(std::uint32_t iterations);
    int fetch();

private:
    OCIStmt* handle_ = nullptr;
};

extern Statement stmthp, stmthp1;

// Borrows the calling session and allocates the statements. Returns 0, or the status that prevented it.
int open_session(OCIExtProcContext* context, OCILobLocator** messages);

// Frees the statements and forgets the caller's handles.
void close_session();

// Appends to the caller's LOB. A failed write goes unnoticed.
void write_to_caller(std::string_view text);

// Reports any status but success. `table` is "table" and a name while the writer works on one. Returns false, and
// sets g_loaderror, when the status is an error or an invalid handle.
bool checkerr(int status, std::string_view table = {});

constexpr bool succeeded(int status) { return status == OCI_SUCCESS || status == OCI_SUCCESS_WITH_INFO; }

// Reports like checkerr, but passes nothing short of success. A prepare or a bind needs that, or the handle may
// still hold the previous statement or row.
bool accepted(int status, std::string_view table = {});

// Ends the session of do_dbinitialization, if that is the one in use and a call on it has failed. This waits for
// the end of an exported function, since a partial writer needs the session for the tables after a failure.
void cleanup();

// The outcome of a query for one number.
struct NumberQuery {
    bool failed = false;       // and reported
    std::optional<int> value;  // of the first row, if there is one
};

NumberQuery query_number(std::string_view query, std::optional<std::string_view> parameter = std::nullopt,
                         std::string_view table = {});

}  // namespace vek
