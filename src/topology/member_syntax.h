// What the members of a connection type and those of a logical path have in common:
//
//     MEMBER = ( NODE = domain.nodetype , KEY = value , … )
#pragma once

#include "syntax/attribute_list.h"
#include "syntax/node_name.h"

namespace vek {

inline constexpr ListSyntax member_syntax{
    .no_equals = "ERROR: Invalid syntax '=' expected :%s @ %d\n",
    .no_open = "ERROR: Invalid syntax '(' expected :%s @ %d\n",
    .repeated = reports("ERROR: Duplicate token: '%s' @ %d\n"),
    .not_attribute = "ERROR: Invalid attribute name : %s @ %d\n",
    .no_assignment = "ERROR: Invalid syntax '=' expected :%s @ %d\n",
    .no_separator = "ERROR: Invalid syntax ',' expected:%s @ %d\n",
    .closing = Closing::after_value,
};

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
