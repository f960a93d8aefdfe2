/*
 * Defines the shared QoS lists and flattens the rules and policies that hold nested entries. Mark
 * rules, shape rules and enrolment variables already have the shape of one row and need no
 * conversion. Match and drop rules reach their tables as rows built here, while police rules and
 * policies have one table for the record itself and a second for its entries.
 */
#include "model/qos.h"

namespace vek {

RecordList<matchruledesclist_rec> prmatchruledesclist{matchrule_table};
RecordList<markruledesclist_rec> prmarkruledesclist{markrule_table};
RecordList<policeruledesclist_rec> prpoliceruledesclist{policerule_table, policeaction_table};
RecordList<shaperuledesclist_rec> prshaperuledesclist{shaperule_table};
RecordList<dropruledesclist_rec> prdropruledesclist{droprule_table};
RecordList<qospolicydesclist_rec> prqospolicydesclist{qospolicy_table, subqueue_table};
RecordList<qosservenrollvar_rec> prqosservenrollvar{qosservenrollvar_table};

std::vector<matchrule_row> rows_of(const matchruledesclist_rec& rule) {
    std::vector<matchrule_row> rows;
    rows.reserve(rule.matches.size());
    // next_number sees the rows added so far, so three matches get 1, 2 and 3. reserve changes the
    // capacity and not the size, so it does not disturb the count.
    for (const auto& match : rule.matches) rows.push_back({rule.head, rule.matchdnf, next_number(rows), match});
    return rows;
}

// Numbers the actions and leaves head.sequence alone: a rule with sequence 4 and two actions gives
// (4, 1) and (4, 2).
std::vector<policeaction_row> rows_of(const policeruledesclist_rec& rule) {
    std::vector<policeaction_row> rows;
    rows.reserve(rule.actions.size());
    for (const auto& action : rule.actions) rows.push_back({rule.head, next_number(rows), action});
    return rows;
}

std::vector<droprule_row> rows_of(const dropruledesclist_rec& rule) {
    // Without this row the loop would yield nothing and the droptype would be lost. The omitted
    // subrule gets empty strings.
    if (rule.subrules.empty()) return {{.head = rule.head, .droptype = rule.droptype, .sequence = 1}};
    std::vector<droprule_row> rows;
    rows.reserve(rule.subrules.size());
    for (const auto& subrule : rule.subrules)
        rows.push_back({rule.head, rule.droptype, next_number(rows), subrule});
    return rows;
}

// The owner of each row is the classrulename and not policy.owner. Classes keep the sequence they
// came with.
std::vector<subqueue_row> rows_of(const qospolicydesclist_rec& policy) {
    std::vector<subqueue_row> rows;
    rows.reserve(policy.classes.size());
    for (const auto& queue : policy.classes) {
        rows.push_back({.node = policy.node,
                        .owner = policy.classrulename,
                        .usage1 = "POLICY",
                        .usage2 = policy.direction,
                        .contexts = policy.contexts,
                        .policyid = policy.policyid,
                        .classrulename = policy.classrulename,
                        .queuetype = policy.queuetype,
                        .queue = queue});
    }
    return rows;
}

}  // namespace vek
