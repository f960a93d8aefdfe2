// What the attribute lists of QoS rules, policies and classes have in common.
#pragma once

#include <string>

#include "core/messages.h"
#include "model/common.h"
#include "syntax/attribute_list.h"

namespace vek {

inline constexpr Wording no_equals_sign = "Error: Invalid syntax '=' expected @ %d\n";
inline constexpr Wording value_too_long = "Error: token size exceeds datbase field size :  '%s' @ %d\n";
inline constexpr Wording duplicate_policy_token = "ERROR: Duplicate token: '%s' @ %d\n";

// Said of a MATCH and of a CLASS, though it speaks of route maps.
inline constexpr Wording no_item_number = "route map sequence  number expected: %s  @%d\n";

// Repetitions are left to each item, which minds them only once it has read the value.
constexpr ListSyntax qos_list(Wording not_attribute) {
    return {.no_equals = no_equals_sign,
            .no_open = "Error: Invalid syntax '(' expected @ %d\n",
            .not_attribute = not_attribute,
            .no_assignment = no_equals_sign,
            .no_separator = "Error:',' or ')' expected : %s @ %d\n",
            .nests = true};
}

// A quoted value within its keyword's length. It is the attribute, not the value, that `not_quoted` names.
std::string quoted_text(const AttributeList& list, const Attribute& given, Wording not_quoted);

void add_qos_context(Contexts& contexts, const AttributeList& list, const Attribute& given, const Node& node);

// `weight` is that of a value which is no context.
std::string qos_repeatby(const AttributeList& list, const Attribute& given, const Node& node, Weight weight);

// Reads the "# 2" of an item that must be the next of its kind.
void read_item_number(Reader& in, int expected, Wording not_number, Format<int, std::string, int> out_of_sequence);

// Completes with the current line an objection that lacks one.
Verdict with_line(const Verdict& verdict);

}  // namespace vek
