/*
 * Reads the DISTRIBUTE and OFFSET items of a routing protocol into one row each. Both extractors
 * follow the same path: they start a record from the block, let their overload of set_attribute
 * fill it value by value, then check the mandatory fields and names, and append it. The two share
 * their context rule, list syntax and helpers for names and directions. Sequence numbers come from
 * the caller, which counts the items of its block.
 */
#include "routing/distribute_lists.h"

#include <string>
#include <string_view>
#include <utility>

#include "routing/redistribution.h"
#include "routing/value_rules.h"
#include "syntax/context_rule.h"
#include "syntax/vocabulary.h"

namespace vek {
namespace {

// LIST-NAME and PREFIX-NAME are alternatives, so neither can be marked mandatory;
// extract_distribute tests instead that one of them has filled acl.
constexpr KeywordTable distributetokens{
    "( ) =",
    {attribute("LIST-NAME", 80), attribute("PREFIX-NAME", 80), attribute("PROTOCOL"), attribute("ASN", 80),
     attribute("CONTEXT", 100), mandatory(attribute("INTERFACE", 80)), mandatory(attribute("DIRECTION"))}};

// An offset list has no PREFIX-NAME, so here LIST-NAME can be mandatory, while INTERFACE may be
// left out.
constexpr KeywordTable offsetlisttokens{
    "( ) =",
    {mandatory(attribute("LIST-NAME", 80)), attribute("CONTEXT", 100), attribute("INTERFACE", 80),
     mandatory(attribute("DIRECTION")), mandatory(attribute("OFFSET", 7))}};

constexpr ListSyntax filter_list =
    routing_list("Error: Invalid syntax '=' expected : %s \n @%d", quoting_list.no_open);

constexpr ContextRule filter_context{
    .not_quoted = "Error: Specify  context within quotes: %s @ %d\n",
    .refused = OnRefusal::report,
    .no_function = reports("Error:ip address/network is required for the context: %s @ %d\n"),
    .too_long = over_length,
    .too_many = "ERROR: Maximum of three contexts can be defined: @ %d\n",
};

std::string list_name(const UnicastItem& item, const Attribute& given) {
    return item.any_text(given, "Error: Specify listname value within quotes: %s @ %d\n");
}

std::string direction(const Attribute& given) {
    // The direction must be a bare word. It is put into small letters before the lookup, so IN and
    // in give the same value.
    given.expect(TokenId::word, "Error: in/out expected  : %s @ %d\n");
    return given.in_small_letters().one_of(Direction, "Error: Invalid value for DIRECTION : %s @ %d\n");
}

// Like the list's name, it is checked without the item's contexts.
void check_interface(const Node& node, std::string_view name) {
    // An empty name passes, since an offset list need not have an INTERFACE.
    if (name.empty()) return;
    check_function(node, {}, name, FunctionKind::interface, "Error: interfacename expected : %s @ %d\n");
}

void set_attribute(domaindistlist_rec& list, const UnicastItem& item, const Attribute& given) {
    if (given.name == "LIST-NAME" || given.name == "PREFIX-NAME") {
        list.acl = list_name(item, given);
        // Records which keyword filled acl: 1 for PREFIX-NAME, 0 for LIST-NAME. If both are given,
        // the later one replaces the name and this mark together.
        list.listtype = given.name == "PREFIX-NAME" ? 1 : 0;
    } else if (given.name == "DIRECTION") {
        list.direction = direction(given);
    } else if (given.name == "INTERFACE") {
        list.interfacename = item.any_text(given, "Error: Specify routemap value within quotes: %s @ %d\n");
        // Set whenever INTERFACE is given. As that keyword is mandatory here, each distribute list
        // that gets stored has the 1.
        list.type = 1;
    } else if (given.name == "PROTOCOL") {
        given.expect(TokenId::word, "Error: protocol name expected  : %s @ %d\n");
        list.redistprotocol =
            given.in_small_letters().one_of(RedistributeProtocols, "Error: Invalid value for PROTOCOL : %s @ %d\n");
    } else if (given.name == "ASN") {
        // The kind of token is not tested here, only its length; extract_distribute checks the
        // text with check_addrandvars after the list has ended.
        list.redistasn = item.limited(given, over_length);
    } else if (given.name == "CONTEXT") {
        add_context(list.contexts, item, given, list.node, filter_context);
    }
}

void set_attribute(domainoffsetlist_rec& list, const UnicastItem& item, const Attribute& given) {
    if (given.name == "LIST-NAME") {
        list.acl = list_name(item, given);
    } else if (given.name == "DIRECTION") {
        list.direction = direction(given.in_small_letters());
    } else if (given.name == "INTERFACE") {
        list.interfacename = item.any_text(given, "Error: Specify interface value within quotes: %s @ %d\n");
    } else if (given.name == "OFFSET") {
        given.expect(TokenId::number, "Error: Offset value can only be numeric: %s @%d\n");
        list.offset = item.limited(given, "ERRORL Token exceeded the max length: %s @%d\n");
    } else if (given.name == "CONTEXT") {
        add_context(list.contexts, item, given, list.node, filter_context);
    }
}

}  // namespace

void extract_distribute(const ProtocolBlock& block, int sequence) {
    // The ASN set here is that of the block itself, while redistasn holds the one written in the
    // item.
    domaindistlist_rec list{
        .node = block.node(), .protocol = block.protocol(), .sequence = sequence, .asn = block.asn()};
    UnicastItem item{block, distributetokens, filter_list};
    while (const auto given = item.next_attribute()) set_attribute(list, item, *given);

    if (list.acl.empty()) fail("Error: Interfacename not specified for routing protocol. @ %d\n", Line);
    item.check_mandatory("Error : Mandatory field '%s' in DISTRIBUTION is not defined: %d\n", item.start_line());
    fail_unless(validate_commandvar(list.node, {}, list.acl));
    // Runs even when no ASN was given, with whatever redistasn was created with.
    fail_unless(check_addrandvars(list.node, {}, list.redistasn));
    check_interface(list.node, list.interfacename);
    prdomaindistlist.append(std::move(list));
}

void extract_offset(const ProtocolBlock& block, int sequence) {
    // Unlike a distribute list's row, this one is given no ASN, only the node, the protocol and
    // the number.
    domainoffsetlist_rec list{.node = block.node(), .protocol = block.protocol(), .sequence = sequence};
    UnicastItem item{block, offsetlisttokens, filter_list};
    while (const auto given = item.next_attribute()) set_attribute(list, item, *given);

    // Also covers the list's name, so there is no separate test for acl as in extract_distribute.
    item.check_mandatory("Error : Mandatory field '%s' in offsetlist is not defined: %d\n", item.start_line());
    fail_unless(validate_commandvar(list.node, {}, list.acl));
    check_interface(list.node, list.interfacename);
    prdomainoffsetlist.append(std::move(list));
}

}  // namespace vek
