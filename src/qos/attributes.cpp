/*
 * Reads the kinds of value that QoS rules, policies and classes share: quoted texts, contexts,
 * repeat-by values and item numbers. The attribute list and the context code do most of the
 * checking; what is added here is the wording and the weight of each objection.
 */
#include "qos/attributes.h"

#include "core/text.h"
#include "syntax/context_rule.h"

namespace vek {
namespace {

// Goes by the kind of token, not its text. The objection gives the attribute's own line, since the
// list may have been read to its end by now.
void expect_quotes(const Attribute& given, Wording otherwise) {
    if (given.value.id != TokenId::quoted) fail_about(otherwise, given.name, given.line);
}

}  // namespace

std::string quoted_text(const AttributeList& list, const Attribute& given, Wording not_quoted) {
    expect_quotes(given, not_quoted);
    return list.limited(given, value_too_long);
}

void add_qos_context(Contexts& contexts, const AttributeList& list, const Attribute& given, const Node& node) {
    expect_quotes(given, "Error: Specify CONTEXT within quotes: %s @ %d\n");
    add_context(contexts, list, given, node,
                {.refused = OnRefusal::report,
                 .no_function = reports("Error:context should have a aggregation function: %s @ %d\n"),
                 .too_many = "Error: Maximum of three contexts can be defined :  @%d\n"});
    list.check_length(given.name, given.value.text, value_too_long, given.line);
}

std::string qos_repeatby(const AttributeList& list, const Attribute& given, const Node& node, Weight weight) {
    return context_value(
        list, given, node,
        {.not_quoted = "Error: Specify repeatby value within quotes: %s @ %d\n",
         .refused = weight == Weight::fail ? OnRefusal::fail : OnRefusal::report,
         .no_function = {"Error: Repeatby field should have a aggregation function: %s @ %d\n", weight},
         .too_long = over_length});
}

void read_item_number(Reader& in, int expected, Wording not_number, Format<int, std::string, int> out_of_sequence) {
    in.expect(TokenId::hash, "Error: Keyword '#' expected: %s @%d\n");
    const Token number = in.expect(TokenId::number, not_number);
    // With 2 expected, "# 3" is refused, so items can be neither skipped nor swapped.
    if (leading_number(number.text) != expected) fail(out_of_sequence, expected, number.text, Line);
}

// The verdict's text fills the %s, so a text meant for this must not bring a line of its own.
Verdict with_line(const Verdict& verdict) { return verdict ? verdict : refusal("%s @%d\n", verdict.message, Line); }

}  // namespace vek
