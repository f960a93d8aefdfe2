// QoS rules, the policies that combine them, and the variables of service enrolment.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/common.h"
#include "model/record_list.h"

namespace vek {

// Entries, actions, sub-rules and classes are numbered from 1, without gaps.
int next_number(const auto& earlier) { return static_cast<int>(earlier.size()) + 1; }

// What every kind of rule begins with. A policy hands one to each rule written inside it.
struct RuleHead {
    Node node;
    // These texts travel with the head, so each row made from a match, police or drop rule carries
    // its own copy.
    std::string owner, usage1, usage2;
    Contexts contexts;
    std::string name, repeatby;
    // The number of the rule itself. The mark, police and shape tables store it, but
    // matchrule_table and droprule_table fill their sequence column with the number of the entry,
    // so this value does not reach them.
    int sequence = 0;
};

// The leading columns of a rule's table. Each table places the sequence and the repeat-by itself.
template <auto... Path>
constexpr auto rule_columns(std::string_view name_column) {
    // Path holds the member pointers that lead from a row to its RuleHead, and each column adds
    // one more: with &matchrule_row::head as Path, the owner column reads row.head.owner. The
    // caller supplies the name column because it differs by table, as in matchrulename and
    // droprulename, although the member behind it is head.name each time.
    return group(node_columns<Path..., &RuleHead::node>(300), text<Path..., &RuleHead::owner>("owner", 300),
                 text<Path..., &RuleHead::usage1>("usage1", 300), text<Path..., &RuleHead::usage2>("usage2", 300),
                 context_columns<Path..., &RuleHead::contexts>(), text<Path..., &RuleHead::name>(name_column, 300));
}

// One MATCH entry.
struct matchruledesclist_match_rec {
    std::string matchtype, matchvalue;
    // Set for each entry on its own, while matchdnf is set once for the rule and repeated on each
    // of its rows.
    std::uint16_t matchnegated = 0;
};

// A match rule. It is stored as one row for each entry, so one without entries leaves no trace.
struct matchruledesclist_rec {
    RuleHead head;
    std::uint16_t matchdnf = 0;
    // Position counts: rows_of numbers the entries by their place here, so inserting one at the
    // front shifts the numbers of those behind it.
    std::vector<matchruledesclist_match_rec> matches;
};

// One entry joined to a full copy of its rule's head. rows_of fills it by position, so a change in
// the order of members has to be made there too.
struct matchrule_row {
    RuleHead head;
    std::uint16_t matchdnf = 0;
    int sequence = 0;  // of the entry within its rule
    matchruledesclist_match_rec match;
};

// The rows are copies, so changing one leaves the rule as it was, and they stay valid after the
// rule is gone.
std::vector<matchrule_row> rows_of(const matchruledesclist_rec& rule);

// The columns read matchrule_row while the list holds whole rules, so rows_of has to run between
// the two. The details of an entry are reached in two steps, as in row.match.matchtype.
inline constexpr Table matchrule_table{
    "QOSMATCHRULECLASS",
    rule_columns<&matchrule_row::head>("matchrulename"),
    number<&matchrule_row::matchdnf>("matchdnf"),
    number<&matchrule_row::sequence>("sequence"),
    text<&matchrule_row::match, &matchruledesclist_match_rec::matchtype>("matchtype", 300),
    text<&matchrule_row::match, &matchruledesclist_match_rec::matchvalue>("matchvalue", 300),
    number<&matchrule_row::match, &matchruledesclist_match_rec::matchnegated>("matchnegated"),
    text<&matchrule_row::head, &RuleHead::repeatby>("repeatby", 300),
};

extern RecordList<matchruledesclist_rec> prmatchruledesclist;

// A mark rule.
struct markruledesclist_rec {
    RuleHead head;
    // A rule has one type and one value, so there is no vector and no row type, and the table
    // reads the record directly.
    std::string marktype, markvalue;
};

inline constexpr Table markrule_table{
    "QOSMARKRULECLASS",
    rule_columns<&markruledesclist_rec::head>("markrulename"),
    number<&markruledesclist_rec::head, &RuleHead::sequence>("sequence"),
    text<&markruledesclist_rec::marktype>("marktype", 300),
    text<&markruledesclist_rec::markvalue>("markvalue", 300),
    text<&markruledesclist_rec::head, &RuleHead::repeatby>("repeatby", 300),
};

extern RecordList<markruledesclist_rec> prmarkruledesclist;

// What a police rule does with traffic that conforms to, exceeds or violates its rate.
struct policeruledesclist_action_rec {
    std::string actiontype, action, actionvalue;
};

// A police rule.
struct policeruledesclist_rec {
    RuleHead head;
    // The match rule is referred to by name, and nothing here checks that it exists. Rates and
    // sizes are text, so an unset one is empty and not 0.
    std::string matchrulename, bitrate, burstsize, excessburstsize, exceedrate, violaterate;
    // No column of policerule_table covers the actions; a policeaction_row carries each of them
    // instead.
    std::vector<policeruledesclist_action_rec> actions;
};

inline constexpr Table policerule_table{
    "QOSPOLICERULECLASS",
    rule_columns<&policeruledesclist_rec::head>("policerulename"),
    number<&policeruledesclist_rec::head, &RuleHead::sequence>("sequence"),
    text<&policeruledesclist_rec::matchrulename>("matchrulename", 300),
    text<&policeruledesclist_rec::bitrate>("bitrate", 300),
    text<&policeruledesclist_rec::burstsize>("burstsize", 300),
    text<&policeruledesclist_rec::excessburstsize>("excessburstsize", 300),
    text<&policeruledesclist_rec::exceedrate>("exceedrate", 300),
    text<&policeruledesclist_rec::violaterate>("violaterate", 300),
    text<&policeruledesclist_rec::head, &RuleHead::repeatby>("repeatby", 300),
};

// Carries the whole head so that an action can be related to its rule through the same leading
// columns and sequence as the rule's own row.
struct policeaction_row {
    RuleHead head;
    // Starts again at 1 for each rule, because rows_of counts in a fresh vector.
    int subsequence = 0;
    policeruledesclist_action_rec action;
};

std::vector<policeaction_row> rows_of(const policeruledesclist_rec& rule);

// This table and policerule_table both pass policerulename to rule_columns. Changing it in one
// alone would leave a rule and its actions with different names for the same column.
inline constexpr Table policeaction_table{
    "QOSPOLICEACTIONCLASS",
    rule_columns<&policeaction_row::head>("policerulename"),
    number<&policeaction_row::head, &RuleHead::sequence>("sequence"),
    number<&policeaction_row::subsequence>("subsequence"),
    text<&policeaction_row::action, &policeruledesclist_action_rec::actiontype>("actiontype", 300),
    text<&policeaction_row::action, &policeruledesclist_action_rec::action>("action", 300),
    text<&policeaction_row::action, &policeruledesclist_action_rec::actionvalue>("actionvalue", 300),
    text<&policeaction_row::head, &RuleHead::repeatby>("repeatby", 300),
};

extern RecordList<policeruledesclist_rec> prpoliceruledesclist;

// A shape rule.
struct shaperuledesclist_rec {
    RuleHead head;
    // The record is flat, so shaperule_table reads it without a rows_of. As in a police rule,
    // matchrulename is a reference by name and the amounts are text.
    std::string matchrulename, bitratetype, bitrate, sustainedrate, excessrate, burstsize, excessburstsize;
    std::string queuelength;
};

inline constexpr Table shaperule_table{
    "QOSSHAPERULECLASS",
    rule_columns<&shaperuledesclist_rec::head>("shaperulename"),
    number<&shaperuledesclist_rec::head, &RuleHead::sequence>("sequence"),
    text<&shaperuledesclist_rec::matchrulename>("matchrulename", 300),
    text<&shaperuledesclist_rec::bitratetype>("bitratetype", 300),
    text<&shaperuledesclist_rec::bitrate>("bitrate", 300),
    text<&shaperuledesclist_rec::sustainedrate>("sustainedrate", 300),
    text<&shaperuledesclist_rec::excessrate>("excessrate", 300),
    text<&shaperuledesclist_rec::burstsize>("burstsize", 300),
    text<&shaperuledesclist_rec::excessburstsize>("excessburstsize", 300),
    text<&shaperuledesclist_rec::queuelength>("queuelength", 300),
    text<&shaperuledesclist_rec::head, &RuleHead::repeatby>("repeatby", 300),
};

extern RecordList<shaperuledesclist_rec> prshaperuledesclist;

// One DROPSUBRULE.
struct dropruledesclist_dropsubrule_rec {
    std::string dropsubtype, dropparam1, dropparam2;
};

// A drop rule. It is stored as one row for each sub-rule, or as one row with an empty sub-rule.
struct dropruledesclist_rec {
    RuleHead head;
    std::string droptype;
    // May be empty. The rule then still yields a row, whereas a match rule without entries yields
    // none.
    std::vector<dropruledesclist_dropsubrule_rec> subrules;
};

// rows_of fills this type both by position and with designated initialisers. The latter must
// follow the order of declaration, so moving a member here can stop that code from compiling.
struct droprule_row {
    RuleHead head;
    std::string droptype;
    // It is 1 for a first sub-rule and also for the single row of a rule without any, so the
    // number alone does not prove that a sub-rule exists; look at the sub-rule's texts as well.
    int sequence = 0;  // of the sub-rule within its rule
    dropruledesclist_dropsubrule_rec subrule;
};

std::vector<droprule_row> rows_of(const dropruledesclist_rec& rule);

inline constexpr Table droprule_table{
    "QOSDROPRULECLASS",
    rule_columns<&droprule_row::head>("droprulename"),
    text<&droprule_row::droptype>("droptype", 300),
    number<&droprule_row::sequence>("sequence"),
    text<&droprule_row::subrule, &dropruledesclist_dropsubrule_rec::dropsubtype>("dropsubtype", 299),
    text<&droprule_row::subrule, &dropruledesclist_dropsubrule_rec::dropparam1>("dropparam1", 299),
    text<&droprule_row::subrule, &dropruledesclist_dropsubrule_rec::dropparam2>("dropparam2", 299),
    text<&droprule_row::head, &RuleHead::repeatby>("repeatby", 300),
};

extern RecordList<dropruledesclist_rec> prdropruledesclist;

// The rules that a policy or a class applies, by name.
struct RuleNames {
    // An empty string names no rule of that kind. The match rule is not among them: a class holds
    // its own, and a policy has no such member.
    std::string markrule, policerule, shaperule, droprule;
};

template <auto... Path>
constexpr auto rule_name_columns() {
    // The same columns serve two tables: QOSPOLICYCLASS reads them from policy.rules, and
    // QOSSUBQUEUECLASS from row.queue.rules. A column added here appears in both.
    return group(text<Path..., &RuleNames::markrule>("markrule", 300),
                 text<Path..., &RuleNames::policerule>("policerule", 300),
                 text<Path..., &RuleNames::shaperule>("shaperule", 300),
                 text<Path..., &RuleNames::droprule>("droprule", 300));
}

// One CLASS of a policy.
struct qospolicydesclist_class_rec {
    // Has to be set before the policy is flattened, because rows_of copies it as it is. For match,
    // police and drop rules it counts the entries itself.
    int sequence = 0;
    std::string subqueuename, queuebandwidth, queuebwtype, queuelength, queuebytespercycle, queuepriority;
    std::uint16_t isdefault = 0;
    std::string fairqueuecount, matchrule;
    std::uint16_t matchdnf = 0;
    RuleNames rules;
    std::string repeatby;
};

// A QoS policy.
struct qospolicydesclist_rec {
    Node node;
    std::string policyname;
    // Copied to each class row, while policyname is not, so a class row has to be traced back
    // through this number, the node, the contexts and classrulename.
    int policyid = 0;
    // Both stay on the policy's own row. Class rows put classrulename and the constant POLICY in
    // the columns of these names.
    std::string owner, usage1;
    int mandatory = 0;
    Contexts contexts;
    std::string classrulename;  // the QUEUEGROUPNAME
    std::string direction, queuetype;
    // Separate from the rules of each class. rows_of does not hand them down, so a class that
    // names no rules has empty names even if its policy names some.
    RuleNames rules;
    std::vector<qospolicydesclist_class_rec> classes;
};

// The direction is stored twice.
inline constexpr Table qospolicy_table{
    "QOSPOLICYCLASS",
    node_columns<&qospolicydesclist_rec::node>(300),
    text<&qospolicydesclist_rec::policyname>("policyname", 300),
    number<&qospolicydesclist_rec::policyid>("policyid"),
    text<&qospolicydesclist_rec::owner>("owner", 300),
    text<&qospolicydesclist_rec::usage1>("usage1", 300),
    text<&qospolicydesclist_rec::direction>("usage2", 300),
    number<&qospolicydesclist_rec::mandatory>("mandatory"),
    context_columns<&qospolicydesclist_rec::contexts>(),
    text<&qospolicydesclist_rec::classrulename>("classrulename", 300),
    text<&qospolicydesclist_rec::direction>("direction", 300),
    text<&qospolicydesclist_rec::queuetype>("queuetype", 300),
    rule_name_columns<&qospolicydesclist_rec::rules>(),
};

// One class together with the values of its policy that identify it. The direction arrives as
// usage2, the column name under which qospolicy_table stores it as well.
struct subqueue_row {
    Node node;
    std::string owner, usage1, usage2;
    Contexts contexts;
    int policyid = 0;
    std::string classrulename, queuetype;
    qospolicydesclist_class_rec queue;
};

// A policy without classes gives an empty result; qospolicy_table reads the policy itself and does
// not depend on these rows.
std::vector<subqueue_row> rows_of(const qospolicydesclist_rec& policy);

// The paths run through queue to reach the class, and one step further for its rule names, as in
// row.queue.rules.markrule. The repeatby is that of the class, since a policy has none.
inline constexpr Table subqueue_table{
    "QOSSUBQUEUECLASS",
    node_columns<&subqueue_row::node>(300),
    text<&subqueue_row::owner>("owner", 300),
    text<&subqueue_row::usage1>("usage1", 300),
    text<&subqueue_row::usage2>("usage2", 300),
    context_columns<&subqueue_row::contexts>(),
    number<&subqueue_row::policyid>("policyid"),
    text<&subqueue_row::classrulename>("classrulename", 300),
    text<&subqueue_row::queuetype>("queuetype", 300),
    number<&subqueue_row::queue, &qospolicydesclist_class_rec::sequence>("sequence"),
    text<&subqueue_row::queue, &qospolicydesclist_class_rec::subqueuename>("subqueuename", 300),
    text<&subqueue_row::queue, &qospolicydesclist_class_rec::queuebandwidth>("queuebandwidth", 300),
    text<&subqueue_row::queue, &qospolicydesclist_class_rec::queuebwtype>("queuebwtype", 300),
    text<&subqueue_row::queue, &qospolicydesclist_class_rec::queuelength>("queuelength", 300),
    text<&subqueue_row::queue, &qospolicydesclist_class_rec::queuebytespercycle>("queuebytespercycle", 300),
    text<&subqueue_row::queue, &qospolicydesclist_class_rec::queuepriority>("queuepriority", 300),
    number<&subqueue_row::queue, &qospolicydesclist_class_rec::isdefault>("isdefault"),
    text<&subqueue_row::queue, &qospolicydesclist_class_rec::fairqueuecount>("fairqueuecount", 300),
    text<&subqueue_row::queue, &qospolicydesclist_class_rec::matchrule>("matchrule", 300),
    number<&subqueue_row::queue, &qospolicydesclist_class_rec::matchdnf>("matchdnf"),
    rule_name_columns<&subqueue_row::queue, &qospolicydesclist_class_rec::rules>(),
    text<&subqueue_row::queue, &qospolicydesclist_class_rec::repeatby>("repeatby", 300),
};

extern RecordList<qospolicydesclist_rec> prqospolicydesclist;

// One VARIABLE of a QOS-SERVICE-ENROLLVAR block.
struct qosservenrollvar_rec {
    // The record has no node, owner or block name, so the sequence and the variable itself are all
    // that tells two of them apart.
    int sequence = 0;
    Variable variable;
};

inline constexpr Table qosservenrollvar_table{
    "SERVICEENROLLVARS",
    number<&qosservenrollvar_rec::sequence>("sequence"),
    variable_columns<&qosservenrollvar_rec::variable>(300),
};

extern RecordList<qosservenrollvar_rec> prqosservenrollvar;

}  // namespace vek
