#include "core/text.h"

#include <cstdint>
#include <utility>

namespace vek {

std::string converttocap(std::string_view text) {
    std::string result{text};
    std::ranges::transform(result, result.begin(), to_capital);
    return result;
}

std::string converttolow(std::string_view text) {
    std::string result{text};
    std::ranges::transform(result, result.begin(), to_small);
    return result;
}

std::optional<int> leading_number(std::string_view text) {
    take_while(text, is_space);
    const int sign = text.starts_with('-') ? -1 : 1;
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);

    std::int64_t value = 0;
    for (const char c : take_while(text, is_digit)) {
        value = value * 10 + std::int64_t{sign} * (c - '0');
        if (!std::in_range<int>(value)) return std::nullopt;
    }
    return static_cast<int>(value);
}

bool is_dotted_quad(std::string_view text) {
    const auto is_octet = [](std::string_view word) {
        return checkisnumber(word) && leading_number(word).value_or(256) <= 255;
    };
    const auto octets = split_words(text);
    return octets.size() == 4 && std::ranges::count(text, '.') == 3 && std::ranges::all_of(octets, is_octet);
}

std::vector<std::string_view> split_words(std::string_view text, char separator) {
    std::vector<std::string_view> words;
    for (auto start = text.find_first_not_of(separator); start != std::string_view::npos;) {
        const auto end = text.find(separator, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separator, end);
    }
    return words;
}

std::string_view trimmed(std::string_view text, std::string_view blanks) {
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string locstrcpy(std::string text) {
    if (text == null_text) text.clear();
    return text;
}

void copy_to_buffer(std::string_view text, char* buffer, std::size_t capacity) {
    if (buffer) buffer[text.copy(buffer, capacity - 1)] = '\0';
}

}  // namespace vek
