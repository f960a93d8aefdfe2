/*
 * Cuts an expression's text into tokens as the parser asks for them. The scanner keeps just the
 * unread rest, and the offset follows from how much of it is left. accept(), number() and name()
 * finish through end_token(), which notes where the token stopped and then drops white space and
 * comments. Errors carry either that noted end or the place of the next character, and
 * position_in() turns such an offset into a line and a column.
 */
#include "checks/expression_scanner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "core/format.h"
#include "core/text.h"

namespace vek {
namespace {

constexpr bool starts_name(char c) { return is_letter(c) || c == '_'; }
constexpr bool continues_name(char c) { return starts_name(c) || is_digit(c); }

// Adds up in a double, so a long run of digits loses precision, and in the extreme becomes
// infinite, but does not wrap. No digits give 0.
double whole_value(std::string_view digits) {
    return std::accumulate(digits.begin(), digits.end(), 0.0,
                           [](double value, char digit) { return value * 10 + (digit - '0'); });
}

// Works from the last digit to the first: for "25", 5 / 10 is 0.5, and (2 + 0.5) / 10 is 0.25.
double fraction_value(std::string_view digits) {
    return std::accumulate(digits.rbegin(), digits.rend(), 0.0,
                           [](double rest, char digit) { return (digit - '0' + rest) / 10; });
}

// What a syntax error calls the first character of a text.
std::string describe_first(std::string_view text) {
    if (text.empty()) return "eof";
    const char c = text.front();
    if (is_digit(c)) return "digit";
    if (c == '\n') return "'\\n'";
    // Bytes above 127 are negative where char is signed and above '~' where it is not, so the two
    // comparisons catch them on either platform.
    if (c < ' ' || c > '~' || c == '\\') return "input";
    return formatted("'%c'", c);
}

// Caps the count first, as a larger one would not survive the cast to int.
int saturated(std::size_t count) {
    return static_cast<int>(std::min<std::size_t>(count, std::numeric_limits<int>::max()));
}

}  // namespace

TextPosition position_in(std::string_view text, std::size_t offset) {
    constexpr std::size_t tab_width = 8;
    std::size_t lines = 0;
    std::size_t columns = 0;
    for (const char c : text.substr(0, offset)) {
        if (c == '\n') {
            ++lines;
            columns = 0;
        } else if (c == '\t') {
            // Moves to the next multiple of 8: from 3 columns to 8, and from 8 to 16.
            columns += tab_width - columns % tab_width;
        } else if (c != '\r' && c != '\f') {
            ++columns;
        }
    }
    return {saturated(lines + 1), saturated(columns + 1)};
}

// Drops leading blanks and comments, so that the first question already meets a token.
ExpressionScanner::ExpressionScanner(std::string_view text) : rest_{text}, size_{text.size()} { end_token(); }

// A lone "." counts as a number here, and number() then reports the missing digit.
bool ExpressionScanner::at_number() const { return !at_end() && (is_digit(rest_.front()) || at(".")); }

bool ExpressionScanner::at_name() const { return !at_end() && starts_name(rest_.front()); }

// Reads nothing when the symbol is not next, so the parser can try one alternative after another.
bool ExpressionScanner::accept(std::string_view symbol) {
    if (!take(symbol)) return false;
    end_token();
    return true;
}

void ExpressionScanner::expect(std::string_view symbol) {
    if (!accept(symbol)) unexpected();
}

// 12   12.   12.5   .5   1e3   2.5E-2
double ExpressionScanner::number() {
    // The parts are read with take(), which skips no blanks, so "1 .5" is two numbers and not one.
    const std::string_view whole = take_while(rest_, is_digit);
    const std::string_view fraction = take(".") ? take_while(rest_, is_digit) : "";
    if (whole.empty() && fraction.empty()) missing_digit();

    double value = whole_value(whole) + fraction_value(fraction);
    if (take("e") || take("E")) {
        const double scale = std::pow(10.0, exponent());
        if (value != 0) value *= scale;  // zero stays zero, even on an infinite scale
    }
    end_token();
    return value;
}

std::string_view ExpressionScanner::name(std::size_t longest) {
    const std::size_t start = offset();
    const std::string_view word = take_while(rest_, continues_name);
    // The error stands just after the first character that is too many.
    if (word.size() > longest) throw ExpressionError{"Character Stack Overflow", start + longest + 1};
    end_token();
    return word;
}

void ExpressionScanner::fail(std::string_view message) const {
    throw ExpressionError{std::string{message}, token_end_};
}

void ExpressionScanner::unexpected() const {
    throw ExpressionError{formatted("Unexpected %s", describe_first(rest_)), past_next()};
}

// Unlike accept(), does not end the token.
bool ExpressionScanner::take(std::string_view characters) {
    if (!at(characters)) return false;
    rest_.remove_prefix(characters.size());
    return true;
}

double ExpressionScanner::exponent() {
    const bool negative = take("-");
    const bool has_sign = negative || take("+");
    const std::string_view digits = take_while(rest_, is_digit);
    // "1e+" reports a missing digit, whereas "1ex" reports the unexpected 'x'.
    if (digits.empty() && has_sign) missing_digit();
    if (digits.empty()) unexpected();
    return negative ? -whole_value(digits) : whole_value(digits);
}

void ExpressionScanner::end_token() {
    // Noted before the blanks go, so that fail() points at the token and not past the space behind
    // it.
    token_end_ = offset();
    take_while(rest_, is_space);
    while (at("/*") || at("//")) {
        const std::string_view terminator = at("/*") ? "*/" : "\n";
        rest_.remove_prefix(2);
        skip_past(terminator);
        take_while(rest_, is_space);
    }
}

void ExpressionScanner::skip_past(std::string_view terminator) {
    // Without a terminator, find() gives a huge position; the minimum then drops all the rest, and
    // the error names "eof".
    rest_.remove_prefix(std::min(rest_.find(terminator), rest_.size()));
    if (!take(terminator)) unexpected();
}

void ExpressionScanner::missing_digit() const {
    throw ExpressionError{formatted("Missing %s", "digit"), past_next()};
}

// A syntax error is found on reading the character that cannot continue the text, and so stands after it.
std::size_t ExpressionScanner::past_next() const { return at_end() ? offset() : offset() + 1; }

}  // namespace vek
