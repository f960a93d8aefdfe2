/*
 * Reads one DVMRP block and turns each MEMBER in it into a row of prdvmrpmember. parse_dvmrp walks
 * the items by keyword and registers the protocol at the end, while extract_dvmrpmember reads one
 * attribute list, checks it and stores it. The rows are appended while the block is still being
 * read, so they are in the table before a repeated block is refused.
 */
#include "model/multicast.h"
#include "routing/multicast_item.h"
#include "routing/protocols.h"

namespace vek {
namespace {

constexpr KeywordTable dvmrptokens{"BEGIN END ( ) =", {attribute("USAGE-CONDITION"), subblock("MEMBER")}};

constexpr KeywordTable dvmrpmembertokens{
    "END ( ) =",
    {mandatory(attribute("INTERFACE")), attribute("METRIC"), attribute("METRICACL"), attribute("ACCEPTFILTER"),
     attribute("NEIGHBORFILTER"), mandatory(attribute("SUMMARYADDRESS")), mandatory(attribute("SUMMARYMASK")),
     mandatory(attribute("SUMMARYMETRIC")), attribute("OFFSETIN"), attribute("OFFSETOUT"), attribute("CONTEXT")}};

void extract_dvmrpmember(const ProtocolBlock& block, int sequence) {
    const MulticastItem item{block, dvmrpmembertokens};
    // Comes before the interface check, so that a missing INTERFACE is reported as missing and not
    // as a bad name.
    item.check_mandatory("Error : Mandatory field '%s' for 'MEMBER' in 'ROUTING-DVMRP' block is not defined: %d\n");
    item.check_interface("INTERFACE");
    // May be left out, since a value not given passes for a number. SUMMARYMETRIC, OFFSETIN and
    // OFFSETOUT are stored as written.
    item.check_number("METRIC", "Error: Numeric expression is expected for metric: %s @ %d\n", Showing::value);
    prdvmrpmember.append({.node = block.node(),
                          .sequence = sequence,
                          .contexts = item.contexts(),
                          .namedinterface = item["INTERFACE"],
                          .metric = item["METRIC"],
                          .metricacl = item["METRICACL"],
                          .acceptfilter = item["ACCEPTFILTER"],
                          .neighborfilter = item["NEIGHBORFILTER"],
                          .summaryaddr = item["SUMMARYADDRESS"],
                          .summarymask = item["SUMMARYMASK"],
                          .summarymetric = item["SUMMARYMETRIC"],
                          .inoffset = item["OFFSETIN"],
                          .outoffset = item["OFFSETOUT"]});
}

}  // namespace

void parse_dvmrp(Input& file) {
    ProtocolBlock block{file, dvmrptokens, {.protocol = "DVMRP"}};
    int members = 0;
    while (const auto item = block.next_keyword()) {
        if (item == "USAGE-CONDITION") block.read_usage_condition();
        // The first MEMBER of the block gets 1, the second 2.
        if (item == "MEMBER") extract_dvmrpmember(block, ++members);
    }
    block.register_once("Error: Protocl DVMRP has already been defined for %s:%s @%d\n");
}

}  // namespace vek
