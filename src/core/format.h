// Message texts with %s, %d, %c and %.*s, checked against their arguments when compiled.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace vek {
namespace detail {

using FormatArgument = std::variant<std::string_view, int, char>;

std::string fill(std::string_view format, std::initializer_list<FormatArgument> arguments);

// Whether a format takes just these arguments, a letter for each: "sd" for "%s @ %d".
constexpr bool takes(std::string_view format, std::string_view letters) {
    for (auto at = format.find('%'); at != std::string_view::npos; at = format.find('%', at + 1)) {
        const std::string_view wanted = format.substr(at).starts_with("%.*s") ? "ds" : format.substr(at + 1, 1);
        if (!letters.starts_with(wanted)) return false;
        letters.remove_prefix(wanted.size());
    }
    return letters.empty();
}

template <class T>
constexpr char conversion_for = std::same_as<T, int>                              ? 'd'
                                : std::same_as<T, char>                           ? 'c'
                                : std::convertible_to<const T&, std::string_view> ? 's'
                                                                                  : '?';

// Not constexpr, so that reaching it stops the compiler with this name in its message.
void format_does_not_match_its_arguments();

template <char... Conversions>
class CheckedFormat {
public:
    consteval CheckedFormat(const char* text) : text_{text} {
        constexpr char expected[] = {Conversions..., '\0'};
        if (!takes(text_, expected)) format_does_not_match_its_arguments();
    }

    constexpr std::string_view text() const { return text_; }

private:
    std::string_view text_;
};

}  // namespace detail

// A message that takes these arguments. All kinds of text are alike here, so a Format<std::string, int> also
// accepts a string_view.
template <class... Args>
using Format = detail::CheckedFormat<detail::conversion_for<Args>...>;

template <class... Args>
std::string formatted(Format<Args...> format, const Args&... arguments) {
    return detail::fill(format.text(), {detail::FormatArgument{arguments}...});
}

// A message about one text at one line. It may leave out either, so it holds at most a %s and then a %d. Shared
// readers take their messages in this form, as their users agree on little but the meaning.
class Wording {
public:
    constexpr Wording() = default;
    consteval Wording(const char* text) : text_{text} {
        using detail::takes;
        if (!takes(text_, "sd") && !takes(text_, "s") && !takes(text_, "d") && !takes(text_, "")) {
            detail::format_does_not_match_its_arguments();
        }
    }

    constexpr explicit operator bool() const { return !text_.empty(); }

    std::string about(std::string_view subject, int line) const;

private:
    std::string_view text_;
};

}  // namespace vek
