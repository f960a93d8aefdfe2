/*
 * Reads one CLASS of a QOSPOLICY and appends it to the policy's classes. extract_QOSPolicy_class
 * builds a ClassReader for a single use; its read method passes each attribute to set_attribute,
 * which fills queue_, while rules written inside the class start from the head in user_. The
 * policy's queue type decides which attributes are allowed. Order matters in the input: NAME comes
 * before the rules, which take it as their owner, and before FAIRQUEUECOUNT, which depends on the
 * class being DEFAULT.
 */
#include "qos/policy_class.h"

#include <string_view>
#include <utility>

#include "checks/numbers.h"
#include "checks/qos_lookups.h"
#include "checks/references.h"
#include "qos/applied_rules.h"
#include "qos/match_rules.h"

namespace vek {
namespace {

constexpr KeywordTable QOSpolicies_classtokens{
    "( ) =",
    {mandatory(attribute("NAME", 100)), attribute("BANDWIDTH", 100), attribute("BANDWIDTHTYPE"),
     attribute("QUEUELENGTH", 100), attribute("QUEUEPRIORITY"), attribute("BYTESPERCYCLE", 100),
     attribute("DROPTYPE", 30), attribute("MARKRULENAME"), attribute("MATCHRULENAME", 100),
     attribute("POLICERULENAME"), attribute("SHAPERULENAME"), attribute("DROPRULENAME"), subblock("MATCHRULE"),
     subblock("MARKRULE"), subblock("POLICERULE"), subblock("SHAPERULE"), attribute("FAIRQUEUECOUNT", 30),
     attribute("REPEATBY", 100)}};

constexpr ListSyntax class_syntax = qos_list("ERROR: invalid attribute in variable list @%d\n");

constexpr ValueTable BandwidthTypes{"PERCENT", "ABSOLUTE"};
constexpr ValueTable QueuePriorities{"high", "medium", "normal", "low"};
constexpr ValueTable RuleKeywords{"MARKRULENAME", "POLICERULENAME", "SHAPERULENAME", "DROPRULENAME",
                                  "MARKRULE",     "POLICERULE",     "SHAPERULE"};

// The USAGE that a match rule needs in a class of this queue type.
std::string_view class_usage(std::string_view queuetype) {
    // A policy without a queue type does not get this far, as extract_QOSPolicy_class refuses it,
    // so CLASS is the answer for CLASS-BASED.
    if (queuetype == "CUSTOM") return "CUSTOMQUEUE";
    return queuetype == "PRIORITY" ? "PRIORITYQUEUE" : "CLASS";
}

class ClassReader {
public:
    // The head gets no owner here because NAME has not been read yet; set_name fills it in. Class
    // 2 of policy number 3 with queue group gold gets the head name 3-gold-cl-2.
    ClassReader(Input& file, const qospolicydesclist_rec& policy, int policy_number)
        : list_{file, QOSpolicies_classtokens, class_syntax},
          policy_{policy},
          queue_{.sequence = next_number(policy.classes), .queuebwtype = "PERCENT", .matchdnf = 1},
          user_{.level = Placement::policy_class,
                .rules = queue_.rules,
                .head = {.node = policy.node,
                         .usage1 = "CLASS",
                         .usage2 = policy.direction,
                         .contexts = policy.contexts,
                         .name = formatted("%d-%s-cl-%d", policy_number, policy.classrulename, queue_.sequence)}} {}

    // Callable only on an rvalue, because it moves the finished class out of the reader.
    qospolicydesclist_class_rec read(std::unordered_set<std::string>& class_names) &&;

private:
    void set_attribute(const Attribute& given);
    void set_name(const Attribute& given);
    void check_queue_takes(const std::string& keyword) const;
    void set_queue_attribute(const Attribute& given);
    std::string number_value(const Attribute& given) const;
    void name_matchrule(const Attribute& given);
    void read_matchrule();

    bool class_based() const { return policy_.queuetype == "CLASS-BASED"; }

    AttributeList list_;
    const qospolicydesclist_rec& policy_;
    // Must stay declared before user_, whose initialiser takes the rules and the sequence from it.
    qospolicydesclist_class_rec queue_;
    RuleUser user_;

    bool has_rules_ = false;  // so NAME comes too late
    bool name_has_variable_ = false;
    matchruledesclist_rec* matchrule_ = nullptr;  // made by the first MATCHRULE
    dropruledesclist_rec* droprule_ = nullptr;    // made by DROPTYPE
};

qospolicydesclist_class_rec ClassReader::read(std::unordered_set<std::string>& class_names) && {
    while (const auto given = list_.next_attribute()) set_attribute(*given);

    // Checks on the class as a whole wait for its last attribute, so they cite the line where the
    // list starts instead of the current one.
    const int line = list_.start_line();
    list_.check_mandatory("Error: Token '%s' not found in CLASS of QOSPOLICY block :  @ %d\n", line);
    // Concerns only a class with a generated match rule. If the policy has a context but the class
    // name uses no variable, the name cannot differ from one context to the next.
    if (matchrule_ && !name_has_variable_ && !policy_.contexts.empty()) {
        warn(
            "WARNING: QOSPolicy '%s' for '%s.%s' has a CONTEXT and does not have any variables in the NAME for CLASS '%s', may cause duplicate entries: @ %d \n\n",
            policy_.classrulename, policy_.node.domainname, policy_.node.nodetype, queue_.subqueuename, line);
    }
    if (!class_names.insert(queue_.subqueuename).second) {
        fail("ERROR: Duplicate class : '%s' @ %d\n", queue_.subqueuename, line);
    }
    return std::move(queue_);
}

void ClassReader::set_attribute(const Attribute& given) {
    if (given.name == "NAME") {
        set_name(given);
    } else if (given.name == "REPEATBY") {
        // read_matchrule copies the head at the first MATCHRULE, so REPEATBY has to come before
        // that to reach the generated rule.
        queue_.repeatby = user_.head.repeatby = qos_repeatby(list_, given, policy_.node, Weight::fail);
    } else if (given.name == "MATCHRULENAME") {
        name_matchrule(given);
    } else if (given.name == "MATCHRULE") {
        read_matchrule();
        has_rules_ = true;
    } else if (validate_var(RuleKeywords, given.name)) {
        extract_commonqosdata(list_.file(), user_, given);
        has_rules_ = true;
        if (!class_based()) {
            fail(
                "ERROR: 'POLICERULE, SHAPERULE, MARKRULE, DROPRULE' can be given to only queuetype 'CLASS-BASED': @ %d\n",
                Line);
        }
    } else {
        check_queue_takes(given.name);
        given.expect_once(duplicate_policy_token);
        set_queue_attribute(given);
    }
}

void ClassReader::set_name(const Attribute& given) {
    given.expect_once(duplicate_policy_token);
    // A generated match rule copies the owner when it is made, so a later NAME would not reach it.
    // DROPTYPE does not set has_rules_, because its rule stays reachable through droprule_ and
    // gets its owner below.
    if (has_rules_) {
        fail(
            "ERROR: token '%s' should be given before 'POLICERULE', 'SHAPERULE', 'DROPRULE', 'MATCHRULE', 'MARKRULE': @ %d\n",
            given.name, Line);
    }
    const ValueVerdict name = validate_commandvar(policy_.node, policy_.contexts, given.value.text);
    fail_unless(name);
    name_has_variable_ = name.varused;
    queue_.subqueuename = user_.head.owner = list_.limited(given, value_too_long);
    if (droprule_) droprule_->head.owner = queue_.subqueuename;  // DROPTYPE may come before NAME

    // DEFAULT counts in capitals or small letters. From here on isdefault bars match rules and
    // admits FAIRQUEUECOUNT.
    if (!equal_ignoring_case(queue_.subqueuename, "DEFAULT")) return;
    if (!class_based()) fail("ERROR: 'DEFAULT' can be given to only queuetype 'CLASS-BASED': @ %d\n", Line);
    queue_.isdefault = 1;
}

// QUEUELENGTH passes for every queue type. A CUSTOM class may take BYTESPERCYCLE, but is stopped
// at BANDWIDTH and at QUEUEPRIORITY.
void ClassReader::check_queue_takes(const std::string& keyword) const {
    const bool by_priority = policy_.queuetype == "PRIORITY";
    if ((keyword == "BANDWIDTH" || keyword == "BANDWIDTHTYPE" || keyword == "DROPTYPE") && !class_based()) {
        fail("ERROR: '%s' can be given to only queuetype 'CLASS-BASED': @ %d\n", keyword, Line);
    }
    if (keyword == "QUEUEPRIORITY" && !by_priority) {
        fail("ERROR: '%s' can be given to only queuetype 'PRIORITY': @ %d\n", keyword, Line);
    }
    if (keyword == "BYTESPERCYCLE" && by_priority) {
        fail("ERROR: '%s' can be given to only queuetype 'CLASS-BASED' or 'CUSTOM': @ %d\n", keyword, Line);
    }
    // isdefault is set by NAME, so FAIRQUEUECOUNT is refused when it is written before NAME, even
    // in a default class.
    if (keyword == "FAIRQUEUECOUNT" && queue_.isdefault == 0) {
        fail("ERROR: '%s' can be given to only to 'DEFAULT' queuetype 'CLASS-BASED': @ %d\n", keyword, Line);
    }
}

void ClassReader::set_queue_attribute(const Attribute& given) {
    if (given.name == "BANDWIDTH") {
        queue_.queuebandwidth = number_value(given);
    } else if (given.name == "BANDWIDTHTYPE") {
        queue_.queuebwtype = given.in_capitals().one_of(
            BandwidthTypes, "Error: Bandwidth type can only be either ABSOLUTE or PERCENT @%d\n");
    } else if (given.name == "QUEUELENGTH") {
        queue_.queuelength = number_value(given);
    } else if (given.name == "QUEUEPRIORITY") {
        queue_.queuepriority = given.in_small_letters().one_of(
            QueuePriorities, "Error: QUEUEPRIORITY can be either high,medium,low,normal @%d\n");
    } else if (given.name == "BYTESPERCYCLE") {
        queue_.queuebytespercycle = number_value(given);
    } else if (given.name == "FAIRQUEUECOUNT") {
        queue_.fairqueuecount = list_.limited(given, value_too_long);
    } else {
        // DROPTYPE is the one keyword left for this branch. The pointer is kept so that set_name
        // can still fill in the owner.
        droprule_ = &apply_droptype(list_, user_, given);
    }
}

std::string ClassReader::number_value(const Attribute& given) const {
    fail_unless(validate_numberfunction(policy_.node, policy_.contexts, given.value.text));
    return list_.limited(given, value_too_long);
}

void ClassReader::name_matchrule(const Attribute& given) {
    if (queue_.isdefault != 0) fail("ERROR: MATCHRULENAME cannot be given for default class: @ %d\n", Line);
    given.expect_once(duplicate_policy_token);
    // Together with the opposite test in read_matchrule this catches the pair in either order.
    if (matchrule_) fail("ERROR: MATCHRULENAME cannot be given along with MATCHRULE: @ %d\n", Line);
    // The rule must already be defined when the class is read. A missing rule ends in fail,
    // whereas one with the wrong usage is only reported.
    if (!matchrule_exists(policy_.node, given.value.text)) {
        fail("Error: MATCHRULE %s @%d referred by CLASS in QOSPOLICY is missing \n", given.value.text, Line);
    }
    queue_.matchrule = list_.limited(given, value_too_long);
    report_unless(validate_matchusage(policy_.node, queue_.matchrule, class_usage(policy_.queuetype)));
}

// The generated rule has the usage CLASS whatever the queue type.
void ClassReader::read_matchrule() {
    if (queue_.isdefault != 0) fail("ERROR: MATCHRULE cannot be given for default class: @ %d\n", Line);
    if (list_.found("MATCHRULENAME")) {
        fail("ERROR: MATCHRULE cannot be given along with MATCHRULENAME: @ %d\n", Line);
    }
    if (queue_.subqueuename.empty()) {
        fail("Error: class name should be given before giving match rules @%d\n", Line);
    }
    // Only the first MATCHRULE makes a rule; later ones add their data to the same one.
    if (!matchrule_) {
        RuleHead head = user_.head;
        // Class voice with policyid 4 and sequence 2 gives voice-4-2. For the other queue types
        // the name from the constructor stays, such as 3-gold-cl-2.
        if (class_based()) {
            head.name = formatted("%s-%d-%d", queue_.subqueuename, policy_.policyid, queue_.sequence);
        }
        // Has to precede the next line, which moves head away.
        queue_.matchrule = head.name;
        matchrule_ = &generate_matchrule(std::move(head), Weight::fail);
    }
    extract_matchdata(list_.file(), *matchrule_);
}

}  // namespace

void extract_QOSPolicy_class(Input& file, qospolicydesclist_rec& policy, int policy_number,
                             std::unordered_set<std::string>& class_names) {
    if (policy.queuetype == "INTPOLICY") {
        fail("Policy description for class  @ %d , should contain queuetype\n", Line);
    }
    // The class joins the policy only once it is complete, so its sequence number is worked out
    // from the earlier classes alone.
    policy.classes.push_back(ClassReader{file, policy, policy_number}.read(class_names));
}

}  // namespace vek
