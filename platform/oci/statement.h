// A statement and the caller's buffers that it reads and fills. Failures throw Error.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "connection.h"
#include "oci.h"

// In both, a type of 0 marks a position that was left out.
struct OCIBind {
    const void* value = nullptr;
    std::size_t size = 0;
    std::uint16_t type = 0;
    const std::int16_t* indicator = nullptr;
};

struct OCIDefine {
    void* value = nullptr;
    std::size_t size = 0;
    std::uint16_t type = 0;
    std::int16_t* indicator = nullptr;
};

namespace oci {

class Statement {
public:
    // Forgets the text, the binds and the defines.
    void clear() noexcept;
    void prepare(std::string_view text);
    OCIBind& bind(std::uint32_t position, const OCIBind& buffer);
    OCIDefine& define(std::uint32_t position, const OCIDefine& buffer);

    // Both return OCI_SUCCESS, or OCI_NO_DATA when they were to fetch a row and there is none.
    int execute(Connection& connection, std::uint32_t iterations);
    int fetch();

private:
    enum class Cursor { closed, on_unfetched_row, on_fetched_row, at_end };

    void read_binds(sqlite3_destructor_type lifetime);
    void fill_defines();

    std::string sql_;
    Compiled compiled_;  // by the first execution, and kept for the later ones
    Cursor cursor_ = Cursor::closed;
    // Their elements are handed out as handles, so they must not move.
    std::deque<OCIBind> binds_;
    std::deque<OCIDefine> defines_;
};

}  // namespace oci
