#include "checks/numbers.h"

#include <cstddef>
#include <optional>
#include <string>

#include "checks/expression.h"
#include "checks/references.h"
#include "core/text.h"

namespace vek {
namespace {

constexpr Function Expfunctions[] = {
    {"EVALEXP", FunctionKind::evalexp, FunctionScope::local},
    {"LOOKUP", FunctionKind::lookup, FunctionScope::local},
};

// Stands for every reference when an expression is tried.
constexpr std::string_view trial_value = "123.987468";

struct Argument : Verdict {
    std::string_view text;  // with its parentheses
};

// The value from its first "(" on, which only its last character may close.
Argument argument_of(std::string_view value, Wording no_parenthesis) {
    std::string_view text = value;
    take_until(text, "(");
    if (text.empty()) return {{no_parenthesis.about(value, Line)}};

    int depth = 0;
    for (const char& c : text) {
        if (c == '(') ++depth;
        if (c != ')' || --depth > 0) continue;
        if (&c == &text.back()) return {{}, text};
        return {refusal("ERROR: Invalid characted after EVALEXP: '%s' @ %d\n", value, Line)};
    }
    return {refusal("ERROR: Syntax error, unmatched paranthesis: '%s' @ %d\n", value, Line)};
}

std::string with_trial_values(std::string_view rest) {
    std::string trial{take_until(rest, "<")};
    while (!rest.empty()) {
        take_until(rest, ">");
        take_char(rest, '>');
        take_run(rest, ' ');
        trial.append(trial_value).append(take_until(rest, "<"));
    }
    return trial;
}

// A divisor could be 0 by the accident of the trial value, so each division is tried as a multiplication.
std::optional<Evaluation> try_expression(std::string_view argument) {
    std::string trial = with_trial_values(argument);
    // The text begins and ends with a parenthesis, so a "/" has both neighbours.
    for (std::size_t at = trial.find('/'); at != std::string::npos; at = trial.find('/', at)) {
        if (trial[at - 1] == '*' || trial[at + 1] == '*') return std::nullopt;
        trial[at] = '*';
    }
    return evaluateExpression(trial);
}

// Emits what is wrong, unless that is a reference.
bool validate_evalexp(const Node& node, const Contexts& contexts, std::string_view value) {
    const Argument argument = argument_of(value, "ERROR: Invalid expression function: '%s' @ %d\n");
    if (!argument) {
        addtooutput(argument.message);
        return false;
    }
    const ValueVerdict references = validate_commandvar(node, contexts, argument.text);
    if (!references) return false;

    if (references.type == DataType::string) {
        warn("ERROR: One of variable in expression is not of type 'NUMBER': '%s' @ %d\n", argument.text, Line);
    } else if (const std::optional<Evaluation> evaluation = try_expression(argument.text); !evaluation) {
        warn("ERROR: Expression syntax error: '%s' @ %d\n", value, Line);
    } else if (!evaluation->variables.empty()) {
        warn("Error in eval expression: variables not defined in <>: '%s' @ %d\n", value, Line);
    } else {
        return true;
    }
    return false;
}

Verdict validate_lookup(const Node& node, const Contexts& contexts, std::string_view value) {
    const Argument argument = argument_of(value, "ERROR: Invalid lookup function: '%s' @ %d\n");
    return {argument ? validate_commandvar(node, contexts, argument.text).message : argument.message};
}

Verdict validate_expressionfunc(const Node& node, const Contexts& contexts, std::string_view value) {
    std::string_view rest = value;
    take_run(rest, '(');
    const std::string_view name = take_until(rest, "(");
    if (name.empty()) return refusal("ERROR:  Expression Function name expected:  @ %d\n", Line);

    const Function* function = validate_func(Expfunctions, name);
    if (!function) return refusal("ERROR:  Invalid Function name : %s @ %d\n", name, Line);
    if (function->kind == FunctionKind::lookup) return validate_lookup(node, contexts, value);
    if (validate_evalexp(node, contexts, value)) return {};
    return refusal("ERROR: Invalid expression: '%s' @ %d\n", value, Line);
}

}  // namespace

Verdict validate_numberfunction(const Node& node, const Contexts& contexts, std::string_view value) {
    if (checkisnumber(value)) return {};
    const ValueVerdict references = validate_commandvar(node, contexts, value);
    if (!references || references.type == DataType::number) return {references.message};
    return validate_expressionfunc(node, contexts, value);
}

}  // namespace vek
