/*
 * Checks a context value against its node and the item's rule, then stores it among the item's
 * contexts.
 */
#include "syntax/context_rule.h"

#include "checks/references.h"

namespace vek {

std::string context_value(const Reader& in, const Attribute& given, const Node& node, const ContextRule& rule) {
    std::string context = given.expect(TokenId::quoted, rule.not_quoted);

    const FunctionVerdict found = validate_context(node, context);
    const bool passed = raise_unless(found, rule.refused == OnRefusal::fail ? Weight::fail : Weight::report);
    // After a refusal this test runs only for report_both; otherwise the refusal is the only
    // complaint about the function.
    if ((passed || rule.refused == OnRefusal::report_both) && found.kind != FunctionKind::address) {
        rule.no_function.raise(context, given.line);
    }

    in.check_length(given.name, context, rule.too_long, given.line);
    return context;
}

void add_context(Contexts& contexts, const Reader& in, const Attribute& given, const Node& node,
                 const ContextRule& rule) {
    const std::string context = context_value(in, given, node, rule);
    // Tested before adding: afterwards, a valid third context would already look like one too
    // many.
    if (contexts.full()) rule.too_many.raise(context, given.line);
    contexts.add(context);
}

}  // namespace vek
