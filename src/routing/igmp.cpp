/*
 * Reads an IGMP block, storing MEMBER items in prigmpmember and GROUP items in prigmpgroup.
 * parse_igmp picks the extractor by keyword, and each extractor lets MulticastItem read the whole
 * list before it checks and stores the values. The two kinds are numbered differently: members by
 * a counter that starts afresh with the block, groups by what the table already holds for the node
 * and interface.
 */
#include <string>
#include <string_view>

#include "core/text.h"
#include "model/index.h"
#include "model/multicast.h"
#include "routing/multicast_item.h"
#include "routing/protocols.h"
#include "routing/value_rules.h"

namespace vek {
namespace {

constexpr KeywordTable igmptokens{"BEGIN END ( ) =",
                                  {attribute("USAGE-CONDITION"), subblock("MEMBER"), subblock("GROUP")}};

constexpr KeywordTable igmpmembertokens{
    "( ) =", {mandatory(attribute("INTERFACE")), attribute("ACL"), attribute("CONTEXT")}};

constexpr KeywordTable igmpgrouptokens{"( ) =",
                                       {mandatory(attribute("INTERFACE")), mandatory(attribute("ADDRTYPE")),
                                        attribute("CONTEXT"), mandatory(attribute("ADDRESS"))}};

constexpr ValueTable IGMPAddrTypes{"STATIC", "JOIN"};

void extract_igmpmember(const ProtocolBlock& block, int sequence) {
    const MulticastItem item{block, igmpmembertokens};
    item.check_mandatory("Error : Mandatory field '%s' for 'MEMBER' in 'ROUTING-IGMP' block is not defined: %d\n");
    // Looks the name up under the contexts of the item, unlike the check for a GROUP.
    item.check_interface("INTERFACE");
    prigmpmember.append({.node = block.node(),
                         .sequence = sequence,
                         .contexts = item.contexts(),
                         .namedinterface = item["INTERFACE"],
                         .accessgroup = locstrcpy(item["ACL"])});
}

// Runs on each attribute as it is read, so a wrong type is reported at once and not after the list
// has closed. A missing ADDRTYPE never gets here and is left to check_mandatory.
void check_group_attribute(const Attribute& given) {
    if (given.name == "ADDRTYPE") given.one_of(IGMPAddrTypes, "Error: Invalid addresstype for IGMP : %s @ %d\n");
}

// If the highest number stored for this node and interface is 2, the result is 3. Groups on other
// interfaces do not count.
int next_group_of(const Node& node, std::string_view namedinterface) {
    // Static, so one object serves the calls from all blocks.
    static Highest<prigmpgroup, &igmpgroup_rec::sequence, &igmpgroup_rec::node, &igmpgroup_rec::namedinterface>
        last;
    return last.of(node, namedinterface) + 1;
}

void extract_igmpgroup(const ProtocolBlock& block) {
    const MulticastItem item{block, igmpgrouptokens, check_group_attribute};
    item.check_mandatory("Error : Mandatory field '%s' for 'GROUP' in 'ROUTING-IGMP' block is not defined: %d\n");

    // The interface is the node type's own, wherever the contexts lead.
    const std::string namedinterface = item["INTERFACE"];
    check_function(block.node(), {}, namedinterface, FunctionKind::interface, interface_expected);
    // The sequence is worked out before append runs, so it rests on the rows stored earlier and
    // not on this one.
    prigmpgroup.append({.node = block.node(),
                        .contexts = item.contexts(),
                        .namedinterface = namedinterface,
                        .sequence = next_group_of(block.node(), namedinterface),
                        .addrtype = item["ADDRTYPE"],
                        .groupaddress = item["ADDRESS"]});
}

}  // namespace

void parse_igmp(Input& file) {
    ProtocolBlock block{file, igmptokens, {.protocol = "IGMP"}};
    int members = 0;
    while (const auto item = block.next_keyword()) {
        if (item == "USAGE-CONDITION") block.read_usage_condition();
        // Counts members whatever their interface, and GROUP items in between leave no gap.
        if (item == "MEMBER") extract_igmpmember(block, ++members);
        if (item == "GROUP") extract_igmpgroup(block);
    }
    block.register_once("Error: Protocl IGMP has already been defined for %s:%s @%d\n");
}

}  // namespace vek
