#include "syntax/node_name.h"

#include "checks/lookups.h"

namespace vek {
namespace {

std::string read_name(Reader& in, Complaint not_word, Complaint rejected) {
    return (not_word.wording ? in.expect(TokenId::word, not_word) : in.next_name(rejected)).text;
}

}  // namespace

Node read_node(Reader& in, const NodeSyntax& syntax) {
    Node node{.domainname = read_name(in, syntax.domain_not_word, syntax.rejected)};
    if (!validate_domain(node.domainname)) syntax.unknown_domain.raise(node.domainname);
    in.expect_text(".", syntax.no_dot);
    node.nodetype = read_name(in, syntax.nodetype_not_word, syntax.rejected);
    if (!validate_node(node)) syntax.unknown_nodetype.raise(node.nodetype);
    return node;
}

}  // namespace vek
