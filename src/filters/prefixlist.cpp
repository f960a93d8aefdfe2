/*
 * Reads a prefix list block into a header row per DESCRIPTION and an entry row per FORMAT.
 * parse_prefixlist keeps a pointer to the latest stored header, and extract_prefix takes the node,
 * the sequence and the contexts from it. The header is stored before its entries are read, and
 * each header must be followed by at least one entry.
 */
#include "filters/prefixlist.h"

#include <utility>

#include "checks/filter_lookups.h"
#include "checks/references.h"
#include "filters/block.h"
#include "filters/rules.h"
#include "model/filters.h"
#include "model/index.h"

namespace vek {
namespace {

constexpr KeywordTable prefixlisttokens{"BEGIN END", {subblock("DESCRIPTION"), subblock("FORMAT")}};
constexpr KeywordTable prefixhdrtokens{"( ) =", {mandatory(attribute("PFX-NAME", 100)), attribute("CONTEXT", 100)}};
constexpr KeywordTable prefixtokens{
    "( ) =",
    {mandatory(attribute("TYPE")), attribute("REPEATBY", 100), mandatory(attribute("NETWORK", 100)),
     attribute("PREFIX"), attribute("GREATER"), attribute("LESS")}};

constexpr FilterBlockSyntax block_syntax{.no_dot = "ERROR : '.' expected as a qualifer for node type @ %d\n"};

constexpr ListSyntax header_syntax =
    with(with(filter_item_syntax, &ListSyntax::no_open, "ERROR: Invalid syntax '(' expected : %s  @%d\n"),
         &ListSyntax::no_assignment, "ERROR: Invalid syntax '=' expected : %s  @%d\n");

constexpr AddressRule network_rule{"ERROR: Specify network address within quotes: %s @ %d\n",
                                   "ERROR: ip address/network is required for the prefix network: %s @ %d\n"};

// Called before the header is stored, so the duplicate check cannot find the header itself. A
// duplicate name only brings a warning and the header is still added; a bad name fails.
void check_header(const domainprefixhdr_rec& header, const AttributeList& list) {
    list.check_mandatory(mandatory_field_missing, list.start_line());
    const ValueVerdict name = validate_commandvar(header.node, header.contexts, header.listname);
    fail_unless(name);
    if (!name.varused && !header.contexts.empty()) {
        warn(
            "WARNING: PREFIX LIST '%s' for '%s.%s' has a CONTEXT and does not have any variables in the PFX-NAME, may cause duplicate entries : @ %d. \n\n",
            header.listname, header.node.domainname, header.node.nodetype, list.start_line());
    }
    if (validate_prefixlist(header.node, header.listname)) {
        warn("WARNING: Possible Duplicate definition for prefix list.  : %s @ %d\n", header.listname, Line);
    }
}

const domainprefixhdr_rec& extract_prefixhdr(Input& file, const Node& node) {
    // Only the number ties an entry to its header, so it runs on through all blocks of the node type.
    static Highest<prdomainprefixhdr, &domainprefixhdr_rec::sequence, &domainprefixhdr_rec::node> sequences;
    // One above the highest number the node has: after 4 comes 5, even in a new block.
    domainprefixhdr_rec header{.node = node, .sequence = sequences.of(node) + 1};

    AttributeList list{file, prefixhdrtokens, header_syntax};
    while (const auto given = list.next_attribute()) {
        if (given->name == "PFX-NAME") {
            header.listname = quoted_value(list, *given, "ERROR: Specify prefixlist name within quotes: %s @ %d\n");
        } else {
            add_context(header.contexts, list, *given, node, filter_context_rule);
        }
    }
    check_header(header, list);
    // The reference is to the stored row, not to the local header, which is moved from and ends
    // with this call.
    return prdomainprefixhdr.append(std::move(header));
}

void extract_prefix(Input& file, const domainprefixhdr_rec& header, int subsequence) {
    domainprefixlist_rec entry{.node = header.node, .sequence = header.sequence, .subsequence = subsequence};
    AttributeList list{file, prefixtokens, filter_entry_syntax};
    while (const auto given = list.next_attribute()) {
        if (given->name == "NETWORK") {
            entry.network = address_value(*given, header.node, header.contexts, network_rule);
            list.limited(*given, over_length);
        } else if (given->name == "TYPE") {
            entry.type = given->in_small_letters().one_of(AccessListTypes, not_permit_or_deny);
        } else if (given->name == "REPEATBY") {
            entry.repeatby = repeatby_value(list, *given, header.node, Weight::fail);
        } else if (given->name == "PREFIX") {
            entry.length = bit_count(*given);
        } else {
            // GREATER and LESS are refused until PREFIX has set the length. PREFIX = 16, LESS = 24
            // gives length 16 and lelen 24, while the reverse order fails at LESS.
            if (entry.length == 0) fail("ERROR: Token '%s' should come after PREFIX: @ %d\n", given->name, Line);
            (given->name == "GREATER" ? entry.gelen : entry.lelen) = bit_count(*given);
        }
    }
    list.check_mandatory("ERROR : Mandatory field '%s' for FORMAT in PREFIXLIST is not defined: %d\n",
                         list.start_line());
    prdomainprefixlist.append(std::move(entry));
}

}  // namespace

void parse_prefixlist(Input& file) {
    FilterBlock block{file, prefixlisttokens, block_syntax};
    // Null until the first DESCRIPTION, which is how a FORMAT that comes too early is found.
    const domainprefixhdr_rec* header = nullptr;
    int entries = 0;
    // The captures are by reference, so each call sees the current header and count. It passes
    // while there is no header, so an empty block is accepted.
    const auto require_entries = [&] {
        if (header && entries == 0) fail("ERROR: No  filters specified for filterlist @%d \n", Line);
    };
    while (const auto keyword = block.next_keyword()) {
        if (keyword == "DESCRIPTION") {
            // This has to precede the next header and the reset of the count, as it judges the
            // list just ended.
            require_entries();
            header = &extract_prefixhdr(file, block.node());
            entries = 0;
        } else if (header) {
            extract_prefix(file, *header, ++entries);
        } else {
            fail("ERROR: Prefix list name has to be specified first @%d \n", Line);
        }
    }
    // The last list has no DESCRIPTION after it to set off the check.
    require_entries();
}

}  // namespace vek
