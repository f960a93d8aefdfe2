// The tokens of an expression. The parser asks for what it can accept next, so "+=" is one token after an
// assignment's target and two anywhere else.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vek {

// The first error ends an evaluation.
struct ExpressionError {
    std::string message;
    std::size_t offset;
};

struct TextPosition {
    int line;
    int column;
};

// Lines and columns count from 1, with a tab stop every eight columns.
TextPosition position_in(std::string_view text, std::size_t offset);

// Always stands at the start of a token or at the end of the text: white space and comments are behind it.
class ExpressionScanner {
public:
    explicit ExpressionScanner(std::string_view text);

    bool at_end() const { return rest_.empty(); }
    bool at(std::string_view symbol) const { return rest_.starts_with(symbol); }
    bool at_number() const;
    bool at_name() const;

    bool accept(std::string_view symbol);
    void expect(std::string_view symbol);
    double number();
    std::string_view name(std::size_t longest);

    std::size_t offset() const { return size_ - rest_.size(); }

    // Fails just after the last token read.
    [[noreturn]] void fail(std::string_view message) const;

    // Fails just after the next character, which cannot continue the text.
    [[noreturn]] void unexpected() const;

private:
    bool take(std::string_view characters);
    double exponent();
    void end_token();
    void skip_past(std::string_view terminator);
    [[noreturn]] void missing_digit() const;
    std::size_t past_next() const;

    std::string_view rest_;
    std::size_t size_;
    std::size_t token_end_ = 0;
};

}  // namespace vek
