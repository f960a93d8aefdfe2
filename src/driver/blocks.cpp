/*
 * Reads a section as a run of blocks. parse_blocks looks up the first token of a block in one
 * keyword table shared by the sections; parse_block picks the dispatcher of the section, and that
 * hands the file, standing just after the keyword, to the block's parser or refuses the keyword.
 * An abandoned block comes back as an exception, after which skip_block looks for the next END and
 * the loop starts on a new block. The return value tells only where the section ended; whether it
 * had errors is carried in g_error.
 */
#include "driver/blocks.h"

#include "core/messages.h"
#include "filters/accesslist.h"
#include "filters/filterlist.h"
#include "filters/mapclass.h"
#include "filters/prefixlist.h"
#include "filters/routemap.h"
#include "model/network.h"
#include "qos/drop_rules.h"
#include "qos/enrolment.h"
#include "qos/mark_rules.h"
#include "qos/match_rules.h"
#include "qos/police_rules.h"
#include "qos/policy.h"
#include "qos/shape_rules.h"
#include "routing/protocols.h"
#include "topology/address_pools.h"
#include "topology/connection_type.h"
#include "topology/customer_type.h"
#include "topology/domain_connections.h"
#include "topology/domains.h"
#include "topology/lists.h"
#include "topology/logical_interface.h"
#include "topology/logical_paths.h"
#include "topology/network.h"
#include "topology/node_types.h"
#include "topology/pool_classes.h"
#include "topology/pool_types.h"
#include "topology/service_types.h"

namespace vek {
namespace {

// clang-format off
constexpr KeywordTable majortokens{"", {
    {"NETWORKNAME", TokenId::networkname},
    {"SECTION", TokenId::attribute},
    {"NETWORK", TokenId::network},
    {"LISTDEFS", TokenId::listdefs},
    {"DOMAIN", TokenId::domain},
    {"NODES", TokenId::nodes},
    {"ADDRESSPOOL", TokenId::addresspool},
    {"LOGICALINTERFACE", TokenId::logicalinterface},
    {"CONNECTIONS", TokenId::connections},
    {"CONNECTIONTYPE", TokenId::connectiontype},
    {"LOGICAL-PATH", TokenId::logical_path},
    {"ROUTING-STATIC", TokenId::routing_static},
    {"ROUTING-OSPF", TokenId::routing_ospf},
    {"ROUTING-EIGRP", TokenId::routing_eigrp},
    {"ROUTING-IGRP", TokenId::routing_igrp},
    {"ROUTING-RIP", TokenId::routing_rip},
    {"ROUTING-BGP", TokenId::routing_bgp},
    {"ROUTEMAP", TokenId::routemap},
    {"PREFIXLIST", TokenId::prefixlist},
    {"ASNLIST", TokenId::asnlist},
    {"COMMUNITYLIST", TokenId::communitylist},
    {"ACCESSLIST", TokenId::accesslist},
    {"CUSTOM-QUEUE", TokenId::custom_queue},
    {"NETWORKVARS", TokenId::networkvars},
    {"SERVICE-TYPE", TokenId::service_type},
    {"POOL-CLASS", TokenId::pool_class},
    {"POOL-TYPE", TokenId::pool_type},
    {"CUSTOMER-TYPE", TokenId::customer_type},
    {"MAP-CLASS", TokenId::map_class},
    {"SYSTEMLIST", TokenId::systemlist},
    {"QOSMATCHRULES", TokenId::qosmatchrules},
    {"QOSMARKRULES", TokenId::qosmarkrules},
    {"QOSPOLICERULES", TokenId::qospolicerules},
    {"QOSSHAPERULES", TokenId::qosshaperules},
    {"QOSDROPRULES", TokenId::qosdroprules},
    {"QOSPOLICY", TokenId::qospolicy},
    {"QOS-SERVICE-ENROLLVAR", TokenId::qos_service_enrollvar},
    {"ROUTING-PIM", TokenId::routing_pim},
    {"ROUTING-MSDP", TokenId::routing_msdp},
    {"ROUTING-IGMP", TokenId::routing_igmp},
    {"ROUTING-DVMRP", TokenId::routing_dvmrp},
}};
// clang-format on

[[noreturn]] void refuse_block(const Input& file) {
    // The text shown is the refused keyword itself, because the dispatchers call this before they
    // read another token.
    fail("Error: Invalid block type : %s @ %d\n", file.last_token().text, Line);
}

// A keyword that belongs to another section is still a known token and lands in the default.
// ROUTEMAP, for example, is refused here although parse_routing_block takes it.
void parse_topology_block(Input& file, TokenId keyword) {
    switch (keyword) {
    case TokenId::network: return parse_network(file);
    case TokenId::networkvars: return parse_networkvars(file);
    case TokenId::listdefs: return parse_listdefs(file);
    case TokenId::systemlist: return parse_systemlist(file);
    case TokenId::service_type: return parse_servicetypes(file);
    case TokenId::pool_type: return parse_pooltypes(file);
    case TokenId::pool_class: return parse_poolclass(file);
    case TokenId::domain: return parse_domains(file);
    case TokenId::nodes: return parse_nodes(file);
    case TokenId::addresspool: return parse_addresspools(file);
    case TokenId::connections: return parse_connections(file);
    case TokenId::logicalinterface: return parse_logint(file);
    case TokenId::connectiontype: return parse_connectiontypes(file);
    case TokenId::logical_path: return parse_logicalconnection(file);
    default: refuse_block(file);
    }
}

void parse_customer_block(Input& file, TokenId keyword) {
    // refuse_block does not return, so the parser below is reached for CUSTOMER-TYPE alone.
    if (keyword != TokenId::customer_type) refuse_block(file);
    parse_customertype(file);
}

void parse_routing_block(Input& file, TokenId keyword) {
    switch (keyword) {
    // The section goes along because the USAGE of a list is checked against the usages of its
    // section. Firewall and qos blocks share this parser in the same way.
    case TokenId::accesslist: return parse_accesslist(file, Section::routing);
    case TokenId::routemap: return parse_routemap(file);
    case TokenId::prefixlist: return parse_prefixlist(file);
    case TokenId::asnlist: return parse_asncommlist(file, "ASN");
    case TokenId::communitylist: return parse_asncommlist(file, "COMMUNITY");
    case TokenId::map_class: return parse_domainmapclass(file);
    case TokenId::routing_static: return parse_staticroute(file);
    case TokenId::routing_ospf: return parse_ospf(file);
    // One parser serves both protocols and learns from this word which of them the block was
    // headed with.
    case TokenId::routing_eigrp: return parse_eigrp(file, "EIGRP");
    case TokenId::routing_igrp: return parse_eigrp(file, "IGRP");
    case TokenId::routing_rip: return parse_rip(file);
    case TokenId::routing_bgp: return parse_bgp(file);
    case TokenId::routing_pim: return parse_pim(file);
    case TokenId::routing_igmp: return parse_igmp(file);
    case TokenId::routing_msdp: return parse_msdp(file);
    case TokenId::routing_dvmrp: return parse_dvmrp(file);
    default: refuse_block(file);
    }
}

void parse_firewall_block(Input& file, TokenId keyword) {
    switch (keyword) {
    case TokenId::accesslist: return parse_accesslist(file, Section::firewall);
    default: refuse_block(file);
    }
}

void parse_qos_block(Input& file, TokenId keyword) {
    switch (keyword) {
    case TokenId::accesslist: return parse_accesslist(file, Section::qos);
    case TokenId::qosmatchrules: return parse_qosmatchrules(file);
    case TokenId::qosmarkrules: return parse_qosmarkrules(file);
    case TokenId::qospolicerules: return parse_qospolicerules(file);
    case TokenId::qosshaperules: return parse_qosshaperules(file);
    case TokenId::qosdroprules: return parse_qosdroprules(file);
    case TokenId::qospolicy: return parse_qospolicy(file);
    case TokenId::qos_service_enrollvar: return parse_serviceenrollvar(file);
    default: refuse_block(file);
    }
}

void parse_block(Input& file, Section section, TokenId keyword) {
    // There is no default here. A section added without a case would have its keyword read and
    // nothing parsed, and the body of the block would then be taken for block keywords.
    switch (section) {
    case Section::topology: return parse_topology_block(file, keyword);
    case Section::customer: return parse_customer_block(file, keyword);
    case Section::routing: return parse_routing_block(file, keyword);
    case Section::firewall: return parse_firewall_block(file, keyword);
    case Section::qos: return parse_qos_block(file, keyword);
    }
}

// The last resort for a text that no rule of its block limits. After another error it would only be noise, and
// so it would in a block that a quote cut short, which the end of the section refuses.
void check_column_widths(const Input& file) {
    // g_error is not cleared between blocks here, so an error in an earlier block also switches
    // this check off for the later ones.
    if (g_error || file.open_quote_line()) return;
    if (const auto text = find_overlong_text()) reports(too_long_for_column).raise(*text, file.line_of(*text));
}

void check_network_name(const Header& header) {
    // front() needs a record to exist, so this is called only after parse_network has returned
    // normally. The comparison is exact, and the header's name is in capitals.
    if (prnetwork.front().networkname == header.networkname) return;
    end_run("ERROR:Network name does not match with the section header\n");
}

// Skips to the next END, in any case and even between quotes. True when a header came first.
bool skip_block(Input& file, BlockAbandoned::Skip skip) {
    // If the error was raised on END itself, from_last_token stops at once. Reading a fresh token
    // instead would step over that END and lose the following block as well.
    const Token* token =
        skip == BlockAbandoned::Skip::from_last_token ? &file.last_token() : &file.get_token(mainsectiontokens);
    // This table makes NETWORKNAME recognisable as the start of a header. END is not among its
    // keywords, which is why it is compared by its text.
    for (; !equal_ignoring_case(token->text, "END"); token = &file.get_token(mainsectiontokens)) {
        // A block without its END does not swallow the next section. NETWORKNAME has been read by
        // now, which is just where parse_section takes over.
        if (token->id == TokenId::networkname) return true;
        if (token->id == TokenId::end_of_file) end_run("Exiting due to errors \n");
    }
    return false;
}

}  // namespace

SectionEnd parse_blocks(Input& file, const Header& header) {
    for (;;) {
        // Must come before the block is read: line_of then finds a long text where this block
        // wrote it, not where an earlier block used the same text.
        file.forget_texts();
        const TokenId keyword = file.get_token(majortokens).id;
        if (keyword == TokenId::end_of_file) return SectionEnd::end_of_file;
        // NETWORKNAME is used up here, so the caller goes straight on to the rest of the header.
        if (keyword == TokenId::networkname) return SectionEnd::next_header;
        try {
            parse_block(file, header.section, keyword);
            // Reached only when the block was read through; an abandoned block goes to the handler
            // and gets neither of these two checks.
            check_column_widths(file);
            if (keyword == TokenId::network) check_network_name(header);
        } catch (const BlockAbandoned& abandoned) {
            // Only an abandoned block is recovered from. RunEnded passes through this handler to
            // parse and stops the reading of all sections.
            if (skip_block(file, abandoned.skip)) return SectionEnd::next_header;
        }
    }
}

}  // namespace vek
