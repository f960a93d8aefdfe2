/*
 * Reads QOSPOLICY blocks into prqospolicydesclist and checks that the policies named by customer
 * types exist. parse_qospolicy reads the node and the M or O word, then takes items until the
 * block ends. A DESCRIPTION validates and stores a policy and opens it as an OpenPolicy, and the
 * items after it belong to that policy until the next DESCRIPTION. Access lists and policy rules
 * must come before the first CLASS, while DROPTYPE may also come later. The open policy is
 * announced through g_policyname, and policynumber goes into the names of rule heads.
 */
#include "qos/policy.h"

#include <optional>
#include <string>
#include <unordered_set>
#include <utility>

#include "checks/filter_lookups.h"
#include "checks/references.h"
#include "filters/accesslist.h"
#include "model/customers.h"
#include "model/index.h"
#include "qos/applied_rules.h"
#include "qos/policy_class.h"
#include "syntax/vocabulary.h"

namespace vek {

int policynumber = 0;

namespace {

// The kind given here decides how read_item goes on: for an attribute it reads the value at once,
// while for a subblock it returns just the keyword and leaves the body to whoever handles the
// item.
constexpr KeywordTable QOSpoliciesrulestokens{
    "BEGIN END ( ) = #",
    {subblock("DESCRIPTION"), subblock("CLASS"), subblock("ACCESSLIST"), attribute("DROPTYPE", 30),
     attribute("MARKRULENAME"), attribute("POLICERULENAME"), attribute("SHAPERULENAME"), attribute("DROPRULENAME"),
     subblock("POLICERULE"), subblock("SHAPERULE")}};

constexpr KeywordTable QOSpolicies_desctokens{
    "( ) =",
    {mandatory(attribute("NAME", 100)), mandatory(attribute("OWNER", 100)),
     mandatory(attribute("QUEUEGROUPNAME", 100)), attribute("CONTEXT", 100), mandatory(attribute("DIRECTION", 30)),
     mandatory(attribute("USAGE", 30)), attribute("QUEUETYPE")}};

constexpr ValueTable QOSQueuetypes{"CLASS-BASED", "PRIORITY", "CUSTOM"};

// The policy whose DESCRIPTION came last. While it lives, its own access lists can be named.
struct OpenPolicy {
    // The head is what the policy's rules start from. Its name uses policynumber, which
    // extract_QOSPolicy_description has already raised for this policy, so with the counter at 1
    // and queue group gold the name is 1-plcy-gold.
    explicit OpenPolicy(qospolicydesclist_rec& policy)
        : record{policy},
          user{.level = Placement::policy,
               .rules = policy.rules,
               .head = {.node = policy.node,
                        .owner = policy.classrulename,
                        .usage1 = "POLICY",
                        .usage2 = policy.direction,
                        .contexts = policy.contexts,
                        .name = formatted("%d-plcy-%s", policynumber, policy.classrulename)}} {
        g_policyname = policy.classrulename;
    }
    // A copy's destructor would clear g_policyname while the original policy is still open.
    OpenPolicy(const OpenPolicy&) = delete;
    OpenPolicy& operator=(const OpenPolicy&) = delete;
    ~OpenPolicy() { g_policyname.clear(); }

    qospolicydesclist_rec& record;
    RuleUser user;
    std::unordered_set<std::string> class_names;
};

void set_attribute(qospolicydesclist_rec& policy, const AttributeList& list, const Attribute& given) {
    given.expect_once(duplicate_policy_token);
    if (given.name == "NAME") {
        policy.policyname = list.limited(given, value_too_long);
    } else if (given.name == "OWNER") {
        policy.owner = list.limited(given, value_too_long);
    } else if (given.name == "QUEUEGROUPNAME") {
        policy.classrulename = list.limited(given, value_too_long);
    } else if (given.name == "USAGE") {
        policy.usage1 = converttocap(list.limited(given, value_too_long));
    } else if (given.name == "DIRECTION") {
        // Called for its length check alone; the stored value is the lower-case one matched
        // against Direction below.
        list.limited(given, value_too_long);
        policy.direction =
            given.in_small_letters().one_of(Direction, "ERROR: Invalid value for DIRECTION: '%s' @ %d\n");
    } else if (given.name == "QUEUETYPE") {
        policy.queuetype =
            given.in_capitals().one_of(QOSQueuetypes, "ERROR: Wrong value for QUEUETYPE: '%s' @ %d\n");
    } else {
        add_qos_context(policy.contexts, list, given, policy.node);
    }
}

// A new policy clashes if its node already has the same policy name, or the same queue group with
// the same queue type. So gold as CUSTOM and gold as PRIORITY can stand side by side under two
// policy names. This has to run before the append, or the policy would find itself.
Verdict validate_policydesc(const qospolicydesclist_rec& policy) {
    using Policy = qospolicydesclist_rec;
    static Index<prqospolicydesclist, &Policy::node, &Policy::policyname> names;
    static Index<prqospolicydesclist, &Policy::node, &Policy::classrulename, &Policy::queuetype> queue_groups;

    const Node& node = policy.node;
    if (names.contains(node, policy.policyname) ||
        queue_groups.contains(node, policy.classrulename, policy.queuetype)) {
        return refusal("Error: duplicate QOSPOLICY description: '%s' @ %d\n ", policy.policyname, Line);
    }
    const ValueVerdict queue_group = validate_commandvar(node, policy.contexts, policy.classrulename);
    if (!queue_group) return {queue_group.message};
    if (!queue_group.varused && !policy.contexts.empty()) {
        warn(
            "WARNING: QOSPolicy '%s' for '%s.%s' has a CONTEXT and does not have any variables in the QUEUEGROUPNAME, may cause duplicate entries: @ %d \n",
            policy.classrulename, node.domainname, node.nodetype, Line);
    }
    return {validate_commandvar(node, policy.contexts, policy.owner).message};
}

// = ( NAME = GOLD, OWNER = edge, QUEUEGROUPNAME = gold, DIRECTION = out, USAGE = interface, QUEUETYPE = CUSTOM )
qospolicydesclist_rec& extract_QOSPolicy_description(Input& file, const Node& node, bool mandatory) {
    static Highest<prqospolicydesclist, &qospolicydesclist_rec::policyid, &qospolicydesclist_rec::node> policyids;

    // INTPOLICY is absent from QOSQueuetypes, so it remains only when QUEUETYPE is left out, and
    // extract_QOSPolicy_class then refuses any class.
    qospolicydesclist_rec policy{.node = node, .mandatory = mandatory ? 1 : 0, .queuetype = "INTPOLICY"};
    AttributeList list{file, QOSpolicies_desctokens, qos_list("invalid attribute in variable list @%d\n")};
    while (const auto given = list.next_attribute()) set_attribute(policy, list, *given);
    list.check_mandatory("Error: Token '%s' not found in DESCRIPTION of QOSPOLICY block :  @ %d\n",
                         list.start_line());
    fail_unless(validate_policydesc(policy));

    // Numbering waits until the checks have passed. policyid goes up within one node, policynumber
    // across all nodes.
    policy.policyid = policyids.of(node) + 1;
    ++policynumber;
    return prqospolicydesclist.append(std::move(policy));
}

// = ( … )  FORMAT = ( … )  …
//
// FORMAT counts only in capitals. The word after the last entry is left for the block.
void extract_acl(Input& file, const qospolicydesclist_rec& policy) {
    OpenAccessList list = extract_description(file, {.node = policy.node,
                                                     .contexts = policy.contexts,
                                                     .name = policy.classrulename,
                                                     .direction = policy.direction});
    // The end of the FORMAT entries shows only by reading one word too far, so that word is handed
    // back below for the item loop in parse_qospolicy.
    Token word = file.get_token(accesstokens);
    for (; word.text == "FORMAT"; word = file.get_token(accesstokens)) extract_format(file, list);
    if (word.id == TokenId::error) return;
    require_formats(list);
    file.setnexttoken(std::move(word));
}

// An item's keyword and, if it is an attribute, its value.
Attribute read_item(Reader& in, const Token& keyword) {
    if (keyword.id == TokenId::subblock) return {keyword.text, keyword, Line};
    if (keyword.id != TokenId::attribute) fail("Error: Invalid attribute name : %s @%d\n", keyword.text, Line);
    return read_setting(in, no_equals_sign, keyword.text);
}

// Any item but DESCRIPTION.
void add_item(Reader& in, std::optional<OpenPolicy>& policy, const Attribute& item) {
    // False without a policy too, so the tests below cover both a missing DESCRIPTION and a policy
    // that already has classes.
    const bool before_classes = policy && policy->record.classes.empty();
    if (item.name == "CLASS") {
        if (!policy) fail("Error: Description needs to be given before class @%d\n", Line);
        read_item_number(in, next_number(policy->record.classes), no_item_number,
                         "Error: class in Qospolicy rule do not follow the proper sequence: %d %s @ %d\n");
        extract_QOSPolicy_class(in.file(), policy->record, policynumber, policy->class_names);
    } else if (item.name == "ACCESSLIST") {
        if (!before_classes) {
            fail("Error: ACCESSLIST should be given only between POLICY DESCRIPTION and CLASS @%d\n", Line);
        }
        extract_acl(in.file(), policy->record);
    } else if (item.name == "DROPTYPE") {
        if (!policy) fail("Error: Invalid Attribute @%d\n", Line);
        apply_droptype(in, policy->user, item);
    } else {
        if (!before_classes) fail("ERROR: Invalid Attribute @%d\n", Line);
        extract_commonqosdata(in.file(), policy->user, item);
    }
}

}  // namespace

void parse_qospolicy(Input& file) {
    Reader in{file, QOSpoliciesrulestokens};
    const Node node = parse_validate_domainnode(in);
    const std::string presence = in.next_in_capitals().text;
    // Only M sets the mandatory flag, so after the report any other word counts like O.
    if (presence != "M" && presence != "O") report("Error: M or O needs to be specified for qospolicy @%d\n", Line);
    in.expect(TokenId::begin, "Error: Keyword 'BEGIN' expected : %s @%d\n");

    std::optional<OpenPolicy> policy;
    while (const auto keyword = in.next_item()) {
        const Attribute item = read_item(in, *keyword);
        if (item.name == "DESCRIPTION") {
            // The new description is read and stored first. Then emplace destroys the old
            // OpenPolicy, which clears g_policyname, before it builds the new one, which sets it;
            // the reverse order would leave the name empty. class_names also starts afresh, so two
            // policies may use the same class name.
            policy.emplace(extract_QOSPolicy_description(file, node, presence == "M"));
        } else {
            add_item(in, policy, item);
        }
    }
}

// Call this after the QOSPOLICY blocks have been read, since a policy stored later would count as
// missing. Without customer types the result is true.
bool validate_custpolicies() {
    static Index<prqospolicydesclist, &qospolicydesclist_rec::policyname> policies;
    for (const custconntypes_rec& customer_type : prcustconntypes) {
        for (const custconntypes_qospolicy_rec& named : customer_type.qospolicies) {
            if (policies.contains(named.policyname)) continue;
            warn("ERROR: QOS policy '%s' referred by a customer type is not defined in QOS section\n",
                 named.policyname);
            return false;
        }
    }
    return true;
}

}  // namespace vek
