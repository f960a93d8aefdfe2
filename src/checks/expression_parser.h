// The grammar of expressions. A text is evaluated while it is parsed.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace vek {

using ExpressionVariables = std::map<std::string, double, std::less<>>;

// The value of the text's last statement. Names that `variables` lacks are entered with 0. Throws ExpressionError,
// and what was evaluated until then keeps its effect.
double evaluate_statements(std::string_view text, ExpressionVariables& variables);

}  // namespace vek
