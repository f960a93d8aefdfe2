/*
 * Reads the heading that the routing blocks share, hands out their items and collects the instance
 * record that describes the block. The constructor takes everything through BEGIN, and
 * next_keyword then yields one item after another until the block ends. The M or O flag decides
 * whether a usage condition is accepted later. The record is stored only when the caller asks for
 * it, which the protocol parsers do after their last item.
 */
#include "routing/frame.h"

#include <utility>

#include "checks/references.h"
#include "checks/routing_lookups.h"
#include "core/value_table.h"
#include "syntax/node_name.h"

namespace vek {
namespace {

constexpr ValueTable MandOpt{"M", "O"};

constexpr bool opens_item(TokenId id) {
    return id == TokenId::subblock || id == TokenId::attribute || id == TokenId::list_attribute ||
           id == TokenId::area;
}

}  // namespace

ProtocolBlock::ProtocolBlock(Input& file, const KeywordTable& keywords, const ProtocolSyntax& syntax)
    : Reader{file, keywords},
      instance_{.protocol = std::string{syntax.protocol}, .asn = std::string{syntax.asn}},
      not_item_{syntax.not_item} {
    // Read first because the node opens the heading, and because read_asn checks its value against
    // this node.
    instance_.node = read_node(*this, {.rejected = "Error: Unexpected end of file @ %d \n",
                                       .unknown_domain = syntax.unknown_domain,
                                       .no_dot = syntax.no_dot,
                                       .unknown_nodetype = syntax.unknown_nodetype});
    // A number, where the heading has one, stands before the flag, so the order of these steps is
    // the order of the text. With Heading::nothing neither is read, and asn keeps the value from
    // the syntax.
    if (syntax.heading == Heading::process) read_process();
    if (syntax.heading == Heading::asn) read_asn();
    if (syntax.heading != Heading::nothing) read_flag();
    expect(TokenId::begin, syntax.no_begin);
}

void ProtocolBlock::read_process() {
    expect_word("PROCESS", "Error: Syntax error . Keyword 'PROCESS' expected: %s  @%d\n");
    const Token process = next();
    if (process.id != TokenId::number) {
        if (protocol() == "OSPF") {
            fail("Error: Syntax error. Numeric field expected for OSPF processid: %s  @%d\n", process.text, Line);
        }
        fail("Error: Syntax error. Numeric field expected for %s processid: %s  @%d\n", protocol(), process.text,
             Line);
    }
    // Shares the field of the AS number, so asn() returns either: after PROCESS 10 it gives "10".
    instance_.asn = process.text;
}

void ProtocolBlock::read_asn() {
    expect_word("ASN", "Error: Syntax error . Keyword 'ASN' expected: %s  @%d\n");
    const Token system = next();
    if (system.id != TokenId::number && system.id != TokenId::quoted) {
        fail("Error: Syntax error. Numeric field or Quoted string expected for ASN field: %s  @%d\n", system.text,
             Line);
    }
    fail_unless(validate_commandvar(node(), {}, system.text));
    instance_.asn = system.text;
}

void ProtocolBlock::read_flag() {
    // Taken in capitals, so a small m or o passes too and require_optional can compare with "O"
    // alone.
    instance_.mandatory = next_in_capitals().text;
    if (!validate_var(MandOpt, instance_.mandatory)) {
        fail("Error: Syntax error. M/O expected : %s @%d \n", instance_.mandatory, Line);
    }
}

std::optional<std::string> ProtocolBlock::next_keyword() {
    std::optional<Token> item = next_item();
    if (!item) return std::nullopt;
    // The complaint quotes the text, so it has to come before the move below.
    if (!opens_item(item->id)) not_item_.raise(item->text);
    return std::move(item->text);
}

Attribute ProtocolBlock::read_value(std::string name, Wording no_equals) {
    return read_setting(*this, no_equals, std::move(name));
}

void ProtocolBlock::read_usage_condition() {
    // Refuses the condition before its value is read. set_usage_condition repeats the test for
    // callers that read the value themselves, as the MSDP parser does.
    require_optional();
    set_usage_condition(read_value("USAGE-CONDITION").value.text);
}

void ProtocolBlock::set_usage_condition(std::string context) {
    require_optional();
    fail_unless(validate_context(node(), context));
    instance_.usagecondition = std::move(context);
}

void ProtocolBlock::require_optional() const {
    if (instance_.mandatory != "O") {
        fail("Error: USAGE-CONDITION is applicable only for Optional protocols.@ %d\n", Line);
    }
}

void ProtocolBlock::set_routerid(std::string routerid) { instance_.routerid = std::move(routerid); }

void ProtocolBlock::set_clusterid(std::string clusterid) { instance_.clusterid = std::move(clusterid); }

// validate_protocols answers true for an instance that is there already, so the result is turned
// round.
bool ProtocolBlock::register_instance() const { return !validate_protocols(instance_); }

void ProtocolBlock::register_once(Format<std::string, std::string, int> repeated) const {
    if (!register_instance()) fail(repeated, node().domainname, node().nodetype, Line);
}

}  // namespace vek
