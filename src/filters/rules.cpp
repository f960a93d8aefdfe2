/*
 * Reads and checks the single values that several filter blocks share: repeat contexts, quoted
 * texts, address calls and bit counts. Each function takes an attribute already read from its list
 * and returns the value to store.
 */
#include "filters/rules.h"

#include "syntax/function_kind.h"

namespace vek {

std::string repeatby_value(const AttributeList& list, const Attribute& given, const Node& node, Weight weight) {
    // The weight sets two things: how a refused text is treated and how a missing function is
    // raised.
    const ContextRule rule{
        .not_quoted = context_not_quoted,
        .refused = weight == Weight::fail ? OnRefusal::fail : OnRefusal::report_both,
        .no_function = {"ERROR: Repeatby field should have a aggregation function: %s @ %d\n", weight},
        .too_long = over_length,
    };
    return context_value(list, given, node, rule);
}

std::string quoted_value(const AttributeList& list, const Attribute& given, Wording not_quoted) {
    given.expect(TokenId::quoted, not_quoted);
    return list.limited(given, over_length);
}

std::string address_value(const Attribute& given, const Node& node, const Contexts& contexts,
                          const AddressRule& rule) {
    std::string address = given.expect(TokenId::quoted, rule.not_quoted);
    if (function_kind(node, contexts, address) != FunctionKind::address) fail_about(rule.no_function, address);
    return address;
}

int bit_count(const Attribute& given) {
    constexpr Wording not_bit_count = "ERROR:Number (1 to 32) expected : %s @ %d\n";
    const Attribute count = given.in_capitals();
    // Compared in capitals, so auto works too. A written -1 is below 1 and refused, so a result of
    // -1 can only mean AUTO.
    if (count.value.text == "AUTO") return -1;
    const int bits = count.expect_number(not_bit_count);
    if (bits < 1 || bits > 32) fail_about(not_bit_count, count.value.text);
    return bits;
}

}  // namespace vek
