// Texts are runs of bytes: letters fold and digits count in ASCII only, whatever the locale.
#pragma once

#include <algorithm>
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

constexpr bool equal_ignoring_case(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return to_capital(x) == to_capital(y); });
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

// The pieces between separators, without the empty ones.
std::vector<std::string_view> split_words(std::string_view text, char separator = '.');

// The text without any of `blanks` at either end.
std::string_view trimmed(std::string_view text, std::string_view blanks = " ");

// How stored texts may spell an empty value.
inline constexpr std::string_view null_text = "IS NULL";

// The empty text for `null_text`, and any other unchanged.
std::string locstrcpy(std::string text);

}  // namespace vek
