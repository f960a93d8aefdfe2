// What the members of a connection type and those of a logical path have in common:
//
//     MEMBER = ( NODE = domain.nodetype , KEY = value , … )
#pragma once

#include "syntax/attribute_list.h"
#include "syntax/node_name.h"

namespace vek {

// INTERFACETYPES and APS are worded as MEMBER is, but for what is passed here.
constexpr ListSyntax item_syntax(Wording not_attribute, Wording no_separator, Closing closing) {
    constexpr Wording no_equals = "ERROR: Invalid syntax '=' expected :%s @ %d\n";
    return {.no_equals = no_equals,
            .no_open = "ERROR: Invalid syntax '(' expected :%s @ %d\n",
            .repeated = reports("ERROR: Duplicate token: '%s' @ %d\n"),
            .not_attribute = not_attribute,
            .no_assignment = no_equals,
            .no_separator = no_separator,
            .closing = closing,
            .kind_first = true};
}

inline constexpr ListSyntax member_syntax =
    item_syntax("ERROR: Invalid attribute name : %s @ %d\n", "ERROR: Invalid syntax ',' expected:%s @ %d\n",
                Closing::after_value);

constexpr NodeSyntax member_node(Wording unknown_nodetype) {
    return {
        .rejected = "ERROR: Unexpected end of file :%s @ %d\n",
        .unknown_domain = reports("ERROR: Domain undefined :%s @ %d\n"),
        .no_dot = "ERROR:'.' expected as a qualifer for node type:%s @ %d\n",
        .nodetype_not_word = "ERROR: Node expected expected : %s @%d\n",
        .unknown_nodetype = reports(unknown_nodetype),
    };
}

}  // namespace vek
