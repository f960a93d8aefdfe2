// The node type that a block or an item is about:  domain . nodetype
#pragma once

#include "core/reader.h"
#include "model/common.h"

namespace vek {

// How one block words the faults of the name. Each is about the token just read. A block that insists on a plain
// word says so in place of `rejected`.
struct NodeSyntax {
    Complaint rejected;  // the tokenizer rejected either word
    Complaint domain_not_word;
    Complaint unknown_domain;
    Wording no_dot;
    Complaint nodetype_not_word;
    Complaint unknown_nodetype;
};

Node read_node(Reader& in, const NodeSyntax& syntax);

}  // namespace vek
