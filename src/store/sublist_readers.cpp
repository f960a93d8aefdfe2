#include "store/sublist_readers.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/index.h"
#include "store/table_reader.h"

namespace vek {
namespace {

constexpr TableReader systemlist_rows{systemlist_table, "Table : Systemlistvalues\n"};

constexpr TableReader matchrule_rows{matchrule_table,
                                     "Table : Qosmatchruleclass\n",
                                     {.mapped = all_columns, .zero_if_null = "matchdnf matchnegated"}};
constexpr TableReader droprule_rows{droprule_table, "Table : Qosdropruleclass\n", {.mapped = all_columns}};

constexpr TableReader policerule_rows{policerule_table, "Table : Qospoliceruleclass\n", {.mapped = all_columns}};
constexpr TableReader GetPoliceActionList{
    policeaction_table,
    "Table : Qospoliceactionclass\n",
    {.mapped = all_columns,
     .zero_if_null = "subsequence",
     .order_by = "subsequence",
     .owners = {policerule_table.name, "domainname nodetype policerulename sequence"}}};

// Of the two columns that hold the direction, the later one counts.
constexpr TableReader policy_rows{
    qospolicy_table, "Table : Qospolicyclass\n", {.mapped = all_columns, .zero_if_null = "mandatory"}};
constexpr TableReader GetPolicySubqueues{subqueue_table,
                                         "Table : Qossubqueueclass\n",
                                         {.mapped = all_columns,
                                          .zero_if_null = "sequence isdefault matchdnf",
                                          .order_by = "sequence",
                                          .owners = {qospolicy_table.name, "domainname nodetype policyid"}}};

struct KeyHash {
    template <class... Parts>
    std::size_t operator()(const std::tuple<Parts...>& key) const {
        return std::apply(hash_of<std::remove_cvref_t<Parts>...>, key);
    }
};

// A row belongs to the latest rule of that name on its node type, unless it is that rule's second row numbered 1.
// The database is asked for no order, since only the written one keeps two rules of one name apart. A rule takes
// its own values from its lowest-numbered row.
template <class Rule, class Row, std::size_t Size, class Entry>
bool load_rules(const TableReader<Row, Size>& rows, std::deque<Rule>& rules, auto take_values,
                std::vector<Entry> Rule::*entries, Entry Row::*entry) {
    struct OpenRule {
        Rule* rule = nullptr;
        std::vector<int> numbers;  // of its entries, rising
    };
    std::unordered_map<std::tuple<Node, std::string>, OpenRule, KeyHash> latest;
    return rows.for_each([&](Row&& row) {
        OpenRule& open = latest[{row.head.node, row.head.name}];
        if (!open.rule || (row.sequence == 1 && open.numbers.front() <= 1)) open = {.rule = &rules.emplace_back()};

        Rule& rule = *open.rule;
        const auto place = std::ranges::upper_bound(open.numbers, row.sequence) - open.numbers.begin();
        open.numbers.insert(open.numbers.begin() + place, row.sequence);
        (rule.*entries).insert((rule.*entries).begin() + place, std::move(row.*entry));
        if (place > 0) return;
        take_values(rule, row);
        rule.head = std::move(row.head);
        rule.head.sequence = 1;
    });
}

// Gives each row to the record with its key; `key_of` ties the key fields of either. Of records that share a key
// only the first gets the rows, or every load would multiply them. A row without a record is left behind.
template <class Record, class Row, std::size_t Size>
bool load_entries(const TableReader<Row, Size>& rows, std::deque<Record>& records, auto key_of, auto add_entry) {
    if (records.empty()) return true;
    std::unordered_map<decltype(key_of(records.front())), Record*, KeyHash> owners;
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
    const auto take = [](auto& rule, const auto& row) { rule.matchdnf = row.matchdnf; };
    return load_rules(matchrule_rows, rules, take, &matchruledesclist_rec::matches, &matchrule_row::match);
}

bool load_dropruletable(std::deque<dropruledesclist_rec>& rules) {
    const auto take = [](auto& rule, const auto& row) { rule.droptype = row.droptype; };
    return load_rules(droprule_rows, rules, take, &dropruledesclist_rec::subrules, &droprule_row::subrule);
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
