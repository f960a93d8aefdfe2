#include "core/reader.h"

#include "core/text.h"

namespace vek {

Token Reader::next_in_capitals() {
    const Token& token = file_.get_token(keywords_);
    return {token.id, converttocap(token.text)};
}

Token Reader::next_name(Complaint rejected) {
    Token token = next();
    if (token.id == TokenId::error) rejected.raise(token.text);
    return token;
}

std::optional<Token> Reader::next_item() {
    Token token = next_in_capitals();
    if (token.id == TokenId::end || token.id == TokenId::error) return std::nullopt;
    return token;
}

const Token& Reader::expect(TokenId id, Complaint otherwise) {
    const Token& token = file_.get_token(keywords_);
    if (token.id != id) otherwise.raise(token.text);
    return token;
}

void Reader::expect_text(std::string_view text, Complaint otherwise) {
    const Token& token = file_.get_token(keywords_);
    if (token.text != text) otherwise.raise(token.text);
}

void Reader::expect_word(std::string_view capitals, Complaint otherwise) {
    const Token token = next_in_capitals();
    if (token.text != capitals) otherwise.raise(token.text);
}

void Reader::expect_attribute(std::string_view keyword, Complaint otherwise) {
    const Token token = next_in_capitals();
    if (token.id != TokenId::attribute || token.text != keyword) otherwise.raise(token.text);
}

bool Reader::set_foundflag(std::string_view keyword) {
    const KeywordTable::RowSet row = keywords_.set_of(keyword);
    const bool is_new = (found_ & row) == 0;
    found_ |= row;
    return is_new;
}

void Reader::check_mandatory(Complaint missing, int line) const {
    if (const auto keyword = first_missing()) missing.raise(*keyword, line);
}

bool Reader::check_length(std::string_view keyword, std::string_view value, Complaint too_long, int line) const {
    const bool fits = keywords_.check_tokenlength(keyword, value);
    if (!fits) too_long.raise(value, line);
    return fits;
}

}  // namespace vek
