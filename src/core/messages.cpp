#include "core/messages.h"

#include "core/session.h"
#include "core/text.h"

namespace vek {

int Line = 1;
bool g_error = false;

void addtooutput(std::string_view message) {
    write_to_caller(message);
    write_to_caller("<br>");
}

void abandon_block(BlockAbandoned::Skip skip) { throw BlockAbandoned{skip}; }

void report_text(std::string_view message) {
    g_error = true;
    addtooutput(message);
}

void fail_text(std::string_view message) {
    report_text(message);
    abandon_block();
}

void fail_about(Wording wording, std::string_view subject, int line) { fail_text(wording.about(subject, line)); }

bool raise_unless(const Verdict& verdict, Weight weight) {
    if (verdict) return true;
    report_text(verdict.message);
    if (weight == Weight::fail) abandon_block();
    return false;
}

bool report_unless(const Verdict& verdict) { return raise_unless(verdict, Weight::report); }

void fail_unless(const Verdict& verdict) { raise_unless(verdict, Weight::fail); }

void Complaint::raise(std::string_view subject, int line) const {
    if (wording) raise_unless({wording.about(subject, line)}, weight);
}

int to_number(std::string_view text, Complaint out_of_range, int line) {
    const std::optional<int> number = leading_number(text);
    if (!number) out_of_range.raise(text, line);
    return number.value_or(0);
}

}  // namespace vek
