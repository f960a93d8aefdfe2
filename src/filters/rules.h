// The words and the rules for values that several filter blocks share.
#pragma once

#include <string>
#include <type_traits>

#include "model/common.h"
#include "syntax/attribute_list.h"
#include "syntax/context_rule.h"

namespace vek {

inline constexpr ValueTable AccessListTypes{"permit", "deny"};

inline constexpr Wording not_permit_or_deny = "ERROR: permit/deny expected : %s @ %d\n";
inline constexpr Wording mandatory_field_missing = "ERROR : Mandatory field '%s' is not defined: %d\n";
inline constexpr Wording context_not_quoted = "ERROR: Specify context value within quotes: %s @ %d\n";

// How the items word the faults of their lists, but for the few changes that each states.
inline constexpr ListSyntax filter_item_syntax{
    .no_equals = "ERROR: Invalid syntax '=' expected @ %d\n",
    .no_open = "ERROR: Invalid syntax '(' expected @ %d\n",
    .repeated = "ERROR: Duplicate token: '%s' @ %d\n",
    .not_attribute = "ERROR: Invalid attribute name : %s @ %d\n",
    .no_assignment = "ERROR: Invalid syntax '=' expected @ %d\n",
    .no_separator = "ERROR:',' or ')' expected : %s @ %d\n",
};

// A copy with one field changed:  with(filter_item_syntax, &ListSyntax::no_open, "…")
template <class Settings, class Field>
constexpr Settings with(Settings settings, Field Settings::*field, std::type_identity_t<Field> value) {
    settings.*field = value;
    return settings;
}

// The FORMAT items also quote what they found.
inline constexpr ListSyntax filter_entry_syntax{
    .no_equals = "ERROR: Invalid syntax '=' expected : %s @ %d\n",
    .no_open = "ERROR: Invalid syntax '(' expected : %s @ %d\n",
    .repeated = filter_item_syntax.repeated,
    .not_attribute = filter_item_syntax.not_attribute,
    .no_assignment = "ERROR: Invalid syntax '=' expected : %s @ %d\n",
    .no_separator = filter_item_syntax.no_separator,
};

inline constexpr ContextRule filter_context_rule{
    .not_quoted = context_not_quoted,
    .no_function = "ERROR: Context should have a aggregation function: %s @ %d\n",
    .too_long = over_length,
    .too_many = "ERROR: Maximum of three contexts can be given: @ %d\n",
};

// The value of a REPEATBY. The weight is that of a text that is no context.
std::string repeatby_value(const AttributeList& list, const Attribute& given, const Node& node, Weight weight);

// A quoted value within its keyword's maximum length.
std::string quoted_value(const AttributeList& list, const Attribute& given, Wording not_quoted);

struct AddressRule {
    Wording not_quoted;
    Wording no_function;
};

// A quoted call of an address function. Under a context the empty text passes too: it takes the context's kind.
std::string address_value(const Attribute& given, const Node& node, const Contexts& contexts,
                          const AddressRule& rule);

// A number from 1 to 32, or AUTO, which is stored as -1.
int bit_count(const Attribute& given);

}  // namespace vek
