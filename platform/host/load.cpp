/*
 * Passes one description to the library through the session's context and a fresh LOB, copies the
 * outcome into strings that outlive both buffers, and cuts the LOB's text into single messages for
 * printing.
 */
#include "load.h"

#include <algorithm>
#include <array>

namespace vek::host {

Report load(oci::Session& session, const char* file, const char* option) {
    oci::Lob lob;
    std::array<char, VEK_REASON_CAPACITY> reason{};
    Report report;
    report.result =
        VEK_parsefile(session.context(), lob.locator(), file, option, reason.data(), nullptr, &report.status);
    report.reason = reason.data();
    report.lob = lob.text();
    return report;
}

std::vector<std::string> split_messages(std::string_view lob) {
    constexpr std::string_view separator = "<br>";
    std::vector<std::string> messages;
    while (!lob.empty()) {
        const std::string& message = messages.emplace_back(lob.substr(0, lob.find(separator)));
        // The last message may lack a separator: with one byte left, min removes 1, not 1 + 4.
        lob.remove_prefix(std::min(message.size() + separator.size(), lob.size()));
    }
    return messages;
}

std::string readable(std::string_view lob) {
    std::string text;
    for (const std::string& message : split_messages(lob))
        text += message.ends_with('\n') ? message : message + '\n';
    return text;
}

}  // namespace vek::host
