// How the loader speaks up. `warn` only emits a message. `report` also marks the run as failed, so that nothing
// is written. `fail` does the same and abandons the block being read; `end_run` gives up the whole description.
#pragma once

#include <string>
#include <string_view>

#include "core/format.h"

namespace vek {

// The current line of the description: one more than the newlines read so far.
extern int Line;

// The description has an error; nothing will be written.
extern bool g_error;

// Hands one message to the caller.
void addtooutput(std::string_view message);

// Caught by the section loop, which skips to the block's END.
struct BlockAbandoned {
    enum class Skip {
        from_last_token,  // nothing is skipped if the token just read was END
        from_next_token,
    };
    Skip skip;
};

// Caught by the driver: the rest of the description is not read, and nothing is written.
struct RunEnded {};

// Gives up the block after an error that has been reported already.
[[noreturn]] void abandon_block(BlockAbandoned::Skip skip = BlockAbandoned::Skip::from_last_token);

void report_text(std::string_view message);
[[noreturn]] void fail_text(std::string_view message);

template <class... Args>
void warn(Format<Args...> format, const Args&... arguments) {
    addtooutput(formatted(format, arguments...));
}

template <class... Args>
void report(Format<Args...> format, const Args&... arguments) {
    report_text(formatted(format, arguments...));
}

template <class... Args>
[[noreturn]] void fail(Format<Args...> format, const Args&... arguments) {
    fail_text(formatted(format, arguments...));
}

template <class... Args>
[[noreturn]] void end_run(Format<Args...> format, const Args&... arguments) {
    report(format, arguments...);
    throw RunEnded{};
}

[[noreturn]] void fail_about(Wording wording, std::string_view subject, int line = Line);

// What a check found: no objection, or the message for its caller to raise. Checks that find out more derive
// their result from this.
struct [[nodiscard]] Verdict {
    std::string message;

    explicit operator bool() const { return message.empty(); }
};

template <class... Args>
Verdict refusal(Format<Args...> format, const Args&... arguments) {
    return {formatted(format, arguments...)};
}

// Reports a check's objection, if it has one, and says whether it passed.
bool report_unless(const Verdict& verdict);

// Abandons the block on a check's objection.
void fail_unless(const Verdict& verdict);

// Whether the block goes on after a fault.
enum class Weight { report, fail };

bool raise_unless(const Verdict& verdict, Weight weight);

// What one user of a shared rule does about a fault: its words and their weight. A bare literal abandons the
// block, `reports("…")` goes on, and an empty complaint lets the fault pass.
struct Complaint {
    Wording wording;
    Weight weight = Weight::fail;

    constexpr Complaint() = default;
    constexpr Complaint(Wording words, Weight how = Weight::fail) : wording{words}, weight{how} {}
    consteval Complaint(const char* words) : wording{words} {}

    void raise(std::string_view subject, int line = Line) const;
};

constexpr Complaint reports(Wording wording) { return {wording, Weight::report}; }

// The messages that are worded alike in most blocks.
inline constexpr Wording too_long_for_column = "ERROR: token size exceeds datbase field size :  '%s' @ %d\n";
inline constexpr Wording number_out_of_range = "ERROR: Number does not fit in 32 bits : %s @ %d\n";

// The number that a text begins with. One outside 32 bits is complained of, and counts as 0.
int to_number(std::string_view text, Complaint out_of_range = reports(number_out_of_range), int line = Line);

}  // namespace vek
