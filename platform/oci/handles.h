// What lies behind the opaque handles.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "connection.h"
#include "faults.h"
#include "oci.h"
#include "statement.h"

namespace oci {

// The only base of every handle, so that a handle passed as void* can be asked for its type.
struct Handle {
    Handle(std::uint32_t handle_type, OCIEnv* environment) : type(handle_type), env(environment) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    virtual ~Handle() = default;

    std::uint32_t type;
    OCIEnv* env;
};

template <std::uint32_t Type>
struct HandleOf : Handle {
    static constexpr std::uint32_t own_type = Type;
    explicit HandleOf(OCIEnv* environment) : Handle(Type, environment) {}
};

}  // namespace oci

struct OCIError : oci::HandleOf<OCI_HTYPE_ERROR> {
    using HandleOf::HandleOf;
    std::string text;
};

struct OCIServer : oci::HandleOf<OCI_HTYPE_SERVER> {
    using HandleOf::HandleOf;
    std::optional<oci::Connection> connection;
    std::string why_detached = "not connected to a database";
};

struct OCISvcCtx : oci::HandleOf<OCI_HTYPE_SVCCTX> {
    using HandleOf::HandleOf;
    OCIServer* server = nullptr;
};

struct OCISession : oci::HandleOf<OCI_HTYPE_SESSION> {
    using HandleOf::HandleOf;
};

struct OCIStmt : oci::HandleOf<OCI_HTYPE_STMT> {
    using HandleOf::HandleOf;
    oci::Statement statement;
};

struct OCIEnv : oci::HandleOf<OCI_HTYPE_ENV> {
    OCIEnv() : HandleOf(this) {}
    OCIError error{this};  // takes the failures of calls that are given no error handle
    bool lent = false;     // by a host, which alone may end it
    oci::Faults faults;
    std::vector<std::unique_ptr<oci::Handle>> allocated;
};

struct OCILobLocator {
    std::string text;
};

struct OCIExtProcContext {
    explicit OCIExtProcContext(const std::string& file)
        : connection(server.connection.emplace(file, oci::Connection::IfMissing::create)) {
        env.lent = true;
        service.server = &server;
    }

    OCIEnv env;
    OCIServer server{&env};
    OCISvcCtx service{&env};
    oci::Connection& connection;
};
