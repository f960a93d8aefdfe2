// The calls of the C interface. Each checks its handles, and turns a failure into a status and an error text.
#include <algorithm>
#include <exception>
#include <memory>
#include <utility>

#include "handles.h"
#include "oci.h"
#include "oci_host.h"

namespace {

using oci::Call;
using oci::Error;
using oci::Handle;

// True when every pointer is non-null and carries the type tag of its declared handle type. The
// fold stops at the first failure, so a null pointer is never dereferenced.
template <typename... Handles>
bool are_valid(const Handles*... handles) {
    return ((handles != nullptr && handles->type == Handles::own_type) && ...);
}

// The handle behind an untyped pointer, or null unless it is of that type.
Handle* handle_of_type(const void* pointer, std::uint32_t type) {
    // A cast from void* adjusts no address, so the Handle base has to lie at the start of every
    // handle type.
    auto* handle = static_cast<Handle*>(const_cast<void*>(pointer));
    return handle != nullptr && handle->type == type ? handle : nullptr;
}

void record(OCIError& error, const char* text) noexcept {
    try {
        error.text = text;
    } catch (const std::bad_alloc&) {
        error.text = "out of memory";  // short enough to need none
    }
}

// Does the work of a call, which returns its status or throws.
template <typename Work>
int guarded(OCIError& error, Work work) noexcept {
    // No exception may cross the C interface. One not derived from std::exception would end the
    // process here, because the function is noexcept.
    try {
        return work();
    } catch (const std::exception& failure) {
        record(error, failure.what());
        return OCI_ERROR;
    }
}

// The same for a call that is counted and can be made to fail.
template <typename Work>
int counted(Call kind, OCIError& error, Work work) noexcept {
    // The call is counted before its work begins, so even a call that then fails advances the
    // count. An injected error skips the work; an injected OCI_SUCCESS_WITH_INFO lets it run and
    // replaces only a plain OCI_SUCCESS, so a real OCI_ERROR still reaches the caller.
    const int injected = error.env->faults.count(kind);
    if (injected != OCI_SUCCESS && injected != OCI_SUCCESS_WITH_INFO) {
        record(error, "injected fault");
        return injected;
    }
    const int status = guarded(error, work);
    return status == OCI_SUCCESS ? injected : status;
}

std::unique_ptr<Handle> make_handle(OCIEnv* env, std::uint32_t type) {
    switch (type) {
    case OCI_HTYPE_ERROR: return std::make_unique<OCIError>(env);
    case OCI_HTYPE_SVCCTX: return std::make_unique<OCISvcCtx>(env);
    case OCI_HTYPE_STMT: return std::make_unique<OCIStmt>(env);
    case OCI_HTYPE_SERVER: return std::make_unique<OCIServer>(env);
    case OCI_HTYPE_SESSION: return std::make_unique<OCISession>(env);
    default: throw Error("a handle of this type cannot be allocated");
    }
}

// Serves execution and login. A failed attach leaves its reason in why_detached, so a caller that
// ignored that failure meets the same text again here.
oci::Connection& connection_of(const OCISvcCtx& service) {
    if (service.server == nullptr) throw Error("the service context has no server");
    if (!service.server->connection) throw Error(service.server->why_detached);
    return *service.server->connection;
}

std::size_t checked_size(std::int32_t size) {
    if (size < 0) throw Error("the size is negative");
    return static_cast<std::size_t>(size);
}

}  // namespace

// An injected error returns before the three output pointers are set, so the caller must not read
// them after a failure.
int ociepgoe(OCIExtProcContext* context, OCIEnv** env, OCISvcCtx** service, OCIError** error) {
    if (context == nullptr) return OCI_INVALID_HANDLE;
    return counted(Call::get_environment, context->env.error, [&] {
        *env = &context->env;
        *service = &context->service;
        *error = &context->env.error;
        return OCI_SUCCESS;
    });
}

int OCIHandleAlloc(OCIEnv* env, void** handle, uint32_t type, size_t, void**) {
    *handle = nullptr;
    if (!are_valid(env)) return OCI_INVALID_HANDLE;
    // No OCIError is passed in, so a failure is recorded in the environment's own. The environment
    // owns the new handle; *handle stays null unless the call succeeds.
    return counted(Call::allocate, env->error, [&] {
        *handle = env->allocated.emplace_back(make_handle(env, type)).get();
        return OCI_SUCCESS;
    });
}

int OCIHandleFree(void* handle, uint32_t type) {
    const Handle* freed = handle_of_type(handle, type);
    if (freed == nullptr) return OCI_INVALID_HANDLE;
    if (type == OCI_HTYPE_ENV) {
        // The delete below suits only an environment that OCIEnvInit made with new, so a lent one
        // is refused.
        if (freed->env->lent) return OCI_INVALID_HANDLE;
        delete freed;
        return OCI_SUCCESS;
    }
    // Erasing a handle from its environment's list destroys it. A handle that is not in the list,
    // such as the environment's own error handle, gives OCI_INVALID_HANDLE.
    const auto count =
        std::erase_if(freed->env->allocated, [&](const auto& owned) { return owned.get() == freed; });
    return count == 0 ? OCI_INVALID_HANDLE : OCI_SUCCESS;
}

// Each error handle holds one text, so only record 1 exists. A later successful call does not
// clear it, so ask only after a call has failed.
int OCIErrorGet(OCIError* error, uint32_t record, char*, int32_t* code, char* buffer, uint32_t size, uint32_t) {
    if (size > 0) buffer[0] = '\0';
    if (!are_valid(error)) return OCI_INVALID_HANDLE;
    if (record != 1 || error->text.empty()) return OCI_NO_DATA;
    if (code != nullptr) *code = OCI_ERROR;
    // Leaves room for the terminating zero: with size 8, a text of 20 characters gives 7 and a
    // zero at index 7.
    if (size > 0) buffer[error->text.copy(buffer, size - 1)] = '\0';
    return OCI_SUCCESS;
}

int OCIStmtPrepare(OCIStmt* statement, OCIError* error, const char* text, uint32_t length, uint32_t, uint32_t) {
    if (!are_valid(statement, error)) return OCI_INVALID_HANDLE;
    // Whatever becomes of this call, the next execution must not run the statement that the handle held before.
    statement->statement.clear();
    return counted(Call::prepare, *error, [&] {
        statement->statement.prepare({text, length});
        return OCI_SUCCESS;
    });
}

int OCIBindByPos(OCIStmt* statement, OCIBind** bind, OCIError* error, uint32_t position, const void* value,
                 int32_t size, uint16_t type, const int16_t* indicator, uint16_t*, uint16_t*, uint32_t, uint32_t*,
                 uint32_t) {
    if (!are_valid(statement, error)) return OCI_INVALID_HANDLE;
    return counted(Call::bind, *error, [&] {
        *bind = &statement->statement.bind(position, {value, checked_size(size), type, indicator});
        return OCI_SUCCESS;
    });
}

int OCIDefineByPos(OCIStmt* statement, OCIDefine** define, OCIError* error, uint32_t position, void* value,
                   int32_t size, uint16_t type, int16_t* indicator, uint16_t*, uint16_t*, uint32_t) {
    if (!are_valid(statement, error)) return OCI_INVALID_HANDLE;
    return counted(Call::define, *error, [&] {
        *define = &statement->statement.define(position, {value, checked_size(size), type, indicator});
        return OCI_SUCCESS;
    });
}

int OCIStmtExecute(OCISvcCtx* service, OCIStmt* statement, OCIError* error, uint32_t iterations, uint32_t,
                   const void*, void*, uint32_t) {
    if (!are_valid(service, statement, error)) return OCI_INVALID_HANDLE;
    return counted(Call::execute, *error,
                   [&] { return statement->statement.execute(connection_of(*service), iterations); });
}

int OCIStmtFetch(OCIStmt* statement, OCIError* error, uint32_t rows, uint16_t, uint32_t) {
    if (!are_valid(statement, error)) return OCI_INVALID_HANDLE;
    return counted(Call::fetch, *error, [&] {
        if (rows != 1) throw Error("rows are fetched one at a time");
        return statement->statement.fetch();
    });
}

int OCILobWrite(OCISvcCtx* service, OCIError* error, OCILobLocator* lob, uint32_t* amount, uint32_t offset,
                const void* text, uint32_t length, uint8_t, void*, void*, uint16_t, uint8_t) {
    // Zeroing the amount first makes every failing exit report nothing written; only a finished
    // write puts the count back.
    const uint32_t wanted = std::exchange(*amount, 0);
    if (!are_valid(service, error) || lob == nullptr) return OCI_INVALID_HANDLE;
    return counted(Call::lob_write, *error, [&] {
        if (offset == 0 || wanted > length) throw Error("the offset or the amount is out of range");
        // Offsets count from 1. With 3 bytes stored, offset 6 gives start 5, so two spaces fill
        // the gap before the text goes in.
        const std::size_t start = offset - 1;
        if (lob->text.size() < start) lob->text.resize(start, ' ');
        // Overwrites up to wanted bytes and keeps whatever lies beyond them; replace stops at the
        // end of the text and lets it grow.
        lob->text.replace(start, wanted, static_cast<const char*>(text), wanted);
        *amount = wanted;
        return OCI_SUCCESS;
    });
}

int OCIInitialize(uint32_t, void*, void*, void*, void*) {
    return sqlite3_initialize() == SQLITE_OK ? OCI_SUCCESS : OCI_ERROR;
}

int OCIEnvInit(OCIEnv** env, uint32_t, size_t, void**) {
    *env = new (std::nothrow) OCIEnv;
    return *env != nullptr ? OCI_SUCCESS : OCI_ERROR;
}

int OCIServerAttach(OCIServer* server, OCIError* error, const char* connect, int32_t length, uint32_t) {
    if (!are_valid(server, error)) return OCI_INVALID_HANDLE;
    return guarded(*error, [&] {
        const std::string file = length == 0 ? oci::default_database : std::string(connect, checked_size(length));
        try {
            // A failing emplace leaves no connection, even where there was one. The file has to
            // exist already, as a login creates no database.
            server->connection.emplace(file, oci::Connection::IfMissing::fail);
        } catch (const Error& failure) {
            server->why_detached = failure.what();
            throw;
        }
        return OCI_SUCCESS;
    });
}

int OCIAttrSet(void* target, uint32_t type, const void* value, uint32_t, uint32_t attribute, OCIError* error) {
    Handle* handle = handle_of_type(target, type);
    if (handle == nullptr || !are_valid(error)) return OCI_INVALID_HANDLE;
    if (type == OCI_HTYPE_SVCCTX && attribute == OCI_ATTR_SERVER) {
        Handle* server = handle_of_type(value, OCI_HTYPE_SERVER);
        if (server == nullptr) return OCI_INVALID_HANDLE;
        // Only the pointer is kept, so the server handle has to stay allocated for as long as the
        // service is used.
        static_cast<OCISvcCtx*>(handle)->server = static_cast<OCIServer*>(server);
    }
    return OCI_SUCCESS;  // the other attributes concern accounts, and there are none
}

int OCISessionBegin(OCISvcCtx* service, OCIError* error, OCISession* session, uint32_t, uint32_t) {
    if (!are_valid(service, error, session)) return OCI_INVALID_HANDLE;
    return guarded(*error, [&] {
        // There is no account to check: login succeeds once a server has been set on the service
        // and attached.
        connection_of(*service);
        return OCI_SUCCESS;
    });
}
