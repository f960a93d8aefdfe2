/*
 * Reads a PIM block and stores each kind of bracketed item in a table of its own. parse_pim counts
 * the items by keyword and hands the count to the extractor as the sequence number. The extractors
 * share one pattern: MulticastItem reads the list, a check function tests values that need no
 * contexts as they arrive, the checks on interfaces and numbers follow once all contexts are
 * known, and the row is appended last. The protocol is registered after all this, so the rows are
 * already stored when a repeated block is refused.
 */
#include <map>
#include <string>

#include "core/text.h"
#include "model/multicast.h"
#include "routing/multicast_item.h"
#include "routing/protocols.h"
#include "syntax/vocabulary.h"

namespace vek {
namespace {

constexpr KeywordTable pimtokens{
    "BEGIN END ( ) =",
    {attribute("USAGE-CONDITION"), subblock("RP"), subblock("RPACCEPT"), subblock("BSR"), subblock("REGISTER"),
     subblock("RATE"), subblock("MEMBER"), subblock("AUTORPFILTER"), subblock("MAPPINGAGENT")}};

constexpr KeywordTable pimrptokens{"( ) =",
                                   {mandatory(attribute("MODE")), mandatory(attribute("RP")),
                                    mandatory(attribute("ACL-NAME")), attribute("CONTEXT")}};

// Uses the names RP and ACL-NAME as the RP list does, so check_rp_attribute can serve both.
constexpr KeywordTable pimrpaccepttokens{
    "( ) =",
    {mandatory(attribute("RP")), mandatory(attribute("ACL-NAME")), attribute("CONTEXT"), attribute("AUTO-RP")}};

constexpr KeywordTable pimbsrtokens{
    "( ) =",
    {mandatory(attribute("INTERFACE")), attribute("HASH-MASK-LEN"), attribute("PRIORITY"), attribute("CONTEXT")}};

// Has no CONTEXT, so the interface and the rates of a REGISTER are looked up with empty contexts.
constexpr KeywordTable pimregistertokens{
    "( ) =", {attribute("SOURCE"), attribute("RATE"), attribute("ACCEPTRATE"), attribute("ACCEPTACL")}};

constexpr KeywordTable pimratetokens{
    "( ) =",
    {mandatory(attribute("INTERFACE")), mandatory(attribute("RATE")), attribute("DIRECTION"),
     attribute("GROUPLIST"), attribute("SOURCELIST"), attribute("CONTEXT")}};

constexpr KeywordTable pimmembertokens{
    "( ) =",
    {mandatory(attribute("INTERFACE")), attribute("INRATE"), attribute("MODE"), attribute("NEIGHBORFILTER"),
     attribute("BOUNDARYACL"), attribute("CONTEXT")}};

// Neither list is mandatory, so a filter may give just one of them.
constexpr KeywordTable autorpfiltertokens{"( ) =",
                                          {attribute("RPLIST"), attribute("GROUPLIST"), attribute("CONTEXT")}};

constexpr KeywordTable mappingagenttokens{"( ) =", {mandatory(attribute("INTERFACE")), attribute("CONTEXT")}};

constexpr ValueTable RPModes{"STATIC", "AUTORP", "BSR"};
constexpr ValueTable PimModes{"sparse-mode", "dense-mode", "sparse-dense-mode"};

// Serves both RP and RPACCEPT. MODE turns up only in the first, and AUTO-RP passes through
// untested, to be read by is_true later.
void check_rp_attribute(const Attribute& given) {
    if (given.name == "MODE") {
        given.one_of(RPModes, "Error: Invalid RP mode :%s @ %d\n");
    } else if (given.name == "RP") {
        // The quotes can be tested only here, while the token is at hand: the item keeps just the
        // text of the value.
        given.expect(TokenId::quoted, "Error: Please specify RP within quotes: %s @ %d\n");
    } else if (given.name == "ACL-NAME") {
        given.expect(TokenId::quoted, "Error: Please specify ACL within quotes: %s @ %d\n");
    }
}

void check_rate_attribute(const Attribute& given) {
    // RATE is left for extract_pimrate, since a CONTEXT that bears on it may still follow in the
    // list.
    if (given.name == "DIRECTION") given.one_of(Direction, "Error: Invalid Direction value :%s @ %d\n");
}

void check_member_attribute(const Attribute& given) {
    // This MODE takes its values from PimModes, while the MODE of an RP item takes them from
    // RPModes, so the two need separate check functions.
    if (given.name == "MODE") given.one_of(PimModes, "Error: Invalid PIM mode :%s @ %d\n");
}

void extract_rp(const ProtocolBlock& block, int sequence) {
    const MulticastItem item{block, pimrptokens, check_rp_attribute};
    // check_rp_attribute sees only what was given, so an attribute left out has to be caught here.
    item.check_mandatory("Error : Mandatory field '%s' for 'RP' in 'ROUTING-PIM' block is not defined: %d\n");
    prpimrp.append({.node = block.node(),
                    .sequence = sequence,
                    .contexts = item.contexts(),
                    .mcastmode = item["MODE"],
                    .rpaddress = item["RP"],
                    .rpacl = item["ACL-NAME"]});
}

void extract_rpaccept(const ProtocolBlock& block, int sequence) {
    const MulticastItem item{block, pimrpaccepttokens, check_rp_attribute};
    item.check_mandatory("Error : Mandatory field '%s' for 'RPACCEPT' in 'ROUTING-PIM' block is not defined: %d\n");
    // AUTO-RP is stored as 1 for TRUE in any case and as 0 for any other text or none.
    prpimacceptrp.append({.node = block.node(),
                          .sequence = sequence,
                          .contexts = item.contexts(),
                          .acceptrpaddr = item["RP"],
                          .acceptrpacl = item["ACL-NAME"],
                          .autorp = item.is_true("AUTO-RP")});
}

void extract_bsr(const ProtocolBlock& block, int sequence) {
    const MulticastItem item{block, pimbsrtokens};
    // A BSR without INTERFACE stops at this check, with the message for a bad name, because an
    // empty value does not pass for an interface.
    item.check_interface("INTERFACE");
    // This and PRIORITY are optional: a value left out passes the check and is stored as an empty
    // string. The message shows the closing bracket and not the value, which is what check_number
    // does unless told otherwise.
    item.check_number("HASH-MASK-LEN", "Error: Numeric expression is expected for masklen: %s @ %d\n");
    item.check_number("PRIORITY", "Error: Numeric expression is expected for priority: %s @ %d\n");
    item.check_mandatory("Error : Mandatory field '%s' for 'BSR' in 'ROUTING-PIM' block is not defined: %d\n");
    prpimbsr.append({.node = block.node(),
                     .sequence = sequence,
                     .contexts = item.contexts(),
                     .bsrcandint = item["INTERFACE"],
                     .bsrcandmasklen = item["HASH-MASK-LEN"],
                     .priority = item["PRIORITY"]});
}

void extract_register(const ProtocolBlock& block) {
    const MulticastItem item{block, pimregistertokens};
    // A REGISTER needs SOURCE in effect, although the table does not mark it, as a value left out
    // is refused here. The message shows the closing bracket, where the other interface checks of
    // this parser show the value.
    item.check_interface("SOURCE", "Error: Interface is  expected for register source: %s @ %d\n", Showing::close);
    item.check_number("RATE", "Error: Numeric expression is expected for registerrate: %s @ %d\n");
    item.check_number("ACCEPTRATE", "Error: Numeric expression is expected for acceptregisterrate: %s @ %d\n");
    // The row has no sequence number, so nothing in it tells one REGISTER of a node from another.
    prpimregister.append({.node = block.node(),
                          .registersource = item["SOURCE"],
                          .registerrate = item["RATE"],
                          .acceptregisteracl = locstrcpy(item["ACCEPTACL"]),
                          .acceptregisterrate = item["ACCEPTRATE"]});
}

void extract_pimrate(const ProtocolBlock& block, int sequence) {
    const MulticastItem item{block, pimratetokens, check_rate_attribute};
    item.check_interface("INTERFACE");
    // A RATE left out passes for a number, so it is check_mandatory below that catches it. Both
    // calls are needed.
    item.check_number("RATE", "Error: Numeric expression is expected for rate: %s @ %d\n", Showing::value);
    item.check_mandatory("Error : Mandatory field '%s' for 'RATE' in 'ROUTING-PIM' block is not defined: %d\n");
    // DIRECTION is tested against its table only when it is given; otherwise the row holds an
    // empty string.
    prpimrate.append({.node = block.node(),
                      .namedinterface = item["INTERFACE"],
                      .sequence = sequence,
                      .contexts = item.contexts(),
                      .direction = item["DIRECTION"],
                      .rate = item["RATE"],
                      .grouplist = item["GROUPLIST"],
                      .sourcelist = item["SOURCELIST"]});
}

void extract_pimmember(const ProtocolBlock& block, int sequence) {
    const MulticastItem item{block, pimmembertokens, check_member_attribute};
    item.check_interface("INTERFACE", "Error: Interfacename is expected: %s @ %d\n");
    // INRATE is optional, so an empty one goes through to the row.
    item.check_number("INRATE", "Error: Numeric expression is expected for inrate: %s @ %d\n");
    item.check_mandatory("Error : Mandatory field '%s' for 'member' in 'ROUTING-PIM' block is not defined: %d\n");
    // MODE is one of PimModes or empty. The two filters, NEIGHBORFILTER and BOUNDARYACL, are
    // stored as written, with no check of their own.
    prpimmember.append({.node = block.node(),
                        .sequence = sequence,
                        .contexts = item.contexts(),
                        .namedinterface = item["INTERFACE"],
                        .mcastmode = item["MODE"],
                        .neighborfilter = item["NEIGHBORFILTER"],
                        .inrate = item["INRATE"],
                        .boundaryacl = item["BOUNDARYACL"]});
}

void extract_autorpfilter(const ProtocolBlock& block, int sequence) {
    // No check follows, as both lists are optional and are kept as written. One left out becomes
    // an empty string in the row.
    const MulticastItem item{block, autorpfiltertokens};
    prautorpfilter.append({.node = block.node(),
                           .sequence = sequence,
                           .contexts = item.contexts(),
                           .rpfilter = item["RPLIST"],
                           .rpgroupfilter = item["GROUPLIST"]});
}

void extract_mappingagent(const ProtocolBlock& block, int sequence) {
    const MulticastItem item{block, mappingagenttokens};
    // Here the mandatory check comes first, so a missing INTERFACE is named as a missing field;
    // BSR, RATE and MEMBER check the interface first.
    item.check_mandatory(
        "Error : Mandatory field '%s' for 'MAPPINGAGENT' in 'ROUTING-PIM' block is not defined: %d\n");
    item.check_interface("INTERFACE");
    prmappingagent.append({.node = block.node(),
                           .sequence = sequence,
                           .contexts = item.contexts(),
                           .discoverint = item["INTERFACE"]});
}

}  // namespace

void parse_pim(Input& file) {
    ProtocolBlock block{file, pimtokens, {.protocol = "PIM"}};
    // One counter for each keyword, all of them starting afresh with the block.
    std::map<std::string, int> items_of_kind;
    while (const auto item = block.next_keyword()) {
        // The map creates a missing counter as 0, so the first item of a kind gets 1: RP, MEMBER,
        // RP are numbered 1, 1, 2. USAGE-CONDITION and REGISTER are counted too, but their numbers
        // are not used.
        const int sequence = ++items_of_kind[*item];
        // The keywords differ, so at most one of these tests holds in a pass. A new kind of item
        // needs an entry in pimtokens as well as a line here: without the entry the word is
        // refused as an invalid attribute name, and without the line its list is left unread.
        if (item == "USAGE-CONDITION") block.read_usage_condition();
        if (item == "RP") extract_rp(block, sequence);
        if (item == "RPACCEPT") extract_rpaccept(block, sequence);
        if (item == "BSR") extract_bsr(block, sequence);
        if (item == "REGISTER") extract_register(block);
        if (item == "RATE") extract_pimrate(block, sequence);
        if (item == "MEMBER") extract_pimmember(block, sequence);
        if (item == "AUTORPFILTER") extract_autorpfilter(block, sequence);
        if (item == "MAPPINGAGENT") extract_mappingagent(block, sequence);
    }
    block.register_once("Error: Protocl PIM has already been defined for %s:%s @%d\n");
}

}  // namespace vek
