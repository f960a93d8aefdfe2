/*
 * Computes an expression by recursive descent while it reads it, without building a tree. Control
 * runs from statements() through expression(), conditional(), binary() and unary() to primary(),
 * from the loosest binding to the tightest, and each level hands back a double. The scanner shows
 * what comes next, and nested() bounds the depth wherever a level waits for an operand. Variables
 * live in the caller's map, so assignments made before an error remain. An error leaves as an
 * ExpressionError and ends the use of that Parser.
 */
#include "checks/expression_parser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <iostream>
#include <optional>

#include "checks/expression_scanner.h"
#include "core/format.h"

namespace vek {
namespace {

// Counts the whole map, including what it held before this text.
constexpr std::size_t most_variables = 100;
// Shared by the names that wait for an operand and the name being read; see name().
constexpr std::size_t most_pending_characters = 1000;
// Summed over all calls that are open at once, not a limit for each call.
constexpr std::size_t most_pending_arguments = 200;
constexpr int deepest_nesting = 128;

using Operation = double (*)(double, double);

// Turns a standard function object into a plain function that fits Operation. Comparisons and
// logical operators yield a bool, which becomes 1 or 0, so "2 && 3" is 1.
template <class Standard>
double applied(double left, double right) {
    return Standard{}(left, right);
}

// Every function has the same two-parameter form so that one pointer type fits the table. Those of
// one argument ignore the second.
struct Function {
    std::string_view name;
    std::size_t arguments;
    Operation compute;
};

// Results are passed on unchecked: sqrt(-1) gives NaN and no error.
constexpr std::array functionTable{
    Function{"acos", 1, [](double x, double) { return std::acos(x); }},
    Function{"asin", 1, [](double x, double) { return std::asin(x); }},
    Function{"atan", 1, [](double x, double) { return std::atan(x); }},
    Function{"atan2", 2, [](double y, double x) { return std::atan2(y, x); }},
    Function{"cos", 1, [](double x, double) { return std::cos(x); }},
    Function{"cosh", 1, [](double x, double) { return std::cosh(x); }},
    Function{"exp", 1, [](double x, double) { return std::exp(x); }},
    Function{"fabs", 1, [](double x, double) { return std::fabs(x); }},
    Function{"fmod", 2, [](double x, double y) { return std::fmod(x, y); }},
    Function{"log", 1, [](double x, double) { return std::log(x); }},
    Function{"log10", 1, [](double x, double) { return std::log10(x); }},
    Function{"sin", 1, [](double x, double) { return std::sin(x); }},
    Function{"sinh", 1, [](double x, double) { return std::sinh(x); }},
    Function{"sqrt", 1, [](double x, double) { return std::sqrt(x); }},
    Function{"tan", 1, [](double x, double) { return std::tan(x); }},
    Function{"tanh", 1, [](double x, double) { return std::tanh(x); }},
};

// The precedence stays 0 for assignments, which binary() does not look at.
struct Operator {
    std::string_view symbol;
    Operation compute;
    int precedence = 0;
};

// A symbol stands before any shorter one that it begins with.
constexpr std::array binary_operators{
    Operator{"||", applied<std::logical_or<>>, 1}, Operator{"&&", applied<std::logical_and<>>, 2},
    Operator{"==", applied<std::equal_to<>>, 3},   Operator{"!=", applied<std::not_equal_to<>>, 3},
    Operator{"<=", applied<std::less_equal<>>, 4}, Operator{">=", applied<std::greater_equal<>>, 4},
    Operator{"<", applied<std::less<>>, 4},        Operator{">", applied<std::greater<>>, 4},
    Operator{"+", applied<std::plus<>>, 5},        Operator{"-", applied<std::minus<>>, 5},
    Operator{"*", applied<std::multiplies<>>, 6},  Operator{"/", applied<std::divides<>>, 6},
};

// "=" also matches the start of "==", which assignment() has to rule out itself.
constexpr std::array assignment_operators{
    Operator{"=", [](double, double value) { return value; }},
    Operator{"+=", applied<std::plus<>>},
    Operator{"-=", applied<std::minus<>>},
    Operator{"*=", applied<std::multiplies<>>},
    Operator{"/=", applied<std::divides<>>},
};

// The depth and the pending counts are not restored when an error is thrown, so a Parser must not
// be used again after one. It holds a view and a reference, and both the text and the map must
// outlive it.
class Parser {
public:
    Parser(std::string_view text, ExpressionVariables& variables) : text_{text}, in_{text}, variables_{variables} {}

    // [expression] { (";" | ",") [expression] }
    double statements() {
        double value = 0;
        do {
            // An empty statement leaves the value of the one before: "2;" gives 2 and ";" gives 0.
            if (!in_.at_end() && !in_.at(";") && !in_.at(",")) value = expression();
        } while (in_.accept(";") || in_.accept(","));
        // Text that cannot continue an expression ends the loop, as the second number of "1 2"
        // does, and is refused here.
        if (!in_.at_end()) in_.unexpected();
        return value;
    }

private:
    double expression() {
        const std::optional<double> assigned = assignment();
        return assigned ? *assigned : conditional();
    }

    // name ("=" | "+=" | "-=" | "*=" | "/=") expression. Anything else is left unread.
    std::optional<double> assignment() {
        if (!in_.at_name()) return std::nullopt;
        // A name may begin an assignment or an ordinary operand, and only the operator after it
        // tells. Copying the scanner allows a return to the name; nothing has been evaluated by
        // then, so there is nothing else to undo.
        const ExpressionScanner start = in_;
        const std::string_view target = name();
        const Operator* op = next_of(assignment_operators);
        if (!op || in_.at("==")) {
            in_ = start;
            return std::nullopt;
        }
        in_.expect(op->symbol);
        // The operand is evaluated before the target is looked up, so the operator sees what the
        // operand assigned: with "a += (a = 2)", a is 2 by then and ends as 4.
        const double operand = nested([this] { return expression(); }, target);
        double& variable = locateVariable(target);
        // A division by zero throws before the variable is written, so it keeps its old value.
        return variable = apply(*op, variable, operand);
    }

    // binary ["?" expression ":" conditional]. Like "&&" and "||", it evaluates the operand that it does not need.
    double conditional() {
        // Every binary operator has a precedence above 0, so this reads them all.
        const double condition = binary(0);
        if (!in_.accept("?")) return condition;
        // An assignment or a division by zero in the branch that is not chosen still takes effect.
        // The last branch is a conditional, which makes "0 ? 1 : 0 ? 2 : 3" group to the right and
        // give 3.
        const double if_true = nested([this] { return expression(); });
        in_.expect(":");
        const double if_false = nested([this] { return conditional(); });
        return condition != 0 ? if_true : if_false;
    }

    // unary { operator unary }, as far as the operators bind tighter than `precedence`
    double binary(int precedence) {
        double left = unary();
        while (const Operator* op = next_of(binary_operators)) {
            // Stopping at an equal precedence groups to the left. In "8-3-2" the operand of the
            // first "-" is read with precedence 5 and stops at the second "-", giving 5 and then
            // 3. In "2+3*4" the "*" has 6, so the operand becomes 12. The operator that stops the
            // loop is still unread, for the caller to take.
            if (op->precedence <= precedence) break;
            in_.expect(op->symbol);
            left = apply(*op, left, nested([this, op] { return binary(op->precedence); }));
        }
        return left;
    }

    // ("-" | "+") unary  |  primary ["**" unary]
    double unary() {
        const auto operand = [this] { return unary(); };
        // The sign applies to the whole power, so "-2**2" is -4. The exponent is itself a unary,
        // so "2**-1" is 0.5 and "2**3**2" is 2 to the 9th, 512.
        if (in_.accept("-")) return -nested(operand);
        if (in_.accept("+")) return nested(operand);
        const double base = primary();
        return in_.accept("**") ? std::pow(base, nested(operand)) : base;
    }

    // number  |  name  |  name "(" arguments ")"  |  "!" primary  |  "(" expression ")"
    double primary() {
        if (in_.at_number()) return in_.number();
        if (in_.at_name()) {
            const std::string_view word = name();
            // A word before "(" is not looked up as a variable, so function names take no place in
            // the table.
            return in_.accept("(") ? nested([this, word] { return callFunction(word); }, word)
                                   : locateVariable(word);
        }
        // Binds to a primary alone: "!a == b" compares !a with b, and "!-1" is an error because a
        // primary has no sign.
        if (in_.accept("!")) return nested([this] { return primary(); }) == 0 ? 1 : 0;
        // Whatever else stands where an operand is needed fails here, including the end of the
        // text.
        in_.expect("(");
        const double value = nested([this] { return expression(); });
        in_.expect(")");
        return value;
    }

    // [expression { "," expression }] ")"
    double callFunction(std::string_view function_name) {
        std::array<double, 2> arguments{};  // no function takes more
        std::size_t count = 0;
        if (!in_.at(")")) {
            do {
                const double value = expression();
                // In "atan2(1, fmod(5, 3))" the count reaches 3 within fmod, falls back to 1 when
                // fmod closes, and is 2 when atan2 does.
                if (++pending_arguments_ > most_pending_arguments) in_.fail("Argument Stack Full");
                // Surplus arguments are evaluated and counted but not stored; the count then fails
                // the check below.
                if (count < arguments.size()) arguments[count] = value;
                ++count;
            } while (in_.accept(","));
        }
        in_.expect(")");
        pending_arguments_ -= count;

        // The name is checked after the arguments have run, so their assignments stay and an error
        // in them is reported first.
        const auto function = std::ranges::find(functionTable, function_name, &Function::name);
        if (function == functionTable.end()) in_.fail("Unknown Function");
        if (count != function->arguments) in_.fail("Wrong Number of Arguments");
        return function->compute(arguments[0], arguments[1]);
    }

    // Reads what an operator, a parenthesis or a call is waiting for. Every recursion passes through here, so no
    // text can exhaust the machine's stack.
    template <class Phrase>
    double nested(Phrase phrase, std::string_view pending_name = {}) {
        // With parentheses alone, 128 levels pass and the 129th fails.
        if (++depth_ > deepest_nesting) overflow();
        pending_characters_ += pending_name.size();
        const double value = phrase();
        pending_characters_ -= pending_name.size();
        --depth_;
        return value;
    }

    // Besides throwing, it writes to the error stream, which the other errors do not.
    [[noreturn]] void overflow() const {
        const auto [line, column] = position_in(text_, in_.offset());
        std::cerr << formatted("\nParser stack overflow, line %d, column %d\n", line, column);
        throw ExpressionError{"Parser stack overflow", in_.offset()};
    }

    // The subtraction cannot wrap: each pending name was read under this same limit, so their sum
    // stays within 1000.
    std::string_view name() { return in_.name(most_pending_characters - pending_characters_); }

    // Only looks, and leaves the symbol unread. The pointer goes into a constant table, so it
    // stays valid while the operand is parsed.
    template <std::size_t N>
    const Operator* next_of(const std::array<Operator, N>& operators) const {
        const auto op = std::ranges::find_if(operators, [this](const Operator& o) { return in_.at(o.symbol); });
        return op == operators.end() ? nullptr : &*op;
    }

    double apply(const Operator& op, double left, double right) const {
        // Covers both "/" and "/=".
        if (op.symbol.starts_with('/') && right == 0) in_.fail("Divide by Zero");
        return op.compute(left, right);
    }

    // Reading an unknown name enters it as 0, so reads fill the table as assignments do. The
    // reference stays valid when entries are added, because a map does not move its elements.
    double& locateVariable(std::string_view variable_name) {
        if (const auto known = variables_.find(variable_name); known != variables_.end()) return known->second;
        if (variables_.size() >= most_variables) in_.fail("Symbol Table Full");
        return variables_.emplace(variable_name, 0.0).first->second;
    }

    std::string_view text_;
    ExpressionScanner in_;
    ExpressionVariables& variables_;
    int depth_ = 0;
    std::size_t pending_characters_ = 0;  // of the targets and function names whose operands are being read
    std::size_t pending_arguments_ = 0;   // evaluated for calls that are still open
};

}  // namespace

// A new Parser for each text starts the depth and the pending counts at zero, while the map
// carries values from one text to the next.
double evaluate_statements(std::string_view text, ExpressionVariables& variables) {
    return Parser{text, variables}.statements();
}

}  // namespace vek
