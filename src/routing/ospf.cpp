/*
 * Reads an OSPF block into rows for its areas, their interfaces and ranges, the summaries and the
 * default route, and passes passive interfaces, redistribution and distribute lists on to other
 * extractors. The settings of one area may be spread over several AREA items, so parse_ospf keeps
 * the current area open between them. select_area stores it when another id turns up, and
 * parse_ospf stores the last one after the loop. Ranges are appended at once, ahead of the row of
 * their area, and carry its id and sequence number.
 */
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "checks/routing_lookups.h"
#include "checks/variables.h"
#include "routing/distribute_lists.h"
#include "routing/protocols.h"
#include "routing/redistribution.h"
#include "routing/value_rules.h"

namespace vek {
namespace {

// AREA has a token kind of its own, since it is followed by "#" and an id and not by "=".
// ProtocolBlock accepts that kind as the start of an item.
constexpr KeywordTable ospftokens{
    "BEGIN END ( ) = #",
    {subblock("USAGE-CONDITION"), token_entry{"AREA", TokenId::area}, list_attribute("PASSIVE-INTERFACE"),
     subblock("SUMMARY"), subblock("DEFAULT"), subblock("REDISTRIBUTION"), subblock("DISTRIBUTE")}};

// Nothing is marked mandatory here: extract_range tests for the address itself, and PREFIX may be
// left out.
constexpr KeywordTable ospfrangetokens{"( ) =", {attribute("ADDRESS", 100), attribute("PREFIX")}};

constexpr KeywordTable ospfsummarytokens{
    "( ) =", {mandatory(attribute("ADDRESS", 100)), mandatory(attribute("PREFIX")), attribute("TAG", 80)}};

constexpr KeywordTable ospfdefaulttokens{
    "( ) =", {attribute("METRIC", 30), attribute("METRIC-TYPE", 30), attribute("ROUTEMAP", 80)}};

constexpr ValueTable StubTypes{"stub", "nssa"};

// The heading requires a process number, which replaces the default "1" in asn().
constexpr ProtocolSyntax ospf_syntax{
    .protocol = "OSPF",
    .heading = Heading::process,
    .unknown_domain = "Error: Domain undefined: %s \n @%d",
    .no_dot = "Error:'.' expected as a qualifer for node type : %s \n @%d",
    .not_item = "Error: Invalid attribute name : %s @%d\n",
};

constexpr InterfaceListSyntax area_interfaces{
    .no_open = "Error: Invalid syntax '(' expected: %s @ %d\n",
    .not_quoted = "Error: Invalid syntax . Value  expected within quotes : %s @ %d\n",
    .not_interface = "Error: Invalid interfacename  : %s @ %d\n",
    .no_separator = "Error: Invalid syntax '=' or ')' expected : %s @ %d\n",
};

constexpr ListSyntax range_list = [] {
    ListSyntax syntax = quoting_list;
    syntax.no_separator = area_interfaces.no_separator;
    syntax.closing = Closing::or_quoted;
    return syntax;
}();

// What a run of AREA items with the same id has said so far.
struct Area {
    // Compared as text in select_area, not as a number.
    std::string id;
    int sequenceno = 0;  // which is all that ties the rows of its interfaces to its own
    // Written to the row of each interface only when the area is stored, so AUTHENTICATION counts
    // for the whole area even if it follows NETWORK.
    int authenticated = 0;
    // Stays empty for an area without STUB.
    std::string stubtype;
    std::vector<std::string> interfaces;
};

// Writes one row for the area and one for each of its interfaces: three interfaces give four rows,
// and an area without NETWORK gives one. Must be called once for each area opened, or its settings
// are lost.
void insert_ospfareas(const ProtocolBlock& block, const Area& area) {
    prdomainnodeareas.append({.node = block.node(),
                              .routingprotocol = block.protocol(),
                              .routedprotocol = "IP",
                              .asn = block.asn(),
                              .areaid = area.id,
                              .sequenceno = area.sequenceno,
                              .stubtype = area.stubtype});
    for (const std::string& name : area.interfaces) {
        prdomainconnareas.append({.node = block.node(),
                                  .routingprotocol = block.protocol(),
                                  .routedprotocol = "IP",
                                  .asn = block.asn(),
                                  .sequenceno = area.sequenceno,
                                  .namedinterface = name,
                                  .authenticated = area.authenticated});
    }
}

// RANGE = ( ADDRESS = "…", PREFIX = 16 )
void extract_range(const ProtocolBlock& block, const Area& area, int subsequenceno) {
    // The area got its sequence number when it was opened, so the range can use it although the
    // area itself has not been stored yet.
    domainnodearearanges_rec range{.node = block.node(),
                                   .routingprotocol = block.protocol(),
                                   .routedprotocol = "IP",
                                   .asn = block.asn(),
                                   .areaid = area.id,
                                   .sequenceno = area.sequenceno,
                                   .subsequenceno = subsequenceno};
    UnicastItem item{block, ospfrangetokens, range_list};
    while (const auto given = item.next_attribute()) {
        if (given->name == "ADDRESS") {
            range.summaryaddr = item.function(
                *given, FunctionKind::address, "Error: Specify  range address within quotes: %s @ %d\n",
                reports("Error:ip address/network is required for the range: %s @ %d\n"));
        } else if (given->name == "PREFIX") {
            range.summarmask = prefix_length(*given);
        }
    }
    // Catches both an address left out and an empty one, before the row is stored.
    if (range.summaryaddr.empty()) fail("Error: ADDRESS not specified for OSPF range @%d\n", Line);
    prdomainnodearearanges.append(std::move(range));
}

// . AUTHENTICATION = TRUE      . STUB = nssa      . NETWORK = ( "…", … )      . RANGE = ( … )
void extract_area(ProtocolBlock& block, Area& area, int& ranges) {
    block.expect_text(".", "Error: Attribute qualifier '.' expected: %s @ %d\n");
    const std::string name = block.next_in_capitals().text;
    if (name == "AUTHENTICATION") {
        const Attribute given = block.read_value(name, "Error: Invalid syntax '=' expected %s @ %d\n");
        area.authenticated = given.expect_truth("Error: Invalid syntax boolean value expected : %s @ %d\n");
    } else if (name == "STUB") {
        const Attribute given = block.read_value(name, quoting_list.no_equals);
        // Put in small letters first, to match the entries of StubTypes: NSSA is accepted and kept
        // as nssa.
        area.stubtype =
            given.in_small_letters().one_of(StubTypes, "Error: Invalid stub type specified : %s @ %d\n");
    } else if (name == "NETWORK") {
        // Replaces the list, so a second NETWORK for the same area drops the interfaces of the
        // first.
        area.interfaces = read_interfaces(block, area_interfaces);
    } else if (name == "RANGE") {
        // The count runs through the whole block and does not start again with each area: two
        // ranges in one area and one in the next get 1, 2 and 3.
        extract_range(block, area, ++ranges);
    } else {
        fail("Error : Invalid attribute name for OSPF AREA : %s @%d\n", name, Line);
    }
}

// # id
// Another id than the last one stores that area and opens a new one, even if the id has been used before.
Area& select_area(ProtocolBlock& block, std::optional<Area>& current) {
    block.expect(TokenId::hash, "Error: Keyword '#' expected: %s @%d\n");
    const Token id = block.next();
    const Node& node = block.node();
    // A number needs no lookup. Any other id has to be known as a connection variable or a node
    // variable of this node, or a message is reported.
    if (id.id != TokenId::number && !connvar_exists(node, "", id.text) && !nodevar_exists(node, id.text)) {
        report("Error: Areaid must be a number or a connection variable @%d\n", Line);
    }
    // Ids 1, 1, 2, 1 open three areas: the second item joins the first, 2 stores area 1, and the
    // last 1 stores area 2 and starts with empty settings.
    if (current && current->id == id.text) return *current;

    // Has to come before emplace, which destroys the old area. The first AREA of a block finds
    // nothing to store.
    if (current) insert_ospfareas(block, *current);
    // The reference returned points into current and holds only until the next change of id.
    return current.emplace(
        Area{.id = id.text, .sequenceno = validate_domainnodeareas(node, block.protocol(), "IP")});
}

// SUMMARY = ( ADDRESS = "…", PREFIX = 16, TAG = "…" )
void extract_ospfsummaddr(const ProtocolBlock& block) {
    domainaddrsummary_rec summary{.node = block.node(), .protocol = block.protocol(), .asn = block.asn()};
    UnicastItem item{block, ospfsummarytokens, terse_list};
    while (const auto given = item.next_attribute()) {
        if (given->name == "ADDRESS") {
            summary.summary = item.function(*given, FunctionKind::address,
                                            "Error: Specify Summary IP address within quotes: %s @ %d\n",
                                            "Error:ip address/network is required for the summary: %s @ %d\n");
        } else if (given->name == "PREFIX") {
            summary.prefix = prefix_length(*given);
        } else if (given->name == "TAG") {
            summary.tag = item.with_references(*given, "Error: Specify tag value within quotes: %s @ %d\n");
        }
    }
    // Tested ahead of check_mandatory, so a missing or empty address gets this message. The call
    // below then matters for PREFIX.
    if (summary.summary.empty()) fail("Error: ADDRESS not specified for OSPF summary @%d\n", Line);
    item.check_mandatory("Error : Mandatory field '%s' for SUMMARY in ROUTING-OSPF is not defined: %d\n",
                         item.start_line());
    prdomainaddrsummary.append(std::move(summary));
}

// DEFAULT = ( METRIC = 10, METRIC-TYPE = type-1, ROUTEMAP = "…" )
void extract_default(const ProtocolBlock& block) {
    domainospfdefault_rec route{.node = block.node(), .protocol = block.protocol(), .asn = block.asn()};
    UnicastItem item{block, ospfdefaulttokens, quoting_list};
    while (const auto given = item.next_attribute()) {
        if (given->name == "METRIC") {
            // A metric may be a plain number or a quoted string, and either one goes through the
            // same two checks below.
            expect_quoted_or(TokenId::number, *given,
                             "Error:numeric value  or string expected for metric expected: %s @ %d\n");
            fail_unless(validate_commandvar(route.node, {}, given->value.text));
            route.metric = item.limited(*given, over_length_error);
        } else if (given->name == "METRIC-TYPE") {
            route.metrictype = item.metric_type(*given);
        } else if (given->name == "ROUTEMAP") {
            route.routemap = item.with_references(*given, "Error: Specify routemap value within quotes: %s @ %d\n");
        }
    }
    // Stored whichever of the three attributes were given, since none is mandatory. The fields of
    // the others stay as they were initialised.
    prdomainospfdefault.append(std::move(route));
}

}  // namespace

void parse_ospf(Input& file) {
    ProtocolBlock block{file, ospftokens, ospf_syntax};
    // Empty until the first AREA. Items of other kinds between two AREA items do not close the
    // open area.
    std::optional<Area> area;
    int ranges = 0, distribute_lists = 0;
    while (const auto item = block.next_keyword()) {
        if (item == "USAGE-CONDITION") block.read_usage_condition();
        // select_area runs first, being an argument, and takes the "# id"; extract_area goes on
        // from the ".". In AREA # 0 . STUB = nssa the first reads "# 0" and the second the rest.
        if (item == "AREA") extract_area(block, select_area(block, area), ranges);
        if (item == "SUMMARY") extract_ospfsummaddr(block);
        if (item == "DEFAULT") extract_default(block);
        if (item == "PASSIVE-INTERFACE") extract_passiveint(block);
        if (item == "REDISTRIBUTION") extract_redistribute(block);
        if (item == "DISTRIBUTE") extract_distribute(block, ++distribute_lists);
    }
    // Refuses only a repeated process number, so a node type can have several OSPF blocks with
    // different numbers. That is why register_once is not used and the message names the number.
    if (!block.register_instance()) {
        fail("Error: Protocol OSPF has already been defined for %s:%s %s @%d\n", block.node().domainname,
             block.node().nodetype, block.asn(), Line);
    }
    // The test also guards the dereference below.
    if (!area) fail("Error : Area not defined for OSPF : %s @%d\n", block.asn(), Line);
    // The loop stores an area only when another id follows, so the last one is still open here.
    // Without this call a block with a single area would store no area at all.
    insert_ospfareas(block, *area);
}

}  // namespace vek
