/*
 * Reads a BGP block and stores what it finds as rows. parse_bgp loops over the block's keywords
 * and hands each sub-block to an extractor, which fills one record attribute by attribute, checks
 * it and appends it to a table; sessions, redistribution and distribute lists have their
 * extractors elsewhere. Router and cluster identifiers are kept on the block itself. The instance
 * is registered only after all items have been read, so their rows are already in the tables when
 * a second definition is found.
 */
#include <string>
#include <utility>

#include "routing/bgp_sessions.h"
#include "routing/distribute_lists.h"
#include "routing/protocols.h"
#include "routing/redistribution.h"
#include "routing/value_rules.h"

namespace vek {
namespace {

// The '#' is needed for PEER-MEMBER, whose group name follows it. A keyword added here also needs
// a branch in parse_bgp, or it ends in the error at the end of the chain.
constexpr KeywordTable bgptokens{
    "BEGIN END ( ) = #",
    {attribute("ROUTERID", 30), attribute("USAGE-CONDITION"), attribute("CLUSTERID", 30), subblock("NETWORK"),
     subblock("AGGREGATE"), subblock("PEER"), subblock("PEER-MEMBER"), subblock("NEIGHBOR"),
     subblock("REDISTRIBUTION"), subblock("DISTRIBUTE")}};

constexpr KeywordTable bgpnetworktokens{
    "( ) =", {attribute("NETWORK", 100), attribute("PREFIX"), attribute("ROUTEMAP", 30)}};

// The three mandatory keywords are looked for by check_mandatory once the list has been read; the
// maps and SUMMARY-ONLY may be left out.
constexpr KeywordTable bgpaggregatetokens{
    "( ) =",
    {mandatory(attribute("NETWORK", 100)), mandatory(attribute("PREFIX")), mandatory(attribute("AS-SET")),
     attribute("SUMMARY-ONLY"), attribute("SUPPRESS-MAP", 80), attribute("ADVERTISE-MAP", 80),
     attribute("ATTRIBUTE-MAP", 80)}};

// Items go by their word alone here, so that it may stand between quotes.
constexpr ProtocolSyntax bgp_syntax{.protocol = "BGP", .heading = Heading::asn, .not_item = {}};

// Shared by NETWORK, ROUTERID and CLUSTERID, so a change of wording shows in the messages of all
// three.
constexpr Wording unquoted_network = "Error: Specify bgp network within quotes: %s @ %d\n";
constexpr Wording no_network = "Error:valid ip network is required for the bgp network statement: %s @ %d\n";
constexpr Wording long_identifier = "ERROR: Token length exceeds max size: '%s' @ %d\n";

// ROUTERID = "address function"
std::string read_routerid(ProtocolBlock& block) {
    std::string routerid = block.read_value("ROUTERID").expect(TokenId::quoted, unquoted_network);
    // The empty braces stand for the contexts: an identifier belongs to the whole block and has no
    // CONTEXT of its own.
    check_function(block.node(), {}, routerid, FunctionKind::address, no_network);
    block.check_length("ROUTERID", routerid, long_identifier);
    return routerid;
}

// CLUSTERID = "text"
std::string read_clusterid(ProtocolBlock& block) {
    std::string clusterid = block.read_value("CLUSTERID").expect(TokenId::quoted, unquoted_network);
    // A cluster identifier is checked as text that may hold variables, not as an address function
    // like the router identifier.
    fail_unless(validate_commandvar(block.node(), {}, clusterid));
    block.check_length("CLUSTERID", clusterid, long_identifier);
    return clusterid;
}

// An empty one counts as not given.
std::string network_address(const UnicastItem& item, const Attribute& given, Wording not_quoted,
                            Wording no_address) {
    // An empty text skips the address check. With NETWORK = "" the field stays empty, and the
    // caller's own test after its loop refuses the item.
    if (given.value.text.empty()) return item.any_text(given, not_quoted);
    return item.network(given, not_quoted, no_address);
}

// One wording serves the ROUTEMAP of a network and the three maps of an aggregate, so an unquoted
// SUPPRESS-MAP is also reported as a routemap name.
std::string routemap_name(const UnicastItem& item, const Attribute& given) {
    return item.with_references(given, "Error: Specify routemap name within quotes : %s @ %d\n");
}

// NETWORK = ( NETWORK = "…", PREFIX = 24, ROUTEMAP = "…" )
void extract_bgpnetwork(const ProtocolBlock& block, int networkno) {
    domainbgpnetwork_rec network{
        .node = block.node(), .protocol = block.protocol(), .asn = block.asn(), .networkno = networkno};
    UnicastItem item{block, bgpnetworktokens, terse_list};
    while (const auto given = item.next_attribute()) {
        if (given->name == "NETWORK") {
            network.networkaddr = network_address(item, *given, unquoted_network, no_network);
        } else if (given->name == "PREFIX") {
            // The mask is read together with the address found so far, which is still empty if
            // PREFIX stands before NETWORK.
            network.networkmask = prefix_length(*given, network.networkaddr);
        } else if (given->name == "ROUTEMAP") {
            network.routemapname = routemap_name(item, *given);
        }
    }
    // NETWORK is not marked mandatory in bgpnetworktokens, so this test catches both a missing
    // address and an empty one.
    if (network.networkaddr.empty()) fail("Error: Network address not specifed. @ %d\n", Line);
    prdomainbgpnetwork.append(std::move(network));
}

// AGGREGATE = ( NETWORK = "…", PREFIX = 16, AS-SET = FALSE, SUMMARY-ONLY = TRUE, SUPPRESS-MAP = "…", … )
void extract_bgpaggregate(const ProtocolBlock& block, int networkno) {
    // Unlike a network's row, an aggregate's is given only the node and its number, without
    // protocol or ASN.
    domainbgpaddragrr_rec aggregate{.node = block.node(), .networkno = networkno};
    UnicastItem item{block, bgpaggregatetokens, quoting_list};
    while (const auto given = item.next_attribute()) {
        if (given->name == "NETWORK") {
            aggregate.networkaddr =
                network_address(item, *given, "Error: Specify aggregate address within quotes: %s @ %d\n",
                                "Error: ip address/network is required for the bgp address aggregate: %s @ %d\n");
        } else if (given->name == "PREFIX") {
            aggregate.networkprefix =
                prefix_length(*given, aggregate.networkaddr, "Error: Number (1 to 32) expected : %s @ %d\n");
        } else if (given->name == "AS-SET") {
            aggregate.asset = given->expect_truth(boolean_expected);
        } else if (given->name == "SUMMARY-ONLY") {
            aggregate.summaryonly = given->expect_truth("Error: Invalid syntax boolean value expected  %s @ %d\n");
        } else if (given->name == "SUPPRESS-MAP") {
            aggregate.supressmap = routemap_name(item, *given);
        } else if (given->name == "ADVERTISE-MAP") {
            aggregate.advertisemap = routemap_name(item, *given);
        } else if (given->name == "ATTRIBUTE-MAP") {
            aggregate.attributemap = routemap_name(item, *given);
        }
    }
    // Tested before the mandatory fields, so a missing address gets this message, and
    // check_mandatory is left to find a missing PREFIX or AS-SET.
    if (aggregate.networkaddr.empty()) fail("Error: Aggregate address not specifed. @ %d\n", Line);
    // A field that was left out has no line of its own, so the message gives the line where the
    // item starts.
    item.check_mandatory("Error : Mandatory field '%s' for AGGREGATE is not defined: %d\n", item.start_line());
    prdomainbgpaddragrr.append(std::move(aggregate));
}

}  // namespace

void parse_bgp(Input& file) {
    ProtocolBlock block{file, bgptokens, bgp_syntax};
    // Each counter is raised before the call, so the first NETWORK gets 1 and the third gets 3,
    // whatever items stand between them. The counts start again with the next block.
    int networks = 0, aggregates = 0, neighbors = 0, distribute_lists = 0;
    while (const auto item = block.next_keyword()) {
        if (item == "USAGE-CONDITION") {
            block.read_usage_condition();
        } else if (item == "ROUTERID") {
            block.set_routerid(read_routerid(block));
        } else if (item == "CLUSTERID") {
            block.set_clusterid(read_clusterid(block));
        } else if (item == "NETWORK") {
            extract_bgpnetwork(block, ++networks);
        } else if (item == "AGGREGATE") {
            extract_bgpaggregate(block, ++aggregates);
        } else if (item == "PEER") {
            extract_bgppeer(block);
        } else if (item == "PEER-MEMBER") {
            extract_bgppeermember(block);
        } else if (item == "NEIGHBOR") {
            extract_bgpneighbor(block, ++neighbors);
        } else if (item == "REDISTRIBUTION") {
            extract_redistribute(block);
        } else if (item == "DISTRIBUTE") {
            extract_distribute(block, ++distribute_lists);
        } else {
            // Each keyword of bgptokens has a branch above, so this takes whatever other word
            // next_keyword lets through.
            fail("Error: Invalid attribute name encountered : %s @%d\n", *item, Line);
        }
    }
    // The result is tested here, and not inside the call, so that the message can name the domain,
    // the node type and the ASN.
    if (!block.register_instance()) {
        fail("Error: Protocl BGP has already been defined for %s:%s %s@%d\n", block.node().domainname,
             block.node().nodetype, block.asn(), Line);
    }
}

}  // namespace vek
