/*
 * Fills in message texts at run time, and leaves it to the compile-time checks of Format and
 * Wording that the arguments match.
 */
#include "core/format.h"

namespace vek {

std::string detail::fill(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string text;
    const auto* next = arguments.begin();
    for (auto at = format.find('%'); at != std::string_view::npos; at = format.find('%')) {
        text += format.substr(0, at);
        switch (format[++at]) {
        case 's': text += std::get<std::string_view>(*next++); break;
        case 'd': text += std::to_string(std::get<int>(*next++)); break;
        case 'c': text += std::get<char>(*next++); break;
        default:  // %.*s
            // The length comes before its text, and a shorter text is kept whole. `at` is on the
            // '.', so two more steps reach the 's'.
            const auto most = static_cast<std::size_t>(std::get<int>(*next++));
            text += std::get<std::string_view>(*next++).substr(0, most);
            at += 2;
        }
        format.remove_prefix(at + 1);
    }
    return text += format;
}

std::string Wording::about(std::string_view subject, int line) const {
    // A text with only %d must not get the subject first, or std::get would throw.
    if (text_.find("%s") == std::string_view::npos) return detail::fill(text_, {line});
    return detail::fill(text_, {subject, line});
}

}  // namespace vek
