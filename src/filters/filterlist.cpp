/*
 * Reads a block of ASN or community filters into one row per FORMAT. parse_asncommlist keeps the
 * values of the latest DESCRIPTION in head, and each FORMAT receives a copy of it, adds its own
 * TYPE and SUBSTRING and is stored. A DESCRIPTION must therefore come before the first FORMAT, and
 * one without a FORMAT leaves no row.
 */
#include "filters/filterlist.h"

#include <string>
#include <utility>

#include "checks/filter_lookups.h"
#include "checks/references.h"
#include "filters/block.h"
#include "filters/rules.h"
#include "model/filters.h"

namespace vek {
namespace {

constexpr KeywordTable asncomlisttokens{"BEGIN END", {subblock("DESCRIPTION"), subblock("FORMAT")}};
constexpr KeywordTable asncomhdrtokens{
    "( ) =", {mandatory(attribute("FLT-SEQSTART")), mandatory(attribute("FLT-SEQINC")), attribute("CONTEXT", 100)}};
constexpr KeywordTable asncomtokens{"( ) =",
                                    {mandatory(attribute("TYPE")), mandatory(attribute("SUBSTRING", 200))}};

constexpr FilterBlockSyntax block_syntax{.no_dot = "ERROR:'.' expected as a qualifer for node type : %s @ %d\n"};

constexpr ContextRule context_rule =
    with(filter_context_rule, &ContextRule::too_many, "ERROR: Maximum of three contexts can be given: @ %d \n");

// A list has no row of its own: this gives the fields that each of its entries repeats.
domainfilterlist_rec extract_listseq(Input& file, const Node& node, std::string_view filtertype) {
    domainfilterlist_rec head{.node = node, .filtertype = std::string{filtertype}};
    AttributeList list{file, asncomhdrtokens, filter_item_syntax};
    while (const auto given = list.next_attribute()) {
        if (given->name == "FLT-SEQSTART") {
            head.aclseqstart =
                given->expect_number("ERROR: Specify a start number for community/asn filter: %s @ %d\n");
        } else if (given->name == "FLT-SEQINC") {
            head.aclseqinc = given->expect_number(
                "ERROR : Specify increment number  for community/asn filter list number: %s @ %d\n");
        } else {
            add_context(head.contexts, list, *given, node, context_rule);
        }
    }
    // Both checks wait for the whole list, since the attributes may come in any order. The start
    // number is checked against the lists already known for the node, so it has to be unique
    // there.
    list.check_mandatory("ERROR : Mandatory field '%s' for DESCRIPTION is not defined: %d\n", list.start_line());
    if (validate_filterlist(node, head.aclseqstart)) {
        fail("ERROR: Duplicate use of community/asn list sequence (%d) for : %s/%s @%d\n", head.aclseqstart,
             node.domainname, node.nodetype, Line);
    }
    return head;
}

void extract_filterlist(Input& file, domainfilterlist_rec entry) {
    AttributeList list{file, asncomtokens, filter_entry_syntax};
    while (const auto given = list.next_attribute()) {
        if (given->name == "TYPE") {
            entry.type = given->in_small_letters().one_of(AccessListTypes, not_permit_or_deny);
        } else {
            entry.substring = given->expect(TokenId::quoted, "ERROR: Specify substring within quotes: %s @ %d\n");
            // The substring is checked against the contexts that came with the header; limited is
            // called for its length check only.
            fail_unless(validate_commandvar(entry.node, entry.contexts, entry.substring));
            list.limited(*given, over_length);
        }
    }
    list.check_mandatory("ERROR : Mandatory field '%s' for FORMAT is not defined: @ %d\n", list.start_line());
    prdomainfilterlist.append(std::move(entry));
}

}  // namespace

void parse_asncommlist(Input& file, std::string_view filtertype) {
    FilterBlock block{file, asncomlisttokens, block_syntax};
    // Its start number doubles as the sign that a DESCRIPTION was read: FORMAT is accepted only
    // when it is 1 or more.
    domainfilterlist_rec head;
    while (const auto keyword = block.next_keyword()) {
        if (keyword == "DESCRIPTION") {
            head = extract_listseq(file, block.node(), filtertype);
        } else if (head.aclseqstart >= 1) {
            // Raised in head before the copy is made, so the entries of one list are numbered in
            // turn. A further DESCRIPTION replaces head and starts the count again.
            ++head.sequence;
            extract_filterlist(file, head);
        } else {
            fail("ERROR: asn/community list number has to be specified first @%d \n", Line);
        }
    }
}

}  // namespace vek
