#include "core/tokenizer.h"

#include <array>
#include <utility>

#include "core/messages.h"
#include "core/text.h"

namespace vek {
namespace {

constexpr std::size_t longest_word = 299;
constexpr std::size_t longest_string = 298;
constexpr std::size_t narrowest_column = 29;
constexpr std::size_t buffer_size = 65536;

// What `peek` and `take` give at the end of the file. No character of the file is mistaken for it: see `peek`.
constexpr char at_end = '\0';

constexpr bool ispun(char c) {
    return c == '=' || c == '(' || c == ')' || c == ';' || c == ',' || c == '#' || c == '.' || c == '&' || c == '>';
}

// Asked of nearly every byte of the file, so it is looked up.
constexpr auto word_characters = [] {
    std::array<bool, 256> table{};
    for (std::size_t code = 1; code < table.size(); ++code) {
        const auto c = static_cast<char>(code);
        table[code] = !is_space(c) && !ispun(c);
    }
    return table;
}();

constexpr auto is_in_word = [](char c) { return word_characters[static_cast<unsigned char>(c)]; };
constexpr auto is_in_string = [](char c) { return c != '"' && c != '\n' && c != '\0'; };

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
        while (is_space(peek())) take();
        if (peek() == at_end) return TokenId::end_of_file;
        if (peek() == '"') return parseQuoteString();

        const int line = Line;
        if (!read_word()) return TokenId::error;
        if (const token_entry* keyword = keywords.find(token_.text)) return keyword->id;
        if (!token_.text.starts_with("--")) return checkisnumber(token_.text) ? TokenId::number : TokenId::word;
        skip_rest_of(line);
    }
}

void Input::skip_rest_of(int line) {
    while (Line == line && peek() != at_end) take();
}

// The newline that ends a word is read with it, so messages about a line's last word carry the next line.
bool Input::read_word() {
    std::string& word = token_.text;
    if (ispun(peek())) {
        word += take();
        return true;
    }
    append_while(is_in_word, longest_word + 1);
    if (word.size() <= longest_word && ispun(peek())) return true;
    take();
    if (word.size() <= longest_word) return true;

    word.resize(longest_word);
    report("ERROR : Token length exceeds maximum token length  : %s @ %d\n", word, Line);
    return false;
}

// There is no escape: the first double quote ends the string. Newlines inside it are dropped.
TokenId Input::parseQuoteString() {
    take();
    for (;;) {
        append_while(is_in_string, longest_string + 1);
        const char c = take();
        if (c == at_end) break;
        if (token_.text.size() > longest_string) {
            report("ERROR : quoted string exceeds maximum character length : %s @ %d\n", token_.text, Line);
            return TokenId::error;
        }
        if (c == '"') return TokenId::quoted;
    }
    open_quote_line_ = Line;
    return TokenId::error;
}

// Adds characters to the token until it is `longest`. Neither a newline nor a zero byte may be `wanted`.
void Input::append_while(auto wanted, std::size_t longest) {
    do {
        std::string_view room = unread_.substr(0, longest - token_.text.size());
        const std::string_view run = take_while(room, wanted);
        token_.text += run;
        unread_.remove_prefix(run.size());
    } while (unread_.empty() && refill());
}

char Input::peek() {
    if (unread_.empty() && !refill()) return at_end;
    if (unread_.front() == '\0') end_run("ERROR: The file holds a zero byte @ %d \n", Line);
    return unread_.front();
}

char Input::take() {
    const char c = peek();
    if (c != at_end) unread_.remove_prefix(1);
    if (c == '\n') ++Line;
    return c;
}

// False at the end of the file.
bool Input::refill() {
    buffer_.resize(buffer_size);
    unread_ = {buffer_.data(), std::fread(buffer_.data(), 1, buffer_.size(), stream_.get())};
    if (std::ferror(stream_.get()) != 0) end_run("ERROR: The file cannot be read @ %d \n", Line);
    return !unread_.empty();
}

}  // namespace vek
