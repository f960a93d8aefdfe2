/*
 * Reads a static routing block and stores one row for each IP item in it. The block object takes
 * the heading and hands out the item keywords; each item then fills a fresh record from its
 * attribute list. Most values are only stored while the list is read, because the contexts they
 * must be checked under may come last. The record is checked as a whole when the list has ended,
 * and appended after that.
 */
#include <utility>

#include "checks/numbers.h"
#include "routing/protocols.h"
#include "routing/value_rules.h"
#include "syntax/context_rule.h"
#include "syntax/function_kind.h"

namespace vek {
namespace {

constexpr KeywordTable staticroutetokens{"BEGIN END ( ) =", {subblock("IP"), subblock("IPX")}};

constexpr KeywordTable ipstaticroutetokens{
    "( ) =",
    {attribute("NETWORK", 100), attribute("PREFIX"), attribute("CONTEXT", 100), attribute("DESTINATION", 100),
     attribute("WEIGHT", 30)}};

// The heading has neither a process number nor M|O, so BEGIN follows the node type directly.
constexpr ProtocolSyntax static_syntax{
    .heading = Heading::nothing,
    .unknown_domain = reports("Error: Domain undefined : %s \n @%d"),
    .no_dot = "Error: '.' expected as a qualifer for node type : %s \n @%d",
    .unknown_nodetype = reports("Error: Invalid node . Not defined : %s  @%d\n"),
    .no_begin = "Error: Keyword 'BEGIN' expected : %s \n @%d",
    .not_item = "Error: Protocol Type IP/IPX  expected :%s @%d\n",
};

constexpr ContextRule route_context{
    .not_quoted = "Error: Specify context  within quotes: %s @ %d\n",
    .no_function = "Error:ip address function required for context : %s @ %d\n",
    .too_long = over_length,
    .too_many = reports("ERROR: Maximum of three contexts can be given: @ %d\n"),
};

// The values are checked under the contexts, which may be written after them.
void check_route(const domainstaticroute_rec& route, int line) {
    if (route.sourceaddr.empty()) fail("Error: Source address not specified for static route . @ %d\n", Line);
    if (route.destination.empty()) fail("Error: Destination address not specified for static route . @ %d\n", Line);

    // The default network is a plain address and not a function, so it would fail the function
    // check and has to bypass it.
    if (route.sourceaddr != default_network) {
        check_function(route.node, route.contexts, route.sourceaddr, FunctionKind::address,
                       "Error:ip address/network is required for the SOURCE: %s @ %d\n", line);
    }
    // Two kinds are allowed here, while check_function accepts just one, so the kind is fetched
    // and compared by hand.
    const FunctionKind kind = function_kind(route.node, route.contexts, route.destination);
    if (kind != FunctionKind::address && kind != FunctionKind::interface) {
        fail("Error:ip address or interface is required for DESTINATION : %s @ %d\n", route.destination, line);
    }
    fail_unless(validate_numberfunction(route.node, route.contexts, route.weight));
}

// IP = ( NETWORK = "…", PREFIX = 24, DESTINATION = "…", WEIGHT = 200, CONTEXT = "…" )
void extract_ipstaticroute(const ProtocolBlock& block, int addrno) {
    domainstaticroute_rec route{.node = block.node(), .protocol = "IP", .addrno = addrno};
    UnicastItem item{block, ipstaticroutetokens, terse_list};
    while (const auto given = item.next_attribute()) {
        if (given->name == "NETWORK") {
            route.sourceaddr = item.any_text(*given, "Error: Specify Source IP address within quotes: %s @ %d\n");
        } else if (given->name == "PREFIX") {
            route.sourcemask = prefix_length(*given, route.sourceaddr);
        } else if (given->name == "DESTINATION") {
            route.destination =
                item.any_text(*given, reports("Error: Specify destination address/name within quotes: %s @ %d\n"));
        } else if (given->name == "WEIGHT") {
            // Only the length is tested at this point; check_route judges the number itself under
            // the contexts.
            route.weight = item.limited(*given, over_length);
        } else if (given->name == "CONTEXT") {
            add_context(route.contexts, item, *given, route.node, route_context);
        }
    }
    // The line where the item began is passed on, since by now Line has moved to the end of the
    // list.
    check_route(route, item.start_line());
    prdomainstaticroute.append(std::move(route));
}

}  // namespace

void parse_staticroute(Input& file) {
    ProtocolBlock block{file, staticroutetokens, static_syntax};
    int routes = 0;
    while (const auto item = block.next_keyword()) {
        if (item == "IPX") fail("Error: Protocol Type IPX  not yet implemented : %s \n @%d", *item, Line);
        // The count starts anew with each block, and the first route gets 1.
        extract_ipstaticroute(block, ++routes);
    }
}

}  // namespace vek
