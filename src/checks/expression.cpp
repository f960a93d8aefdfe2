/*
 * Evaluates expression texts over one table of variables that outlives each call.
 * evaluateExpression() clears the table first and reports the value and the names used, while
 * C_evaluate_expression() goes through assign(), which composes a statement and keeps what earlier
 * calls stored. A call of the first between two calls of the second therefore wipes what the later
 * one would read. Nothing guards the table, so evaluations must not run at the same time.
 */
#include "checks/expression.h"

#include <cmath>
#include <cstddef>
#include <exception>
#include <limits>
#include <new>

#include "checks/expression_parser.h"
#include "checks/expression_scanner.h"
#include "core/format.h"
#include "core/text.h"
#include "vek/vekload.h"

namespace vek {
namespace {

// Outlives an evaluation, so that one call of C_evaluate_expression can read what an earlier one assigned.
ExpressionVariables variable;

// Cuts the text to capacity - 1 characters; copy() returns how many it wrote, which is where the
// terminator goes. The capacity must be at least 1, or the subtraction wraps.
void copy_out(std::string_view text, char* buffer, std::size_t capacity) {
    if (buffer) buffer[text.copy(buffer, capacity - 1)] = '\0';
}

// Converting a double outside the range of int is undefined, so this comes before the cast. NaN
// fails both comparisons and is refused too.
bool fits_an_int(double whole) {
    return whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
}

// With the name "x" and the expression "7/2", the text is "x = 7/2;", the table keeps 3.5 and the
// result reads "3". The lookup uses the name without the prefix; if the table lacks it, the result
// stays unwritten and the call still succeeds.
bool assign(std::string_view prefix, std::string_view name, std::string_view expression, char* result,
            char* message) {
    const std::string text = formatted("%s%s = %s;", prefix, name, expression);
    try {
        evaluate_statements(text, variable);
        if (const auto row = variable.find(name); row != variable.end()) {
            const double whole = std::trunc(row->second);
            // Thrown into the handler below, with the end of the statement as its place. The
            // variable keeps its large value.
            if (!fits_an_int(whole)) throw ExpressionError{"Result Out of Range", text.size()};
            copy_out(formatted("%d", static_cast<int>(whole)), result, VEK_RESULT_CAPACITY);
        }
        return true;
    } catch (const ExpressionError& error) {
        // Positions count within the composed statement, not the caller's expression: "x = 1/0;"
        // fails at column 8.
        const auto [line, column] = position_in(text, error.offset);
        copy_out(formatted("%s at line %d, column %d\n", error.message, line, column), message,
                 VEK_MESSAGE_CAPACITY);
        return false;
    }
}

}  // namespace

std::optional<Evaluation> evaluateExpression(std::string_view text) {
    variable.clear();
    try {
        Evaluation evaluation{.value = evaluate_statements(text, variable)};
        for (const auto& [name, value] : variable) evaluation.variables.push_back(name);
        return evaluation;
    } catch (const ExpressionError&) {
        return std::nullopt;
    }
}

}  // namespace vek

int C_evaluate_expression(const char* prefix, const char* name, const char* expression, char* result,
                          void* /*unused*/, int* status, char* message, void* /*also_unused*/, int* flag) {
    using vek::text_or_empty;
    bool evaluated = false;
    // An ExpressionError is no std::exception and would pass both handlers; assign() has to deal
    // with it itself.
    try {
        evaluated =
            vek::assign(text_or_empty(prefix), text_or_empty(name), text_or_empty(expression), result, message);
    } catch (const std::bad_alloc&) {
        // Copies a literal, so that reporting the lack of memory needs no memory.
        vek::copy_out("Out of memory\n", message, VEK_MESSAGE_CAPACITY);
    } catch (const std::exception& error) {
        vek::copy_out(error.what(), message, VEK_MESSAGE_CAPACITY);
    }
    if (status) *status = evaluated ? 0 : -1;
    if (flag) *flag = evaluated ? -1 : 0;
    return evaluated ? 0 : VEK_FAILED;
}
