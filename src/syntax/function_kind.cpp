/*
 * Finds a reference's kind by checking it, with the verdict passed through fail_unless first.
 */
#include "syntax/function_kind.h"

namespace vek {

FunctionKind function_kind(const Node& node, const Contexts& contexts, std::string_view reference) {
    const FunctionVerdict verdict = check_addrandvars(node, contexts, reference);
    fail_unless(verdict);
    return verdict.kind;
}

}  // namespace vek
