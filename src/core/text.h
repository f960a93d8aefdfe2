// Texts are runs of bytes: letters fold and digits count in ASCII only, whatever the locale.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vek {

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
constexpr char to_capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
constexpr char to_small(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
constexpr bool is_letter(char c) { return to_capital(c) != to_small(c); }

// Most words are written as the tables spell them, so the plain comparison comes first: it is much the faster.
constexpr bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return a == b || std::ranges::equal(a, b, [](char x, char y) { return to_capital(x) == to_capital(y); });
}

std::string converttocap(std::string_view text);
std::string converttolow(std::string_view text);

// Whether every character is a digit. The empty text passes.
constexpr bool checkisnumber(std::string_view text) { return std::ranges::all_of(text, is_digit); }

// The decimal number that a text begins with (blanks, a sign, digits): 0 when there is none, and nothing when it
// lies outside 32 bits.
std::optional<int> leading_number(std::string_view text);

// Four decimal numbers of 0 to 255 joined by dots. Leading zeros are allowed.
bool is_dotted_quad(std::string_view text);

// Removes from the front of `text`, and returns, the characters that are `wanted`.
constexpr std::string_view take_while(std::string_view& text, auto&& wanted) {
    const std::string_view taken{text.begin(), std::ranges::find_if_not(text, wanted)};
    text.remove_prefix(taken.size());
    return taken;
}

constexpr std::string_view take_run(std::string_view& text, char repeated) {
    return take_while(text, [&](char c) { return c == repeated; });
}

constexpr std::string_view take_until(std::string_view& text, std::string_view stops) {
    return take_while(text, [&](char c) { return stops.find(c) == std::string_view::npos; });
}

// Removes the first character if it is `wanted`, and says whether it was.
constexpr bool take_char(std::string_view& text, char wanted) {
    if (!text.starts_with(wanted)) return false;
    text.remove_prefix(1);
    return true;
}

// The pieces between separators, without the empty ones.
std::vector<std::string_view> split_words(std::string_view text, char separator = '.');

// A text and its words between dots. A word that it lacks reads as empty.
struct Dotted {
    std::string_view text;
    std::vector<std::string_view> words = split_words(text);

    std::size_t size() const { return words.size(); }
    std::string_view operator[](std::size_t at) const { return at < size() ? words[at] : std::string_view{}; }
};

// The text without any of `blanks` at either end.
std::string_view trimmed(std::string_view text, std::string_view blanks = " ");

// How stored texts may spell an empty value.
inline constexpr std::string_view null_text = "IS NULL";

// The empty text for `null_text`, and any other unchanged.
std::string locstrcpy(std::string text);

// A text that a C caller may have left null.
constexpr std::string_view text_or_empty(const char* text) { return text ? text : ""; }

// Puts as much of the text into a caller's buffer of `capacity` bytes as fits with a terminating zero. A null
// buffer receives nothing.
void copy_to_buffer(std::string_view text, char* buffer, std::size_t capacity);

}  // namespace vek
