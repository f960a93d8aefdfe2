/*
 * Reads access lists into prdomainaccesslist, from a block of their own or from within a QoS
 * policy. A description fills a record attribute by attribute, is checked as a whole and is then
 * stored under the next number of its node. What comes back is an open list, to which the FORMAT
 * items that follow are added. The two extract_description functions differ in where owner, usage
 * and direction come from: the description itself or the enclosing policy. A list has to receive
 * an entry before another begins or the block ends.
 */
#include "filters/accesslist.h"

#include <limits>
#include <utility>

#include "checks/filter_lookups.h"
#include "checks/references.h"
#include "filters/block.h"
#include "filters/rules.h"
#include "model/filters.h"
#include "model/index.h"
#include "syntax/vocabulary.h"

namespace vek {
namespace {

// OWNER and USAGE are not marked mandatory, because a list within a policy takes them from the
// policy and shares this table. check_description tests those fields instead.
constexpr KeywordTable accessdesctokens{
    "( ) =",
    {mandatory(attribute("ACL-TYPE")), attribute("ACL-NAME", 30), attribute("ACL-SEQSTART"),
     attribute("ACL-SEQINC"), mandatory(attribute("NAME-TYPE")), attribute("CONTEXT", 100), attribute("USAGE"),
     attribute("DIRECTION"), attribute("OWNER", 100)}};

// Entries must be in small letters here and in capitals below, since the given word is brought to
// that case before it is looked up: Extended matches as extended.
constexpr ValueTable AccessTypes{"extended", "extended-named", "standard", "standard-named"};
constexpr ValueTable NameTypes{"STRING", "SEQUENCE"};

constexpr FilterBlockSyntax block_syntax{.no_begin = "ERROR: Keyword 'BEGIN' expected : %s  @%d\n",
                                         .unknown_item = Spelling::as_written};

// The common item syntax with one change: a repeated attribute keeps its wording but is raised by
// way of reports.
constexpr ListSyntax description_syntax =
    with(filter_item_syntax, &ListSyntax::repeated, reports(filter_item_syntax.repeated.wording));

constexpr ContextRule context_rule{
    .refused = OnRefusal::report_both,
    .no_function = reports("ERROR:context should have a aggregation function: %s @ %d\n"),
    .too_many = filter_context_rule.too_many,
};

// An absent name or direction is stored as one blank, not as NULL. So two lists without a name collide.
constexpr const char* not_given = " ";

// Stored lists of other sections count too, so the numbers grow over reloads.
int next_sequence(const Node& node) {
    // Numbers count separately for each node, that is, for each pair of domain and node type.
    static Highest<prdomainaccesslist, &domainaccesslist_rec::sequence, &domainaccesslist_rec::node> sequences;
    const int highest = sequences.of(node);
    // Adding one to the largest int would overflow, so the block is abandoned first. Otherwise a
    // highest number of 7 gives 8.
    if (highest == std::numeric_limits<int>::max()) fail("ERROR: No access list number is left @ %d\n", Line);
    return highest + 1;
}

// NAME-TYPE has to be written before ACL-SEQSTART and ACL-SEQINC. Until it is read, nametype is
// empty, and even a correct number is refused.
int numbering(const domainaccesslist_rec& list, const Attribute& given, Wording not_number, Wording not_sequence) {
    const int number = given.expect_number(not_number);
    if (list.nametype != "SEQUENCE") fail_about(not_sequence, given.value.text);
    return number;
}

void set_nametype(domainaccesslist_rec& list, const Attribute& given) {
    std::string type =
        given.in_capitals().one_of(NameTypes, "ERROR: Type can only be a string or sequence: %s @ %d\n");
    // The field starts out empty, so a value in it means that NAME-TYPE was already given in this
    // description.
    if (!list.nametype.empty()) {
        fail("ERROR: name-type can only be specifed once for an accesslist: %s @ %d\n", type, Line);
    }
    list.nametype = std::move(type);
}

// The attributes that a list has wherever it is written.
void set_attribute(domainaccesslist_rec& list, const AttributeList& in, const Attribute& given) {
    if (given.name == "ACL-TYPE") {
        list.acltype = given.in_small_letters().one_of(
            AccessTypes, reports("ERROR: Invalid value for ACL-TYPE attribute specified : %s @ %d\n"));
    } else if (given.name == "ACL-NAME") {
        list.aclname = quoted_value(in, given, "ERROR: Specify accesslist name within quotes: %s @ %d\n");
    } else if (given.name == "NAME-TYPE") {
        set_nametype(list, given);
    } else if (given.name == "ACL-SEQSTART") {
        list.aclstart = numbering(list, given, "ERROR : Number expected for ACL-SEQSTART field: %s @ %d\n",
                                  "ERROR: acl-seqtart can only be specified for a sequence type : %s @ %d\n");
    } else if (given.name == "ACL-SEQINC") {
        list.aclinc = numbering(list, given, "ERROR :Number expected fro field ACL-SEQINC: %s @ %d\n",
                                "ERROR: acl-seqinc can only be specified for a sequence type : %s @ %d\n");
    } else if (given.name == "CONTEXT") {
        // Called only for its check of the quotes; the value is taken from the attribute by
        // add_context.
        quoted_value(in, given, context_not_quoted);
        add_context(list.contexts, in, given, list.node, context_rule);
    } else {
        // Within a policy this is where USAGE, DIRECTION and OWNER end up: they are in the keyword
        // table, but the policy lays them down. In a block of its own, extract_description handles
        // them before coming here.
        fail_about(description_syntax.not_attribute, given.name);
    }
}

std::string usage_of(Attribute given, Section section) {
    given = given.in_small_letters();
    // This usage alone is looked up in capitals. Qos becomes qos and then QOS, while other words
    // stay in small letters.
    if (given.value.text == "qos") given = given.in_capitals();
    return given.one_of(access_usages(section), reports("ERROR: Invalid usage attribute specified : %s @ %d\n"));
}

void check_description(const domainaccesslist_rec& list, const AttributeList& in) {
    const auto& [domainname, nodetype] = list.node;
    if (list.owner.empty()) fail("ERROR: ACL owner not specifed. @ %d\n", Line);
    if (list.usage.empty()) fail("ERROR: ACL usage not specifed. @ %d\n", Line);
    // True means that such a list exists already. The check has to run before the list is
    // appended, or the list would find itself.
    if (validate_accesslist(list)) {
        fail("ERROR : Duplicate aclname/sequence (%s/%d) for domain/node (%s/%s) @%d\n", list.aclname,
             list.aclstart, domainname, nodetype, Line);
    }
    fail_unless(validate_commandvar(list.node, list.contexts, list.owner));
    // The verdict is kept because the warning below also needs to know whether the name used a
    // variable.
    const ValueVerdict name = validate_commandvar(list.node, list.contexts, list.aclname);
    fail_unless(name);
    // A name without variables comes out the same for each value of the context. Only a list of
    // type STRING is warned about, and it is still stored.
    if (!name.varused && !list.contexts.empty() && list.nametype == "STRING") {
        warn(
            "WARNING: ACCESSLIST '%s' for '%s.%s' has a CONTEXT and does not have any variables in the ACL-NAME, may cause duplicate entries : @ %d. \n\n",
            list.aclname, domainname, nodetype, in.start_line());
    }
    in.check_mandatory(mandatory_field_missing, in.start_line());
}

OpenAccessList open_list(domainaccesslist_rec list, const AttributeList& in) {
    check_description(list, in);
    // Taken after the checks, so a refused description uses up no number.
    list.sequence = next_sequence(list.node);
    const domainaccesslist_rec& stored = prdomainaccesslist.append(std::move(list));
    // Filled from the stored record, because the local one has been moved from.
    return {.node = stored.node, .sequence = stored.sequence, .contexts = stored.contexts};
}

OpenAccessList extract_description(Input& file, const Node& node, Section section) {
    domainaccesslist_rec list{.node = node, .aclname = not_given, .direction = not_given};
    AttributeList in{file, accessdesctokens, description_syntax};
    while (const auto given = in.next_attribute()) {
        if (given->name == "USAGE") {
            list.usage = usage_of(*given, section);
        } else if (given->name == "OWNER") {
            // Held to the length that the keyword table gives for OWNER.
            list.owner = in.limited(*given, over_length);
        } else if (given->name == "DIRECTION") {
            list.direction = given->in_small_letters().one_of(
                Direction, "ERROR: Invalid direction attribute specified : %s @ %d\n");
        } else {
            set_attribute(list, in, *given);
        }
    }
    return open_list(std::move(list), in);
}

}  // namespace

// Owner, usage and direction are set before the first attribute is read, and the contexts start as
// a copy of the policy's. A CONTEXT in the description is added to that copy and leaves the policy
// as it was.
OpenAccessList extract_description(Input& file, const EnclosingPolicy& policy) {
    domainaccesslist_rec list{.node = policy.node,
                              .aclname = not_given,
                              .owner = policy.name,
                              .contexts = policy.contexts,
                              .direction = policy.direction,
                              .usage = "QOSPOLICY"};
    AttributeList in{file, accessdesctokens, description_syntax};
    while (const auto given = in.next_attribute()) set_attribute(list, in, *given);
    return open_list(std::move(list), in);
}

void require_formats(const std::optional<OpenAccessList>& list) {
    // No list at all passes: an empty optional means that none was begun, which is no error here.
    if (list && list->entries == 0) fail("ERROR: No formats declared for the access list @ %d\n", Line);
}

void parse_accesslist(Input& file, Section section) {
    FilterBlock block{file, accesstokens, block_syntax};
    std::optional<OpenAccessList> list;
    while (const auto keyword = block.next_keyword()) {
        if (keyword == "DESCRIPTION") {
            // Closes the list before this one, which must have an entry by now. For the first
            // DESCRIPTION there is none, and the call does nothing.
            require_formats(list);
            list = extract_description(file, block.node(), section);
        } else if (list) {
            // Only FORMAT can get here, as the keyword table has no other item. It belongs to the
            // latest DESCRIPTION.
            extract_format(file, *list);
        } else {
            fail("ERROR: Acl Description  has to specifed first. : %s  @%d\n", *keyword, Line);
        }
    }
    // The last list has no DESCRIPTION after it to trigger the check, so it is made here.
    require_formats(list);
}

}  // namespace vek
