#pragma once

#include <string>
#include <string_view>

#include "core/messages.h"
#include "core/tokenizer.h"
#include "model/qos.h"

namespace vek {

// QOSMATCHRULES domain . nodetype BEGIN  DESCRIPTION = ( … )  MATCH # 1 = ( … )  …  END
void parse_qosmatchrules(Input& file);

// Adds an entry to the rule:  = ( TYPE = "ip dscp", VALUE = "46", NEGATED = FALSE )
void extract_matchdata(Input& file, matchruledesclist_rec& rule);

// Appends the rule that takes the MATCHRULE entries of a class or of a rule. `weight` is that of a name in use.
matchruledesclist_rec& generate_matchrule(RuleHead head, Weight weight);

// The head of the match rule that is written within a police or shape rule.
RuleHead matchrule_within(const RuleHead& rule, std::string name, std::string usage);

// Objects to a rule of that name with another usage, but not to a missing one.
Verdict validate_matchusage(const Node& node, std::string_view name, std::string_view usage);

}  // namespace vek
