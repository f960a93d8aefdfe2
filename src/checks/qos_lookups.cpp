#include "checks/qos_lookups.h"

#include "model/index.h"
#include "model/qos.h"

namespace vek {
namespace {

template <auto& Rules>
bool rule_exists(const Node& node, std::string_view name, int sequence) {
    constexpr auto head = &detail::RecordOf<Rules>::head;
    static Index<Rules, member<head, &RuleHead::node>, member<head, &RuleHead::name>,
                 member<head, &RuleHead::sequence>>
        rules;
    return rules.contains(node, name, sequence);
}

}  // namespace

bool matchrule_exists(const Node& node, std::string_view name, int sequence) {
    return rule_exists<prmatchruledesclist>(node, name, sequence);
}

bool markrule_exists(const Node& node, std::string_view name, int sequence) {
    return rule_exists<prmarkruledesclist>(node, name, sequence);
}

bool policerule_exists(const Node& node, std::string_view name, int sequence) {
    return rule_exists<prpoliceruledesclist>(node, name, sequence);
}

bool shaperule_exists(const Node& node, std::string_view name, int sequence) {
    return rule_exists<prshaperuledesclist>(node, name, sequence);
}

bool droprule_exists(const Node& node, std::string_view name, int sequence) {
    return rule_exists<prdropruledesclist>(node, name, sequence);
}

}  // namespace vek
