/*
 * Splits the text of a single token at its commas, trimming white space around each element. Both
 * list readers rest on split_list and differ only in what they check afterwards.
 */
#include "syntax/comma_list.h"

#include "core/messages.h"
#include "core/text.h"

namespace vek {

bool split_list(std::string_view text, bool (*belongs)(char), const std::function<void(std::string_view)>& take) {
    while (!text.empty()) {
        take_while(text, is_space);
        take(take_while(text, [belongs](char c) { return c != ',' && !is_space(c) && belongs(c); }));
        take_while(text, is_space);
        if (text.empty()) break;
        // In "a b" the element "a" has already been handed over when "b" turns up where a comma is
        // due, so a caller may hold elements of a list that is then refused.
        if (text.front() != ',') return false;
        text.remove_prefix(1);
    }
    return true;
}

std::vector<std::string> extractlist(std::string_view text) {
    std::vector<std::string> elements;
    const auto any_character = [](char) { return true; };
    if (!split_list(text, any_character, [&](std::string_view element) { elements.emplace_back(element); })) {
        fail("ERROR : Invalid format for list attribute : %s @ %d \n", text, Line);
    }
    return elements;
}

std::vector<std::string> limited_list(std::string_view text, const Reader& in, std::string_view keyword,
                                      Wording too_long) {
    std::vector<std::string> elements = extractlist(text);
    for (const std::string& element : elements) in.check_length(keyword, element, too_long);
    return elements;
}

}  // namespace vek
