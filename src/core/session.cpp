#include "core/session.h"

#include <cstdlib>
#include <string>

#include "core/messages.h"

int networkid = 1;

namespace vek {

bool g_loaderror = false;
Statement stmthp, stmthp1;

namespace {

constexpr int longest_error_text = 512;

OCIEnv* envhp = nullptr;
OCISvcCtx* svchp = nullptr;
OCIError* errhp = nullptr;
bool environment_is_ours = false;

OCILobLocator** output = nullptr;
std::uint32_t outputindex = 1;

template <class Handle>
int allocate_handle(Handle*& handle, std::uint32_t type) {
    void* made = nullptr;
    const int status = OCIHandleAlloc(envhp, &made, type, 0, nullptr);
    handle = static_cast<Handle*>(made);
    return status;
}

std::string error_text() {
    std::string text(longest_error_text, '\0');
    std::int32_t code = 0;
    OCIErrorGet(errhp, 1, nullptr, &code, text.data(), longest_error_text, OCI_HTYPE_ERROR);
    return text.substr(0, text.find('\0'));
}

std::string_view setting(const char* name, const char* fallback = "") {
    const char* value = std::getenv(name);
    return value ? value : fallback;
}

bool log_in() {
    const std::string_view connectionid = setting("VEK_CONNECTIONID");
    const std::string_view username = setting("VEK_USERNAME", "orvel");
    const std::string_view password = setting("VEK_PASSWORD");
    OCIServer* srvhp = nullptr;
    OCISession* authp = nullptr;

    // Whatever fails among these shows when the session begins.
    OCIInitialize(OCI_DEFAULT, nullptr, nullptr, nullptr, nullptr);
    OCIEnvInit(&envhp, OCI_DEFAULT, 0, nullptr);
    environment_is_ours = true;
    allocate_handle(errhp, OCI_HTYPE_ERROR);
    allocate_handle(srvhp, OCI_HTYPE_SERVER);
    allocate_handle(svchp, OCI_HTYPE_SVCCTX);
    OCIServerAttach(srvhp, errhp, connectionid.data(), static_cast<std::int32_t>(connectionid.size()), OCI_DEFAULT);
    OCIAttrSet(svchp, OCI_HTYPE_SVCCTX, srvhp, 0, OCI_ATTR_SERVER, errhp);
    allocate_handle(authp, OCI_HTYPE_SESSION);
    OCIAttrSet(authp, OCI_HTYPE_SESSION, username.data(), static_cast<std::uint32_t>(username.size()),
               OCI_ATTR_USERNAME, errhp);
    OCIAttrSet(authp, OCI_HTYPE_SESSION, password.data(), static_cast<std::uint32_t>(password.size()),
               OCI_ATTR_PASSWORD, errhp);

    if (!checkerr(OCISessionBegin(svchp, errhp, authp, OCI_CRED_RDBMS, OCI_DEFAULT))) return false;
    OCIAttrSet(svchp, OCI_HTYPE_SVCCTX, authp, 0, OCI_ATTR_SESSION, errhp);
    return checkerr(stmthp.allocate()) && checkerr(stmthp1.allocate());
}

}  // namespace

int Statement::allocate() { return allocate_handle(handle_, OCI_HTYPE_STMT); }

void Statement::free() {
    if (handle_) OCIHandleFree(handle_, OCI_HTYPE_STMT);
    handle_ = nullptr;
}

int Statement::prepare(std::string_view text) {
    return OCIStmtPrepare(handle_, errhp, text.data(), static_cast<std::uint32_t>(text.size()), OCI_NTV_SYNTAX,
                          OCI_DEFAULT);
}

int Statement::bind(std::uint32_t position, const int& number) {
    OCIBind* bindp = nullptr;
    return OCIBindByPos(handle_, &bindp, errhp, position, &number, sizeof number, SQLT_INT, nullptr, nullptr,
                        nullptr, 0, nullptr, OCI_DEFAULT);
}

int Statement::bind(std::uint32_t position, std::string_view text) {
    OCIBind* bindp = nullptr;
    return OCIBindByPos(handle_, &bindp, errhp, position, text.empty() ? "" : text.data(),
                        static_cast<std::int32_t>(text.size()), SQLT_CHR, nullptr, nullptr, nullptr, 0, nullptr,
                        OCI_DEFAULT);
}

int Statement::define(std::uint32_t position, int& number, std::int16_t* indicator) {
    OCIDefine* defnp = nullptr;
    return OCIDefineByPos(handle_, &defnp, errhp, position, &number, sizeof number, SQLT_INT, indicator, nullptr,
                          nullptr, OCI_DEFAULT);
}

int Statement::define(std::uint32_t position, std::span<char> text, std::int16_t* indicator) {
    OCIDefine* defnp = nullptr;
    return OCIDefineByPos(handle_, &defnp, errhp, position, text.data(), static_cast<std::int32_t>(text.size()),
                          SQLT_STR, indicator, nullptr, nullptr, OCI_DEFAULT);
}

int Statement::execute(std::uint32_t iterations) {
    return OCIStmtExecute(svchp, handle_, errhp, iterations, 0, nullptr, nullptr, OCI_DEFAULT);
}

int Statement::fetch() { return OCIStmtFetch(handle_, errhp, 1, OCI_FETCH_NEXT, OCI_DEFAULT); }

int open_session(OCIExtProcContext* context, OCILobLocator** messages) {
    close_session();
    g_loaderror = false;
    output = messages;
    outputindex = 1;
    if (const int status = ociepgoe(context, &envhp, &svchp, &errhp); status != OCI_SUCCESS) return status;

    // A statement that could not be had fails again, and ends the run, when it is first used.
    checkerr(stmthp.allocate());
    checkerr(stmthp1.allocate());
    return OCI_SUCCESS;
}

void close_session() {
    stmthp.free();
    stmthp1.free();
    if (environment_is_ours) OCIHandleFree(envhp, OCI_HTYPE_ENV);
    environment_is_ours = false;
    envhp = nullptr;
    svchp = nullptr;
    errhp = nullptr;
    output = nullptr;
}

void write_to_caller(std::string_view text) {
    if (!output) return;
    const auto length = static_cast<std::uint32_t>(text.size());
    std::uint32_t amount = length;
    OCILobWrite(svchp, errhp, *output, &amount, outputindex, text.data(), length, OCI_ONE_PIECE, nullptr, nullptr,
                0, SQLCS_IMPLICIT);
    outputindex += amount;
}

bool checkerr(int status, std::string_view table) {
    switch (status) {
    case OCI_SUCCESS_WITH_INFO: warn("Error %s - OCI_SUCCESS_WITH_INFO\n", table); return true;
    case OCI_NEED_DATA: warn("Error %s - OCI_NEED_DATA\n", table); return true;
    case OCI_NO_DATA: warn("Error %s - OCI_NODATA\n", table); return true;
    case OCI_STILL_EXECUTING: warn("Error %s - OCI_STILL_EXECUTE\n", table); return true;
    case OCI_CONTINUE: warn("Error %s - OCI_CONTINUE\n", table); return true;
    case OCI_ERROR: warn("Error %s - %.*s\n", table, longest_error_text, error_text()); break;
    case OCI_INVALID_HANDLE: warn("Error %s - OCI_INVALID_HANDLE\n", table); break;
    default: return true;
    }
    g_loaderror = true;
    return false;
}

bool accepted(int status, std::string_view table) {
    if (status == OCI_SUCCESS) return true;  // as nearly every bind is, and checkerr has nothing to say of it
    checkerr(status, table);
    return succeeded(status);
}

void cleanup() {
    if (g_loaderror && environment_is_ours) close_session();
}

NumberQuery query_number(std::string_view query, std::optional<std::string_view> parameter,
                         std::string_view table) {
    if (!accepted(stmthp1.prepare(query), table)) return {.failed = true};

    int value = 0;
    int status = parameter ? stmthp1.bind(1, *parameter) : OCI_SUCCESS;
    if (status == OCI_SUCCESS) status = stmthp1.define(1, value);
    if (status == OCI_SUCCESS) {
        status = stmthp1.execute(1);
        if (status == OCI_SUCCESS) return {.value = value};
        if (status == OCI_NO_DATA) return {};
    }
    checkerr(status, table);
    return {.failed = true};
}

}  // namespace vek

int do_dbinitialization() try {
    vek::close_session();
    vek::g_loaderror = false;
    const bool logged_in = vek::log_in();
    vek::cleanup();
    return logged_in ? 1 : 0;
} catch (const std::exception&) {
    return 0;
}
