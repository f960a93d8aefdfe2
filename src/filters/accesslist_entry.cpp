/*
 * Turns one FORMAT list into a row of the extended table or of the network table. extract_format
 * prepares a record for each form, since the form may not be known until some attributes are read,
 * and sends each attribute to the setter of its group. Attributes of both forms gather in the
 * extended record; the first one that belongs to a single form fixes it through fix_form, and
 * store_entry then picks the record to keep. Form and entry count live in OpenAccessList, so they
 * carry over to the list's next entry.
 */
#include "filters/accesslist_entry.h"

#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "checks/vendor_values.h"
#include "filters/rules.h"
#include "model/filters.h"
#include "syntax/vocabulary.h"

namespace vek {
namespace {

// An attribute added here needs a place in one of the two tables below or a branch in
// set_extended_attribute. A name found in neither counts as extended, and the last branch there
// would store it as LOG.
constexpr KeywordTable formattokens{
    "( ) =",
    {attribute("PROTOCOL", 30), attribute("TYPE"), attribute("REPEATBY", 100), attribute("NETWORK"),
     attribute("NETWORK-DNCB"), attribute("MASK"), attribute("MASK-DNCB"), attribute("SOURCE", 100),
     attribute("SOURCE-PREFIX"), attribute("SOURCE-PORTOP"), attribute("SOURCE-PORT", 30), attribute("DEST", 100),
     attribute("DEST-PREFIX"), attribute("DEST-PORTOP"), attribute("DEST-PORT", 30), attribute("PRECEDENCE"),
     attribute("TOS", 30), attribute("ESTABLISHED"), attribute("LOG")}};

constexpr ValueTable attributes_of_both_forms{"TYPE", "PROTOCOL", "REPEATBY"};
constexpr ValueTable attributes_of_network_form{"NETWORK", "NETWORK-DNCB", "MASK", "MASK-DNCB"};
constexpr ValueTable operators{"lt", "gt", "eq", "auto"};

constexpr ListSyntax format_syntax{
    .no_equals = filter_entry_syntax.no_equals,
    .no_open = filter_entry_syntax.no_open,
    .not_attribute = filter_entry_syntax.not_attribute,
    .no_assignment = "ERROR: Invalid syntax '=' expected: %s @ %d\n",
    .no_separator = filter_entry_syntax.no_separator,
    .spelling = Spelling::as_written,
};

constexpr AddressRule source_rule{"ERROR: Specify source value within quotes: %s @ %d\n",
                                  "ERROR: Source should have a aggregation function: %s @ %d\n"};
constexpr AddressRule dest_rule{"ERROR: Specify dest value within quotes: %s @ %d\n",
                                "ERROR: Dest should have a aggregation function: %s @ %d\n"};
constexpr AddressRule network_rule{"ERROR: Specify network value within quotes: %s @ %d\n",
                                   "ERROR: Network should have a aggregation function: %s @ %d\n"};

// A protocol, an operator or a port is stored as a kind and a value. The kind is IGNORE while none is given.
using Choice = std::pair<std::string_view, std::string>;

// PROTOCOL = AUTO gives AUTO and ip, while PROTOCOL = tcp gives USER and tcp.
Choice protocol_of(const AttributeList& in, const Attribute& given) {
    if (given.value.text == "AUTO") return {"AUTO", "ip"};  // in capitals only: any other word names a protocol
    return {"USER", in.limited(given, over_length)};
}

// AUTO is accepted in any case, quoted or not, and stores no operator. Anything else must be
// quoted and must be in the operators table once in small letters: "EQ" is stored as USER and eq.
Choice operator_of(const Attribute& given, Wording not_quoted) {
    if (equal_ignoring_case(given.value.text, "AUTO")) return {"AUTO", ""};
    given.in_capitals().expect(TokenId::quoted, not_quoted);
    return {"USER", given.in_small_letters().one_of(operators, "ERROR: Wrong operator: '%s' @ %d \n")};
}

Choice port_of(const AttributeList& in, const Attribute& given, Wording not_quoted) {
    // Only an unquoted word is put in capitals, so auto counts as AUTO while a quoted port keeps
    // its spelling. A quoted "auto" is therefore a USER value, but a quoted "AUTO" still means
    // AUTO.
    const Attribute port = given.value.id == TokenId::quoted ? given : given.in_capitals();
    if (port.value.text == "AUTO") return {"AUTO", ""};
    return {"USER", quoted_value(in, port, not_quoted)};
}

int flag_of(const Attribute& given) {
    return given.expect_truth("ERROR: Invalid value for Boolean attribute specified : %s @ %d\n") ? 1 : 0;
}

std::string precedence_of(const Attribute& given, const OpenAccessList& list) {
    std::string precedence = converttolow(given.value.text);
    const VendorVerdict verdict = validatecfgvaltypes(get_vendorspecific_validation("CISCO", "aclprecedencetypes"),
                                                      precedence, "", list.node, list.contexts);
    if (!verdict) fail("%s , in PRECEDENCE for ACCESSLIST FORMAT: @ %d\n", verdict.message, Line);
    return precedence;
}

// Writes to the extended record even when the entry proves to be of the network form; store_entry
// moves the values over.
void set_common_attribute(domainacllist_rec& entry, const AttributeList& in, const Attribute& given) {
    if (given.name == "TYPE") {
        entry.type = given.in_small_letters().one_of(
            AccessListTypes, "ERROR: Invalid value for TYPE attribute specified : %s @ %d\n");
    } else if (given.name == "REPEATBY") {
        entry.repeatby = repeatby_value(in, given, entry.node, Weight::report);
    } else {
        std::tie(entry.protocoltype, entry.protocol) = protocol_of(in, given);
    }
}

void set_extended_attribute(domainacllist_rec& entry, const AttributeList& in, const Attribute& given,
                            const OpenAccessList& list) {
    if (given.name == "SOURCE") {
        entry.source = address_value(given, list.node, list.contexts, source_rule);
        // Called for the length check alone: the field already holds what address_value returned.
        in.limited(given, over_length);
    } else if (given.name == "SOURCE-PREFIX") {
        entry.sourceprefix = bit_count(given);
    } else if (given.name == "SOURCE-PORTOP") {
        std::tie(entry.sourceportoptype, entry.sourceportop) =
            operator_of(given, "ERROR: Specify sourceportop within quotes (unless AUTO): %s @ %d\n");
    } else if (given.name == "SOURCE-PORT") {
        std::tie(entry.sourceporttype, entry.sourceport) =
            port_of(in, given, "ERROR: Specify sourceport within quotes (unless AUTO): %s @ %d\n");
    } else if (given.name == "DEST") {
        entry.dest = address_value(given, list.node, list.contexts, dest_rule);
        in.limited(given, over_length);
    } else if (given.name == "DEST-PREFIX") {
        entry.destprefix = bit_count(given);
    } else if (given.name == "DEST-PORTOP") {
        std::tie(entry.destportoptype, entry.destportop) =
            operator_of(given, "ERROR: Specify destportop within quotes (unless AUTO): %s @ %d\n");
    } else if (given.name == "DEST-PORT") {
        std::tie(entry.destporttype, entry.destport) =
            port_of(in, given, "ERROR: Specify destport within quotes (unless AUTO): %s @ %d\n");
    } else if (given.name == "PRECEDENCE") {
        entry.precedence = precedence_of(given, list);
    } else if (given.name == "TOS") {
        entry.tos = in.limited(given, over_length);
    } else if (given.name == "ESTABLISHED") {
        entry.established = flag_of(given);
    } else {
        entry.log = flag_of(given);
    }
}

void set_network_attribute(domainextacl_rec& entry, const Attribute& given, const OpenAccessList& list) {
    if (given.name == "NETWORK") {
        entry.hostnetworkno = address_value(given, list.node, list.contexts, network_rule);
    } else if (given.name == "NETWORK-DNCB") {
        entry.hostdncb = bit_count(given);
    } else if (given.name == "MASK") {
        entry.mask = bit_count(given);
    } else {
        entry.maskdncb = bit_count(given);
    }
}

// The form outlives the entry. Once an entry has given MASK, a SOURCE in the same or a later entry
// of the list fails, and so does MASK after SOURCE.
void fix_form(OpenAccessList& list, EntryForm form, const Attribute& given) {
    if (list.form != EntryForm::open && list.form != form) fail_about(format_syntax.not_attribute, given.name);
    list.form = form;
}

// The tables' names mislead: it is DOMAINEXTACL that holds the network form.
void store_entry(domainacllist_rec entry, domainextacl_rec network, EntryForm form) {
    // A form still open counts as extended: an entry with just TYPE and PROTOCOL goes to this
    // table.
    if (form != EntryForm::network) {
        prdomainacllist.append(std::move(entry));
        return;
    }
    // So far the network record has only its numbering and its own attributes, so the common ones
    // are brought over. Without PROTOCOL this carries the default ip.
    network.repeatby = std::move(entry.repeatby);
    network.type = std::move(entry.type);
    network.protocol = std::move(entry.protocol);
    prdomainextacl.append(std::move(network));
}

}  // namespace

void extract_format(Input& file, OpenAccessList& list) {
    // Raised before the records are built, so the first entry of a list has subsequence 1.
    ++list.entries;
    domainextacl_rec network{.node = list.node, .sequence = list.sequence, .subsequence = list.entries};
    // The IGNORE kinds and -1 mark what the entry leaves out. An ESTABLISHED that is given stores
    // 0 or 1, so -1 stays distinct from false.
    domainacllist_rec entry{.node = list.node,
                            .sequence = list.sequence,
                            .subsequence = list.entries,
                            .protocoltype = "IGNORE",
                            .protocol = "ip",
                            .sourceportoptype = "IGNORE",
                            .sourceporttype = "IGNORE",
                            .destportoptype = "IGNORE",
                            .destporttype = "IGNORE",
                            .established = -1};

    AttributeList in{file, formattokens, format_syntax};
    while (const auto keyword = in.next_keyword()) {
        // PROTOCOL may be repeated without a report. Any other duplicate is reported, then read
        // and stored over the earlier value. The check precedes read_value because the message
        // takes the last token read.
        if (in.repeated() && keyword->text != "PROTOCOL") {
            report("ERROR: Duplicate field '%s' in FORMAT : @ %d\n", file.last_token().text, Line);
        }
        const Attribute given = in.read_value(keyword->text);
        // The common attributes are sorted out first, since the last branch takes every name left
        // over and fixes the extended form.
        if (validate_var(attributes_of_both_forms, given.name)) {
            set_common_attribute(entry, in, given);
        } else if (validate_var(attributes_of_network_form, given.name)) {
            fix_form(list, EntryForm::network, given);
            set_network_attribute(network, given, list);
        } else {
            fix_form(list, EntryForm::extended, given);
            set_extended_attribute(entry, in, given, list);
        }
    }
    // No attribute in formattokens is marked mandatory, so a missing TYPE is found here, whatever
    // the form.
    if (entry.type.empty()) {
        fail("ERROR: Type field not specified . A permit/deny type for acl is required. @%d\n", Line);
    }
    store_entry(std::move(entry), std::move(network), list.form);
}

}  // namespace vek
