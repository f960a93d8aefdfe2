#include "store/sublist_readers.h"

#include <cstddef>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>

#include "model/index.h"
#include "store/table_reader.h"

namespace vek {
namespace {

constexpr TableReader systemlist_rows{systemlist_table, "Table : Systemlistvalues\n"};

// Ordered by the entry's number, the first rows of all rules come first, and as they were written.
constexpr TableReader matchrule_rows{
    matchrule_table,
    "Table : Qosmatchruleclass\n",
    {.mapped = all_columns, .zero_if_null = "matchdnf matchnegated", .order_by = "sequence"}};
constexpr TableReader droprule_rows{
    droprule_table, "Table : Qosdropruleclass\n", {.mapped = all_columns, .order_by = "sequence"}};

constexpr TableReader policerule_rows{policerule_table, "Table : Qospoliceruleclass\n", {.mapped = all_columns}};
constexpr TableReader GetPoliceActionList{
    policeaction_table,
    "Table : Qospoliceactionclass\n",
    {.mapped = all_columns, .zero_if_null = "subsequence", .order_by = "subsequence"}};

// Of the two columns that hold the direction, the later one counts.
constexpr TableReader policy_rows{
    qospolicy_table, "Table : Qospolicyclass\n", {.mapped = all_columns, .zero_if_null = "mandatory"}};
constexpr TableReader GetPolicySubqueues{
    subqueue_table,
    "Table : Qossubqueueclass\n",
    {.mapped = all_columns, .zero_if_null = "sequence isdefault matchdnf", .order_by = "sequence"}};

struct KeyHash {
    template <class... Parts>
    std::size_t operator()(const std::tuple<Parts...>& key) const {
        return std::apply(hash_of<std::remove_cvref_t<Parts>...>, key);
    }
};

template <class Key, class Record>
using RecordsByKey = std::unordered_map<Key, Record*, KeyHash>;

// A row opens a rule when it is the first of that name on its node type, or is numbered 1.
template <class Rule, class Row, std::size_t Size>
bool load_rules(const TableReader<Row, Size>& rows, std::deque<Rule>& rules, auto rule_of, auto add_entry) {
    RecordsByKey<std::tuple<Node, std::string>, Rule> open;
    return rows.for_each([&](Row&& row) {
        Rule*& rule = open[{row.head.node, row.head.name}];
        if (!rule || row.sequence == 1) {
            rule = &rules.emplace_back(rule_of(row));
            rule->head.sequence = 1;
        }
        add_entry(*rule, row);
    });
}

// Gives each row to the record with its key; `key_of` ties the key fields of either. Of records that share a key
// only the first gets the rows, or every load would multiply them. A row without a record is left behind.
template <class Record, class Row, std::size_t Size>
bool load_entries(const TableReader<Row, Size>& rows, std::deque<Record>& records, auto key_of, auto add_entry) {
    if (records.empty()) return true;
    RecordsByKey<decltype(key_of(records.front())), Record> owners;
    for (Record& record : records) owners.emplace(key_of(record), &record);
    return rows.for_each([&](Row&& row) {
        if (const auto owner = owners.find(key_of(row)); owner != owners.end()) add_entry(*owner->second, row);
    });
}

}  // namespace

bool load_systemlistvalues(std::deque<systemlist_rec>& lists) {
    std::unordered_map<std::string, systemlist_rec*> named;
    return systemlist_rows.for_each([&](systemlist_row&& row) {
        systemlist_rec*& list = named[row.listname];
        if (!list) list = &lists.emplace_back(systemlist_rec{row.listname});
        list->variables.push_back(std::move(row.variable));
    });
}

bool load_matchruletable(std::deque<matchruledesclist_rec>& rules) {
    return load_rules(
        matchrule_rows, rules,
        [](const auto& row) {
            return matchruledesclist_rec{row.head, row.matchdnf};
        },
        [](auto& rule, auto& row) { rule.matches.push_back(std::move(row.match)); });
}

bool load_dropruletable(std::deque<dropruledesclist_rec>& rules) {
    return load_rules(
        droprule_rows, rules,
        [](const auto& row) {
            return dropruledesclist_rec{row.head, row.droptype};
        },
        [](auto& rule, auto& row) { rule.subrules.push_back(std::move(row.subrule)); });
}

bool load_policeruletable(std::deque<policeruledesclist_rec>& rules) {
    const auto key = [](const auto& rule) { return std::tie(rule.head.node, rule.head.name, rule.head.sequence); };
    const auto add = [](auto& rule, auto& row) { rule.actions.push_back(std::move(row.action)); };
    return policerule_rows(rules) && load_entries(GetPoliceActionList, rules, key, add);
}

// Policies of one node type may share their queue-group name, so only the id ties a class to its own.
bool load_policyruletable(std::deque<qospolicydesclist_rec>& policies) {
    const auto key = [](const auto& policy) { return std::tie(policy.node, policy.policyid); };
    const auto add = [](auto& policy, auto& row) { policy.classes.push_back(std::move(row.queue)); };
    return policy_rows(policies) && load_entries(GetPolicySubqueues, policies, key, add);
}

bool load_custconntypes(std::deque<custconntypes_rec>& types) {
    const auto key = [](const auto& type) { return std::tie(type.servicetype, type.conntypename); };
    const auto add = [](auto& type, auto& row) { type.qospolicies.push_back(std::move(row.policy)); };
    return custconntype_rows(types) && load_entries(load_custconnqospolicies, types, key, add);
}

bool load_custconnnodes(std::deque<custconnnodes_rec>& nodes) {
    const auto key = [](const auto& node) { return std::tie(node.servicetype, node.conntypename, node.nodetype); };
    const auto add = [](auto& node, auto& row) { node.loopbacks.push_back(std::move(row.loopback)); };
    return custconnnode_rows(nodes) && load_entries(load_custconnnodesloopback, nodes, key, add);
}

}  // namespace vek
