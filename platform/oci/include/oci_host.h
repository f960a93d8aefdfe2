// The host's side of the call interface: what a database server does around the call of an external procedure.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "oci.h"

namespace oci {

inline constexpr const char* default_database = "networks.db";

// A failure, in the database's own words.
class OCI_API Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A character large object.
class OCI_API Lob {
public:
    explicit Lob(std::string text = {});
    Lob(const Lob&) = delete;
    Lob& operator=(const Lob&) = delete;
    ~Lob();

    OCILobLocator** locator() { return &locator_; }
    const std::string& text() const;

private:
    std::unique_ptr<OCILobLocator> object_;
    OCILobLocator* locator_;
};

// The calls that a session counts and can be made to fail. `any` stands for all the others together.
enum class Call { any, get_environment, allocate, prepare, bind, define, execute, fetch, lob_write };

using Row = std::vector<std::optional<std::string>>;

// A connection to a database, whose handles an external procedure borrows. Failures throw Error.
class OCI_API Session {
public:
    // Opens the file, or creates it. ":memory:" is a new database that ends with the session.
    explicit Session(const std::string& file);
    ~Session();

    OCIExtProcContext* context() { return context_.get(); }

    // Starts a transaction and takes the write lock, waiting a while for whoever holds it.
    void begin();
    void commit();
    // Does nothing outside a transaction.
    void rollback();

    // Runs any number of statements, worded as for the call interface.
    void execute(std::string_view script);
    // Runs one query in SQLite's own dialect.
    std::vector<Row> query(std::string_view sql);
    // Replaces the whole database by a copy of another.
    void copy_from(const Session& original);

    // Makes the nth call of a kind from now on (1 is the next) return `status` and do nothing; only with
    // OCI_SUCCESS_WITH_INFO does the call still do its work. The error text is "injected fault".
    void fail(Call kind, std::size_t nth, int status = OCI_ERROR);
    // How many such calls the session has served.
    std::size_t calls(Call kind = Call::any) const;
    // How many handles were allocated and not yet freed.
    std::size_t open_handles() const;

private:
    std::unique_ptr<OCIExtProcContext> context_;
};

}  // namespace oci
