/*
 * Turns two lists of a routing block into table rows: the sources a process redistributes, and its
 * passive interfaces. Each row carries the node, protocol and number of the surrounding block. A
 * source is gathered attribute by attribute in one record and appended only when its list has
 * ended and a protocol is known; the interface names are collected in full before the first row is
 * written. A fault that abandons the block midway therefore leaves no row of that list behind.
 */
#include "routing/redistribution.h"

#include <string>
#include <utility>

#include "checks/numbers.h"
#include "routing/value_rules.h"

namespace vek {
namespace {

constexpr KeywordTable redistributiontokens{
    "( ) =",
    {attribute("PROTOCOL"), attribute("PROCESSID", 30), attribute("ASN", 30), attribute("METRIC", 30),
     attribute("METRIC-TYPE", 30), attribute("MATCH", 30), attribute("TAG", 30), attribute("ROUTEMAP", 30),
     attribute("WEIGHT", 30)}};

// A missing "=" before the list is reported with the line alone, while a missing "(" and a missing
// "=" after an attribute name also quote the token that was found.
constexpr ListSyntax redistribution_list =
    routing_list(terse_list.no_equals, quoting_list.no_open, quoting_list.no_assignment);

constexpr InterfaceListSyntax passive_interfaces{
    .no_open = terse_list.no_open,
    .not_quoted = "Error: Invalid syntax interface identifiers expected within quotes @ %d\n",
    .not_interface = "Error: Interfacename  is required for passive interface : %s @ %d\n",
    .no_separator = "Error: Invalid syntax '=' or ')' expected @ %d\n",
};

void set_attribute(domainredist_rec& source, const UnicastItem& item, const Attribute& given) {
    if (given.name == "PROTOCOL") {
        given.expect(TokenId::word, "Error:protocol type expected: %s @ %d\n");
        // The table holds small letters, so the value is converted first: OSPF is matched as ospf.
        source.redistprotocol = given.in_small_letters().one_of(
            RedistributeProtocols, "Error: Invalid redistribute protocol specified : %s @ %d\n");
    } else if (given.name == "PROCESSID" || given.name == "ASN") {
        // Both names fill redistasn. A bare number or any quoted text passes here; references
        // inside the text are then checked without contexts.
        expect_quoted_or(TokenId::number, given, "Error:number or string expected for processid/asn: %s @ %d\n");
        fail_unless(validate_commandvar(source.node, {}, given.value.text));
        source.redistasn = item.limited(given, over_length);
    } else if (given.name == "METRIC") {
        expect_quoted_or(TokenId::number, given,
                         "Error:numeric value  or string expected for metric expected: %s @ %d\n");
        fail_unless(validate_numberfunction(source.node, {}, given.value.text));
        source.metric = item.limited(given, over_length);
    } else if (given.name == "METRIC-TYPE") {
        source.metrictype = item.metric_type(given);
    } else if (given.name == "TAG") {
        source.tag = item.with_references(given, "Error: Specify tag value within quotes: %s @ %d\n");
    } else if (given.name == "ROUTEMAP") {
        source.route_map = item.with_references(given, "Error: Specify routemap value within quotes: %s @ %d\n",
                                                over_length_error);
    } else if (given.name == "WEIGHT") {
        source.weight =
            item.with_references(given, "Error: Specify weight value within quotes: %s @ %d\n", over_length_error);
    } else if (given.name == "MATCH") {
        source.match =
            item.with_references(given, "Error: Specify match value within quotes: %s @ %d\n", over_length_error);
    }
}

}  // namespace

void extract_redistribute(const ProtocolBlock& block) {
    // The table's readers get a blank, and not NULL, for a source without a number.
    domainredist_rec source{
        .node = block.node(), .protocol = block.protocol(), .asn = block.asn(), .redistasn = " "};
    UnicastItem item{block, redistributiontokens, redistribution_list};
    while (const auto given = item.next_attribute()) set_attribute(source, item, *given);
    // PROTOCOL may stand anywhere in the list, so its absence can be told only after the last
    // attribute, and before the append.
    if (source.redistprotocol.empty())
        fail("Error :Redist protocol not specified for redistribution. @ %d\n", Line);
    prdomainredist.append(std::move(source));
}

void extract_passiveint(const ProtocolBlock& block) {
    // The list ( "a", "b" ) gives two rows that differ only in the name; an empty list gives none.
    for (std::string& name : read_interfaces(block, passive_interfaces)) {
        prdomainpassiveint.append({block.node(), block.protocol(), block.asn(), std::move(name)});
    }
}

}  // namespace vek
