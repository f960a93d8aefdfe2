#include "core/tokenizer.h"

#include <utility>

#include "core/messages.h"
#include "core/text.h"

namespace vek {
namespace {

constexpr std::size_t longest_word = 299;
constexpr std::size_t longest_string = 298;
constexpr std::size_t narrowest_column = 29;
constexpr std::size_t buffer_size = 65536;

constexpr bool ispun(char c) {
    return c == '=' || c == '(' || c == ')' || c == ';' || c == ',' || c == '#' || c == '.' || c == '&' || c == '>';
}

}  // namespace

Input::Input(const char* filename) : stream_{filename ? std::fopen(filename, "rb") : nullptr} {}

const Token& Input::get_token(const KeywordTable& keywords) {
    if (pushed_back_) {
        token_ = std::move(*pushed_back_);
        pushed_back_.reset();
        if (token_.id != TokenId::end_of_file && token_.id != TokenId::number) {
            const token_entry* keyword = keywords.find(token_.text);
            token_.id = keyword ? keyword->id : TokenId::word;
        }
        return token_;
    }
    token_.id = scan(keywords);
    if (token_.text.size() > narrowest_column) long_texts_.push_back({token_.text, Line});
    return token_;
}

int Input::line_of(std::string_view text) const {
    const std::string wanted = converttocap(text);
    for (const Occurrence& occurrence : long_texts_) {
        if (converttocap(occurrence.text).find(wanted) != std::string::npos) return occurrence.line;
    }
    return Line;
}

TokenId Input::scan(const KeywordTable& keywords) {
    for (;;) {
        token_.text.clear();
        while (is_space(peek().value_or('\0'))) take();
        if (!peek()) return TokenId::end_of_file;
        if (peek() == '"') return parseQuoteString();

        const int line = Line;
        if (!read_word()) return TokenId::error;
        if (const token_entry* keyword = keywords.find(token_.text)) return keyword->id;
        if (!token_.text.starts_with("--")) return checkisnumber(token_.text) ? TokenId::number : TokenId::word;
        skip_rest_of(line);
    }
}

void Input::skip_rest_of(int line) {
    while (Line == line && peek()) take();
}

// The newline that ends a word is read with it, so messages about a line's last word carry the next line.
bool Input::read_word() {
    std::string& word = token_.text;
    for (auto c = peek(); c && !is_space(*c) && word.size() <= longest_word; c = peek()) {
        if (ispun(*c) && !word.empty()) return true;
        take();
        word += *c;
        if (ispun(*c)) return true;
    }
    take();
    if (word.size() <= longest_word) return true;

    word.resize(longest_word);
    report("ERROR : Token length exceeds maximum token length  : %s @ %d\n", word, Line);
    return false;
}

// There is no escape: the first double quote ends the string. Newlines inside it are dropped.
TokenId Input::parseQuoteString() {
    take();
    while (const auto c = take()) {
        if (token_.text.size() > longest_string) {
            report("ERROR : quoted string exceeds maximum character length : %s @ %d\n", token_.text, Line);
            return TokenId::error;
        }
        if (c == '"') return TokenId::quoted;
        if (c != '\n') token_.text += *c;
    }
    report("ERROR: Unexpected end of file @ %d \n", Line);
    return TokenId::error;
}

std::optional<char> Input::peek() {
    if (position_ == buffer_.size()) refill();
    if (buffer_.empty()) return std::nullopt;
    if (buffer_[position_] == '\0') end_run("ERROR: The file holds a zero byte @ %d \n", Line);
    return buffer_[position_];
}

std::optional<char> Input::take() {
    const auto c = peek();
    if (c) ++position_;
    if (c == '\n') ++Line;
    return c;
}

void Input::refill() {
    buffer_.resize(buffer_size);
    buffer_.resize(std::fread(buffer_.data(), 1, buffer_.size(), stream_.get()));
    position_ = 0;
    if (std::ferror(stream_.get()) != 0) end_run("ERROR: The file cannot be read @ %d \n", Line);
}

}  // namespace vek
