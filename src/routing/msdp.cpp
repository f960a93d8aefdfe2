/*
 * Reads an MSDP block into one row of settings and one row for each PEER. parse_msdp gathers
 * ORIGINATORID, BORDERSAADDRESS and the REDISTRIBUTE values in a single record that lives as long
 * as the loop and is appended after the block has been registered. Peers do not wait for that and
 * are appended as they are met.
 */
#include <string>
#include <utility>

#include "model/multicast.h"
#include "routing/multicast_item.h"
#include "routing/protocols.h"
#include "routing/value_rules.h"

namespace vek {
namespace {

constexpr KeywordTable msdptokens{"BEGIN END ( ) =",
                                  {attribute("USAGE-CONDITION"), attribute("ORIGINATORID"),
                                   attribute("BORDERSAADDRESS"), subblock("REDISTRIBUTE"), subblock("PEER")}};

constexpr KeywordTable msdppeertokens{
    "( ) =",
    {mandatory(attribute("NEIGHBOR")), attribute("CONNECTSOURCE"), attribute("REMOTEAS"), attribute("DESCRIPTION"),
     attribute("ACLIN"), attribute("ACLOUT"), attribute("ROUTEMAPIN"), attribute("ROUTEMAPOUT"),
     attribute("DEFAULTPEER"), attribute("DEFAULTPREFIXLIST"), attribute("MESHGROUP"), attribute("CONTEXT")}};

constexpr KeywordTable msdpredistributetokens{"END ( ) =",
                                              {attribute("ACL"), attribute("ASNLIST"), attribute("ROUTEMAP")}};

// The rest comes from the defaults: a heading with the M or O flag only, and "1" as the number of
// the instance.
constexpr ProtocolSyntax msdp_syntax{
    .protocol = "MSDP",
    .unknown_nodetype = "Error: Invalid node. Not defined : %s  @%d\n",
};

void extract_msdppeer(const ProtocolBlock& block, int sequence) {
    const MulticastItem item{block, msdppeertokens};
    item.check_mandatory("Error : Mandatory field '%s' for 'PEER' in 'ROUTING-MSDP' block is not defined: %d\n");
    // In effect a PEER has to give CONNECTSOURCE, though the table does not mark it: a value left
    // out does not pass for an interface.
    item.check_interface("CONNECTSOURCE");
    // DEFAULTPEER is stored as 1 or 0, and is 0 when it was left out. The other attributes keep
    // their text, empty if not given.
    prmsdppeer.append({.node = block.node(),
                       .sequence = sequence,
                       .neighbor = item["NEIGHBOR"],
                       .contexts = item.contexts(),
                       .connectsource = item["CONNECTSOURCE"],
                       .remoteas = item["REMOTEAS"],
                       .description = item["DESCRIPTION"],
                       .safilterinacl = item["ACLIN"],
                       .safilteroutacl = item["ACLOUT"],
                       .safilterinmap = item["ROUTEMAPIN"],
                       .safilteroutmap = item["ROUTEMAPOUT"],
                       .defaultpeer = item.is_true("DEFAULTPEER"),
                       .defprefixlist = item["DEFAULTPREFIXLIST"],
                       .meshgroup = item["MESHGROUP"]});
}

// A later REDISTRIBUTE replaces only what it gives.
void extract_msdpredistribute(const ProtocolBlock& block, msdpclass_rec& settings) {
    const MulticastItem item{block, msdpredistributetokens};
    // The tests keep an attribute left out from wiping an earlier value. If one REDISTRIBUTE gives
    // ACL and the next gives only ROUTEMAP, the record ends up with both.
    if (item.found("ACL")) settings.redistacl = item["ACL"];
    if (item.found("ASNLIST")) settings.redistasnpathacl = item["ASNLIST"];
    if (item.found("ROUTEMAP")) settings.redistroutemap = item["ROUTEMAP"];
}

// The block's own attributes are checked and stored in capitals, the names within them too.
std::string setting_in_capitals(ProtocolBlock& block) {
    return read_setting(block, "ERROR: token '=' is expected:  @ %d\n").in_capitals().value.text;
}

}  // namespace

void parse_msdp(Input& file) {
    ProtocolBlock block{file, msdptokens, msdp_syntax};
    msdpclass_rec settings{.node = block.node()};
    int peers = 0;
    while (const auto item = block.next_keyword()) {
        // Reads the value here to get it in capitals, so the test for an optional protocol comes
        // after the value and not before it, as it does in read_usage_condition.
        if (item == "USAGE-CONDITION") block.set_usage_condition(setting_in_capitals(block));
        if (item == "ORIGINATORID") settings.originatorid = setting_in_capitals(block);
        if (item == "BORDERSAADDRESS") settings.borderasaddr = setting_in_capitals(block);
        if (item == "REDISTRIBUTE") extract_msdpredistribute(block, settings);
        if (item == "PEER") extract_msdppeer(block, ++peers);
    }
    block.register_once("Error: Protocl MSDP has already been defined for %s:%s @%d\n");
    // Waits for the end of the block, when no later ORIGINATORID can replace the value, and comes
    // before the move that gives the record away. The empty contexts mean that the interface is
    // looked up on the node type itself.
    check_function(block.node(), {}, settings.originatorid, FunctionKind::interface, interface_expected);
    prmsdpclass.append(std::move(settings));
}

}  // namespace vek
