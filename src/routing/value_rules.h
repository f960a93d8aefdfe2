// The kinds of value that the items of several routing blocks take. Each item brings its own wordings.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "checks/references.h"
#include "routing/frame.h"
#include "syntax/attribute_list.h"

namespace vek {

// The one address that is written as it is, and not as a function.
inline constexpr std::string_view default_network = "0.0.0.0";

inline constexpr Wording over_length_error = "ERROR: Token exceeded the max length: %s @%d\n";
inline constexpr Wording boolean_expected = "Error: Invalid syntax boolean value expected @%d\n";

// The items' lists differ mostly in how they miss a "=" or the "(".
constexpr ListSyntax routing_list(Wording no_equals, Wording no_open, Wording no_assignment = {}) {
    return {.no_equals = no_equals,
            .no_open = no_open,
            .repeated = "ERROR: Duplicate token: '%s' @ %d\n",
            .not_attribute = "Error: Invalid attribute name : %s @ %d\n",
            .no_assignment = no_assignment ? no_assignment : no_equals,
            .no_separator = "Error:',' or ')' expected : %s @ %d\n"};
}

inline constexpr ListSyntax terse_list =
    routing_list("Error: Invalid syntax '=' expected @ %d\n", "Error: Invalid syntax '(' expected @ %d\n");
inline constexpr ListSyntax quoting_list = routing_list("Error: Invalid syntax '=' expected : %s @ %d\n",
                                                        "Error: Invalid syntax '(' expected : %s @ %d\n");

// Raises the check's objection to a reference, or else `other_kind` unless it calls a function of the kind wanted.
// Both have the weight of `other_kind`.
void check_function(const Node& node, const Contexts& contexts, std::string_view reference, FunctionKind wanted,
                    Complaint other_kind, int line = Line);

// Abandons the block unless the value is a token of that kind or stands between quotes.
void expect_quoted_or(TokenId id, const Attribute& given, Wording otherwise);

// A number of 1 to 32, or AUTO for -1; for the default network, 0 or AUTO. Only a network that was written before
// its prefix counts.
int prefix_length(const Attribute& given, std::string_view network = {},
                  Wording otherwise = "Error:Number (1 to 32) expected : %s @ %d\n");

// The attribute list of a unicast item. Each rule asks for a quoted value, checks it without contexts, tests its
// length last, and gives its text.
class UnicastItem : public AttributeList {
public:
    UnicastItem(const ProtocolBlock& block, const KeywordTable& keywords, const ListSyntax& syntax);

    const Node& node() const { return node_; }

    std::string any_text(const Attribute& given, Complaint not_quoted, Wording too_long = over_length) const;
    std::string with_references(const Attribute& given, Wording not_quoted, Wording too_long = over_length) const;
    std::string function(const Attribute& given, FunctionKind wanted, Wording not_quoted,
                         Complaint other_kind) const;

    // An address function, or the default network.
    std::string network(const Attribute& given, Wording not_quoted, Wording no_address) const;

    // METRIC-TYPE, which alone is a plain word.
    std::string metric_type(const Attribute& given) const;

private:
    const Node& node_;
};

// How one item words the faults of  = ( "interface", "interface", … )
struct InterfaceListSyntax {
    Wording no_open;
    Wording not_quoted;
    Wording not_interface;  // does not abandon the block
    Wording no_separator;
};

std::vector<std::string> read_interfaces(const ProtocolBlock& block, const InterfaceListSyntax& syntax);

}  // namespace vek
