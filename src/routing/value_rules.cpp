/*
 * Holds the value checks that several routing items share, with the wordings supplied by the
 * caller. The methods of the attribute list go through the same steps: the token kind first, then
 * the references or the function kind where the rule asks for it, and the length last, so that the
 * returned text has passed all of them. Interface lists have no attribute names and are read token
 * by token with a reader of their own.
 */
#include "routing/value_rules.h"

#include <optional>
#include <utility>

#include "core/text.h"

namespace vek {
namespace {

constexpr KeywordTable interfacelisttokens{"( ) =", {}};

// Lies outside 0 to 32, so a stored AUTO cannot be mistaken for a written length.
constexpr int automatic_prefix = -1;
constexpr int longest_prefix = 32;

}  // namespace

void check_function(const Node& node, const Contexts& contexts, std::string_view reference, FunctionKind wanted,
                    Complaint other_kind, int line) {
    const FunctionVerdict verdict = check_addrandvars(node, contexts, reference);
    // The kind is compared only when the reference itself passed, so one reference gets at most
    // one of the two complaints.
    if (raise_unless(verdict, other_kind.weight) && verdict.kind != wanted) other_kind.raise(reference, line);
}

void expect_quoted_or(TokenId id, const Attribute& given, Wording otherwise) {
    if (given.value.id != TokenId::quoted) given.expect(id, otherwise);
}

int prefix_length(const Attribute& given, std::string_view network, Wording otherwise) {
    // Tested before the number and the network, so AUTO is valid for the default network too.
    if (equal_ignoring_case(given.value.text, "AUTO")) return automatic_prefix;

    const std::string digits = given.in_capitals().expect(TokenId::number, otherwise);
    // Text without a usable number becomes 33, which fails in both branches below: it is not 0,
    // and it is above 32.
    const int length = leading_number(digits).value_or(longest_prefix + 1);
    if (network == default_network) {
        if (length != 0) fail("Error:Value 0 expected for prefix : %s @ %d\n", digits, Line);
    } else if (length < 1 || length > longest_prefix) {
        fail_about(otherwise, digits);
    }
    return length;
}

UnicastItem::UnicastItem(const ProtocolBlock& block, const KeywordTable& keywords, const ListSyntax& syntax)
    : AttributeList{block.file(), keywords, syntax}, node_{block.node()} {}

std::string UnicastItem::any_text(const Attribute& given, Complaint not_quoted, Wording too_long) const {
    given.expect(TokenId::quoted, not_quoted);
    return limited(given, too_long);
}

std::string UnicastItem::with_references(const Attribute& given, Wording not_quoted, Wording too_long) const {
    fail_unless(validate_commandvar(node_, {}, given.expect(TokenId::quoted, not_quoted)));
    return limited(given, too_long);
}

std::string UnicastItem::function(const Attribute& given, FunctionKind wanted, Wording not_quoted,
                                  Complaint other_kind) const {
    check_function(node_, {}, given.expect(TokenId::quoted, not_quoted), wanted, other_kind);
    return limited(given, over_length);
}

std::string UnicastItem::network(const Attribute& given, Wording not_quoted, Wording no_address) const {
    // Even the default network must be quoted, as any_text asks for that.
    if (given.value.text == default_network) return any_text(given, not_quoted);
    return function(given, FunctionKind::address, not_quoted, no_address);
}

std::string UnicastItem::metric_type(const Attribute& given) const {
    given.expect(TokenId::word, "Error: value for metric-type expected : %s @ %d\n");
    return limited(given, over_length);
}

std::vector<std::string> read_interfaces(const ProtocolBlock& block, const InterfaceListSyntax& syntax) {
    Reader in{block.file(), interfacelisttokens};
    in.expect(TokenId::equals, quoting_list.no_equals);
    in.expect(TokenId::open, syntax.no_open);

    std::vector<std::string> interfaces;
    // An empty list is accepted, and so is a comma before the closing bracket: ( "a", ) gives just
    // a.
    for (Token name = in.next(); name.text != ")"; name = in.next()) {
        if (name.id != TokenId::quoted) fail_about(syntax.not_quoted, name.text);
        // This complaint does not abandon the block, so a name of the wrong kind is still added to
        // the result.
        check_function(block.node(), {}, name.text, FunctionKind::interface, reports(syntax.not_interface));
        interfaces.push_back(std::move(name.text));

        const Token separator = in.next();
        if (separator.text == ")") break;
        if (separator.text != ",") fail_about(syntax.no_separator, separator.text);
    }
    return interfaces;
}

}  // namespace vek
