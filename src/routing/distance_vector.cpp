// EIGRP, IGRP and RIP, which have a single area.
#include <utility>

#include "routing/distribute_lists.h"
#include "routing/protocols.h"
#include "routing/redistribution.h"
#include "routing/value_rules.h"

namespace vek {
namespace {

// OFFSET is missing on purpose of this table alone: read_items handles the keyword for whichever
// protocol calls it, so the table is what keeps offset lists to RIP.
constexpr KeywordTable eigrptokens{
    "BEGIN END ( ) =",
    {subblock("USAGE-CONDITION"), subblock("NETWORK"), list_attribute("PASSIVE-INTERFACE"), subblock("DISTRIBUTE"),
     subblock("REDISTRIBUTION")}};

constexpr KeywordTable riptokens{
    "BEGIN END ( ) =",
    {subblock("USAGE-CONDITION"), subblock("NETWORK"), list_attribute("PASSIVE-INTERFACE"), subblock("DISTRIBUTE"),
     subblock("REDISTRIBUTION"), subblock("OFFSET")}};

// Serves RIP as well. No keyword is marked mandatory, so extract_ripeigrpnet tests for the
// interface itself.
constexpr KeywordTable eigrpnetworktokens{"( ) =",
                                          {attribute("INTERFACE", 100), attribute("SUMMARY-ADDRESS", 100),
                                           attribute("SUMMARY-PREFIX"), attribute("AUTHENTICATION")}};

// RIP has no process number, so a fixed 0 stands in the place where the other protocols have
// theirs.
constexpr ProtocolSyntax rip_syntax{
    .protocol = "RIP",
    .asn = "0",
    .no_dot = "Error:'.' expected as a qualifer for node type : %s @%d\n",
    .no_begin = "Keyword 'BEGIN' expected : %s @%d\n",
    .not_item = "Error: Invalid attribute name : %s @%d\n",
};

// The protocols read this way differ only in name, so the name is the one thing passed in; the
// number comes from the heading of the block.
constexpr ProtocolSyntax eigrp_syntax(std::string_view protocol) {
    return {.protocol = protocol,
            .heading = Heading::process,
            .no_dot = "Error: '.' expected as a qualifer for node type @ %d\n",
            .not_item = rip_syntax.not_item};
}

// Goes as sequenceno into the area's row and into the rows of its interfaces, and has to be the
// same in both for them to match.
constexpr int only_area = 1;

// NETWORK = ( INTERFACE = "…", SUMMARY-ADDRESS = "…", SUMMARY-PREFIX = 16, AUTHENTICATION = TRUE )
void extract_ripeigrpnet(const ProtocolBlock& block) {
    domainconnareas_rec member{.node = block.node(),
                               .routingprotocol = block.protocol(),
                               .routedprotocol = "IP",
                               .asn = block.asn(),
                               .sequenceno = only_area};
    UnicastItem item{block, eigrpnetworktokens, quoting_list};
    while (const auto given = item.next_attribute()) {
        if (given->name == "INTERFACE") {
            member.namedinterface = item.function(*given, FunctionKind::interface,
                                                  "Error: Specify interfacename within quotes: %s @ %d\n",
                                                  "Error: Interfacename  expected: %s @ %d\n");
        } else if (given->name == "SUMMARY-ADDRESS") {
            member.summaryaddr = item.network(*given, "Error: Specify  range address within quotes: %s @ %d\n",
                                              "Error:ip address/network is required for the range: %s @ %d\n");
        } else if (given->name == "SUMMARY-PREFIX") {
            // The mask is read with the summary address found so far, which is empty if
            // SUMMARY-PREFIX comes first.
            member.summarmask = prefix_length(*given, member.summaryaddr);
        } else if (given->name == "AUTHENTICATION") {
            member.authenticated = given->expect_truth(boolean_expected);
        }
    }
    // The interface is the one value that must be given: a list with nothing but AUTHENTICATION =
    // TRUE fails here.
    if (member.namedinterface.empty()) fail("Error Interfacename not specified for routing protocol. @ %d\n", Line);
    prdomainconnareas.append(std::move(member));
}

// Says whether there was a NETWORK among them.
bool read_items(ProtocolBlock& block) {
    bool has_network = false;
    int distribute_lists = 0, offset_lists = 0;
    // No branch refuses an unknown word, because both syntaxes carry a not_item message for that.
    // BGP leaves it empty and refuses such words in its own loop.
    while (const auto item = block.next_keyword()) {
        if (item == "USAGE-CONDITION") block.read_usage_condition();
        if (item == "NETWORK") extract_ripeigrpnet(block);
        if (item == "PASSIVE-INTERFACE") extract_passiveint(block);
        if (item == "REDISTRIBUTION") extract_redistribute(block);
        // Distribute and offset lists are counted apart, so the first OFFSET gets 1 even after two
        // DISTRIBUTE items.
        if (item == "DISTRIBUTE") extract_distribute(block, ++distribute_lists);
        if (item == "OFFSET") extract_offset(block, ++offset_lists);
        // Stays true once a NETWORK has been seen, whatever items follow it.
        has_network = has_network || item == "NETWORK";
    }
    return has_network;
}

// Unlike the rows of its interfaces, the area's has the number 0 whatever the process.
void store_area(const ProtocolBlock& block) {
    // Called at most once for a block, so three NETWORK items give three interface rows but a
    // single area row.
    prdomainnodeareas.append({.node = block.node(),
                              .routingprotocol = block.protocol(),
                              .routedprotocol = "IP",
                              .asn = "0",
                              .areaid = "0",
                              .sequenceno = only_area});
}

}  // namespace

void parse_eigrp(Input& file, std::string_view protocol) {
    ProtocolBlock block{file, eigrptokens, eigrp_syntax(protocol)};
    const bool has_network = read_items(block);
    // Stands between reading and store_area: a second definition fails before its area row is
    // added, though the rows of its items are already stored.
    if (!block.register_instance()) {
        fail("Error: Protocol %s has already been defined for %s:%s %s @%d\n", protocol, block.node().domainname,
             block.node().nodetype, block.asn(), Line);
    }
    // Without a NETWORK there are no interface rows, and so no area for them to belong to.
    if (has_network) store_area(block);
}

void parse_rip(Input& file) {
    ProtocolBlock block{file, riptokens, rip_syntax};
    const bool has_network = read_items(block);
    // With no process number to tell instances apart, RIP is registered by domain and node type,
    // and the call takes the error message itself instead of returning a result to test.
    block.register_once("Error: Protocl RIP has already been defined for %s:%s @%d\n");
    if (has_network) store_area(block);
}

}  // namespace vek
