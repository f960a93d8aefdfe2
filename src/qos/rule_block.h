// The frame of the five blocks that define rules, and what the descriptions of their rules share:
//
//     QOSMARKRULES domain . nodetype BEGIN  DESCRIPTION = ( … )  …  END
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/reader.h"
#include "model/qos.h"
#include "qos/attributes.h"

namespace vek {

// Where a rule is written. Outside a rule block it is embedded, and takes its whole head from the policy or class.
enum class Placement { rule_block, policy, policy_class };

inline constexpr ListSyntax rule_syntax = qos_list("invalid attribute in variable list: %s @%d\n");
inline constexpr Wording duplicate_rule_token = "Error: Duplicate token :  %s  @ %d\n";
inline constexpr Wording duplicate_rule_keyword = "ERROR: Duplicate keyword : '%s' @ %d\n";

// An undefined domain or node type is only reported.
Node parse_validate_domainnode(Reader& in);

struct RuleBlock {
    const KeywordTable& keywords;
    Complaint incomplete;  // a mandatory item is missing
    Spelling unknown_item = Spelling::capitals;
};

// Reads what follows an item's keyword. `blank` is the head from which the block's rules start.
using RuleItemReader = std::function<void(Reader& in, std::string_view keyword, const RuleHead& blank)>;

void read_rule_block(Input& file, const RuleBlock& block, const RuleItemReader& read_item);

// A rule's `own` contexts take the places of those that it has from its policy, from the first on.
void add_rule_context(RuleHead& head, Contexts& own, const AttributeList& list, const Attribute& given);

// Checks the references in a rule's name. The warning is for a rule with a context whose name has none, and takes
// the name, the domain and the node type.
void check_rule_name(const RuleHead& head, Format<std::string, std::string, std::string> warning);

}  // namespace vek
