/*
 * Reads an item's parenthesised attribute list from the token stream and hands it out as name and
 * value pairs. The ListSyntax given at construction decides where the list may close and how
 * faults are worded. Reading is layered: next_attribute calls next_keyword, which calls next_key,
 * which first deals with the separator. The state kept between calls is whether the list is at its
 * start and whether the last keyword was a repeat. The checks on an Attribute work on its stored
 * token and line and read nothing more.
 */
#include "syntax/attribute_list.h"

#include <utility>

#include "core/text.h"
#include "syntax/vocabulary.h"

namespace vek {

void Attribute::expect_once(Complaint otherwise) const {
    if (repeated) otherwise.raise(name, line);
}

std::string Attribute::expect(TokenId id, Complaint otherwise) const {
    if (value.id != id) otherwise.raise(value.text, line);
    return value.text;
}

std::string Attribute::one_of(Vocabulary words, Complaint otherwise) const {
    if (!validate_var(words, value.text)) otherwise.raise(value.text, line);
    return value.text;
}

Attribute Attribute::in_capitals() const { return {name, {value.id, converttocap(value.text)}, line, repeated}; }

Attribute Attribute::in_small_letters() const {
    return {name, {value.id, converttolow(value.text)}, line, repeated};
}

int Attribute::number(Complaint out_of_range) const { return to_number(value.text, out_of_range, line); }

int Attribute::expect_number(Complaint otherwise) const {
    const std::optional<int> number = value.as_number();
    if (!number) otherwise.raise(value.text, line);
    // Reached without a number when the complaint lets the block go on; the result is then 0.
    return number.value_or(0);
}

bool Attribute::expect_truth(Complaint otherwise) const {
    // "true" is compared as "TRUE"; after a complaint that lets the block go on, an unknown word
    // counts as false.
    return in_capitals().one_of(Boolean, otherwise) == "TRUE";
}

Attribute read_setting(Reader& in, Wording no_assignment, std::string name) {
    in.expect(TokenId::equals, no_assignment);
    // Braced initialisers run left to right, so the value is read before Line is copied.
    return {std::move(name), in.next(), Line};
}

AttributeList::AttributeList(Input& file, const KeywordTable& keywords, const ListSyntax& syntax)
    : Reader{file, keywords}, syntax_{syntax} {
    if (syntax_.no_equals) expect(TokenId::equals, syntax_.no_equals);
    expect(TokenId::open, syntax_.no_open);
}

std::optional<Attribute> AttributeList::next_attribute() {
    std::optional<Token> keyword = next_keyword();
    if (!keyword) return std::nullopt;
    // The keyword serves as its own value, and the "=" stays unread for the sub-block's reader.
    if (keyword->id == TokenId::subblock) return Attribute{keyword->text, *keyword, Line, repeated_};
    return read_value(std::move(keyword->text));
}

std::vector<Attribute> AttributeList::read_all() {
    std::vector<Attribute> attributes;
    while (auto given = next_attribute()) attributes.push_back(std::move(*given));
    return attributes;
}

std::optional<Token> AttributeList::next_key() {
    // The first call skips the separator. In "( A = 1 , B = 2 )" the comma is read by the call for
    // B and ")" by the one after, so a further call would read beyond the list.
    if (!std::exchange(at_start_, false) && !read_separator()) return std::nullopt;

    Token key = next();
    const bool after_value =
        syntax_.closing == Closing::after_value || syntax_.closing == Closing::quoted_after_value;
    // Where ")" must follow a value, it is returned as a key here, and next_keyword then refuses
    // it as no attribute.
    if (key.id == TokenId::close && !after_value) return std::nullopt;
    if (key.id == TokenId::error && syntax_.closing == Closing::or_rejected) return std::nullopt;
    return key;
}

std::optional<Token> AttributeList::next_keyword() {
    const std::optional<Token> key = next_key();
    if (!key) return std::nullopt;

    Token keyword{key->id, converttocap(key->text)};
    const bool is_attribute = keyword.id == TokenId::attribute || keyword.id == TokenId::list_attribute ||
                              (keyword.id == TokenId::subblock && syntax_.nests);
    const auto refuse = [&] {
        fail_about(syntax_.not_attribute, syntax_.spelling == Spelling::capitals ? keyword.text : key->text);
    };
    if (!is_attribute && syntax_.kind_first) refuse();
    // The flag is set before the name is compared, so CONTEXT is marked as found too.
    repeated_ = !set_foundflag(keyword.text) && keyword.text != "CONTEXT";
    if (repeated_) syntax_.repeated.raise(keyword.text);
    if (!is_attribute) refuse();
    return keyword;
}

Attribute AttributeList::read_value(std::string name) {
    expect(TokenId::equals, syntax_.no_assignment);
    return {std::move(name), next(), Line, repeated_};
}

void AttributeList::expect_first(std::string_view keyword, Complaint otherwise) {
    take_first_entry();
    expect_word(keyword, otherwise);
    // next_keyword is bypassed here, so the keyword is marked by hand; giving it again later then
    // counts as a repeat.
    set_foundflag(keyword);
    expect(TokenId::equals, syntax_.no_assignment);
}

std::string AttributeList::limited(const Attribute& given, Complaint too_long) const {
    check_length(given.name, given.value.text, too_long, given.line);
    return given.value.text;
}

// Says whether the list goes on.
bool AttributeList::read_separator() {
    const Token separator = next();
    if (separator.text == ",") return true;
    const bool may_be_quoted =
        syntax_.closing == Closing::or_quoted || syntax_.closing == Closing::quoted_after_value;
    // Compared by text, since a ")" between quotes is not a close token.
    if (separator.text == ")" && may_be_quoted) return false;
    if (separator.id != TokenId::close) fail_about(syntax_.no_separator, separator.text);
    return false;
}

}  // namespace vek
