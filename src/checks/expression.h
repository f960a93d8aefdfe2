// Arithmetic expressions, as written in address octets and EVALEXP values. See docs/language/expressions.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vek {

struct Evaluation {
    double value;                        // of the last statement; 0 when there is none
    std::vector<std::string> variables;  // every name read or assigned, once each, in byte order
};

// Evaluates a text in which every variable starts at 0. Gives nothing when the text has an error of any kind.
std::optional<Evaluation> evaluateExpression(std::string_view text);

}  // namespace vek
