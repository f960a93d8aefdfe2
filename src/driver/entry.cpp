// One call of VEK_parsefile is one run.
#include <exception>
#include <new>
#include <string>
#include <string_view>

#include "core/messages.h"
#include "core/session.h"
#include "core/text.h"
#include "core/tokenizer.h"
#include "driver/sections.h"
#include "model/record_list.h"
#include "qos/police_rules.h"
#include "qos/policy.h"
#include "qos/shape_rules.h"
#include "store/writer.h"
#include "topology/connection_number.h"
#include "vek/vekload.h"

namespace vek {
namespace {

// These are globals and keep their values from one call to the next. Without the reset, an error
// in one run would make parse fail in the next, and line numbers would go on from the old file.
void InitialiseGlobalData() {
    createfile = 0;
    networkid = 1;
    g_connectionno = 0;
    g_error = false;
    Line = 1;
    policeuniquenumber = 0;
    matchuniquenumber = 0;
    policynumber = 0;
}

// Starts a run from a clean state, and leaves nothing of it behind.
struct RunScope {
    RunScope() { InitialiseGlobalData(); }
    RunScope(const RunScope&) = delete;
    RunScope& operator=(const RunScope&) = delete;

    // Runs on every way out of run, exceptions and a failed open_session included.
    ~RunScope() {
        releasememory();
        close_session();
    }
};

// The caller's reason buffer.
class Reason {
public:
    // Emptied at once, so that the caller never finds the text of an earlier call. It stays empty
    // when parse fails, since only a warning is written then.
    explicit Reason(char* buffer) : buffer_{buffer} { set(""); }

    // Copies of a Reason share the one buffer, so run can take it by value and still write to the
    // caller.
    void set(std::string_view text) const { copy_to_buffer(text, buffer_, VEK_REASON_CAPACITY); }

private:
    char* buffer_;
};

// The word overwritedata sets both options, overwrite sets only the first, and any other word sets
// neither.
Options options_of(std::string_view word) {
    const bool overwritedata = equal_ignoring_case(word, "overwritedata");
    return {.overwrite = overwritedata || equal_ignoring_case(word, "overwrite"), .overwritedata = overwritedata};
}

bool run(OCIExtProcContext* context, OCILobLocator** messages, const char* filename, Options options,
         Reason reason) {
    // Declared before the input, so it is destroyed after it: the file is closed before the model
    // is released and the session closed.
    const RunScope scope;
    if (const int status = open_session(context, messages); status != OCI_SUCCESS) {
        reason.set(formatted("Error in get oci env %d", status));
        return false;
    }
    Input file{filename};
    if (!file.is_open()) {
        reason.set(formatted("open failed for %s\n", text_or_empty(filename)));
        return false;
    }
    if (!parse(file, options)) {
        warn("EXITING DUE TO ERRORS, DATABASE TABLES ARE NOT CHANGED\n");
        return false;
    }
    // Reached only after a parse without errors, so a faulty description never gets as far as the
    // writer.
    if (!print_info(nullptr)) {
        reason.set("Error in writing to database");
        return false;
    }
    return true;
}

}  // namespace
}  // namespace vek

int VEK_parsefile(OCIExtProcContext* context, OCILobLocator** messages, const char* filename, const char* option,
                  char* reason, void* /*unused*/, int* status) {
    const vek::Reason why{reason};
    try {
        if (vek::run(context, messages, filename, vek::options_of(vek::text_or_empty(option)), why))
            return VEK_LOADED;
    } catch (const std::bad_alloc&) {
        // The run's scope has been unwound by now, so the handlers use nothing but the reason
        // buffer.
        why.set("Out of memory");
    } catch (const std::exception& error) {
        why.set(error.what());
    }
    if (status) *status = 0;
    return VEK_FAILED;
}
