#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/keywords.h"
#include "core/token.h"

namespace vek {

// The description file, as tokens. Words end at white space and at = ( ) ; , # . & > each of which is a token of
// its own; a word that begins with -- comments out the rest of its line. Reading counts `Line`.
class Input {
public:
    explicit Input(const char* filename);

    bool is_open() const { return stream_ != nullptr; }

    // Ends the run at a zero byte or a failed read.
    const Token& get_token(const KeywordTable& keywords);

    // Makes `token` the next one read. Unless it is a number or the end of the file, it is looked up anew.
    void setnexttoken(Token token) { pushed_back_ = std::move(token); }

    const Token& last_token() const { return token_; }

    // The line at which the file ended inside a quoted string. The tokenizer says nothing of it: most readers
    // refuse the error token in their own words.
    std::optional<int> open_quote_line() const { return open_quote_line_; }

    // The line at which a long text was written since `forget_texts`; the current line if it never was.
    int line_of(std::string_view text) const;
    void forget_texts() { long_texts_.clear(); }

private:
    struct Closer {
        void operator()(std::FILE* stream) const { static_cast<void>(std::fclose(stream)); }
    };

    struct Occurrence {
        std::string text;
        int line;
    };

    char peek();
    char take();
    void append_while(auto wanted, std::size_t longest);
    bool refill();

    TokenId scan(const KeywordTable& keywords);
    bool read_word();
    TokenId parseQuoteString();
    void skip_rest_of(int line);

    std::unique_ptr<std::FILE, Closer> stream_;
    std::vector<char> buffer_;
    std::string_view unread_;  // of the buffer

    Token token_;
    std::optional<Token> pushed_back_;
    std::vector<Occurrence> long_texts_;
    std::optional<int> open_quote_line_;
};

}  // namespace vek
