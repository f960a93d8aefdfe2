#include "syntax/node_name.h"

#include "checks/lookups.h"

namespace vek {

Node read_node(Reader& in, const NodeSyntax& syntax) {
    Node node{.domainname = in.next_name(syntax.rejected).text};
    if (!validate_domain(node.domainname)) syntax.unknown_domain.raise(node.domainname);
    in.expect_text(".", syntax.no_dot);
    node.nodetype = in.next_name(syntax.rejected).text;
    if (!validate_node(node)) syntax.unknown_nodetype.raise(node.nodetype);
    return node;
}

}  // namespace vek
