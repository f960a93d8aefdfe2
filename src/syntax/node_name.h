// The node type that a block or an item is about:  domain . nodetype
#pragma once

#include "core/reader.h"
#include "model/common.h"

namespace vek {

// How one block words the faults of the name. Each is about the token just read.
struct NodeSyntax {
    Complaint rejected;  // the tokenizer rejected either word
    Complaint unknown_domain;
    Wording no_dot;
    Complaint unknown_nodetype;
};

Node read_node(Reader& in, const NodeSyntax& syntax);

}  // namespace vek
