/*
 * Runs the outer frame of a rule block and offers the context and name handling that rule
 * descriptions share. read_rule_block reads the node and BEGIN, calls read_item for each item with
 * the same blank head, and checks for mandatory items once the items end. For a single rule,
 * add_rule_context has to come before check_rule_name, which reads the merged contexts.
 */
#include "qos/rule_block.h"

#include "checks/references.h"
#include "syntax/node_name.h"

namespace vek {

Node parse_validate_domainnode(Reader& in) {
    return read_node(in, {.rejected = "Error: Unexpected end of file @ %d \n",
                          .unknown_domain = reports("Error: domain undefined: '%s' @ %d \n"),
                          .no_dot = "Error: '.' expected as a qualifer for node type @ %d\n",
                          .unknown_nodetype = reports("Error: Invalid node . Not defined : %s  @%d\n")});
}

void read_rule_block(Input& file, const RuleBlock& block, const RuleItemReader& read_item) {
    Reader in{file, block.keywords};
    const RuleHead blank{.node = parse_validate_domainnode(in),
                         .owner = "GLOBAL",
                         .usage1 = " ",
                         .usage2 = " ",
                         .repeatby = " ",
                         .sequence = 1};
    in.expect(TokenId::begin, "Error: Keyword 'BEGIN' expected : %s @%d\n");

    while (const auto item = in.next_item()) {
        if (item->id != TokenId::subblock) {
            fail("Error: Invalid attribute name : %s @%d\n",
                 block.unknown_item == Spelling::capitals ? item->text : file.last_token().text, Line);
        }
        // Marks the item as seen for check_mandatory after the loop.
        in.set_foundflag(item->text);
        read_item(in, item->text, blank);
    }
    in.check_mandatory(block.incomplete, in.start_line());
}

void add_rule_context(RuleHead& head, Contexts& own, const AttributeList& list, const Attribute& given) {
    add_qos_context(own, list, given, head.node);
    // Places that the rule leaves empty keep the policy's context: with a, b from the policy and x
    // as the rule's own, the head ends up with x, b.
    for (const auto place : {&Contexts::context1, &Contexts::context2, &Contexts::context3}) {
        if (!(own.*place).empty()) head.contexts.*place = own.*place;
    }
}

void check_rule_name(const RuleHead& head, Format<std::string, std::string, std::string> warning) {
    const ValueVerdict name = validate_commandvar(head.node, head.contexts, head.name);
    if (report_unless(name) && !name.varused && !head.contexts.empty()) {
        warn(warning, head.name, head.node.domainname, head.node.nodetype);
    }
}

}  // namespace vek
