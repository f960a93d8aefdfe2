/*
 * Reads match rules, each a description followed by numbered MATCH entries, and makes match rules
 * for other readers. In a block, the rule described last is kept at hand and takes the entries up
 * to the next DESCRIPTION. A match written inside a police rule goes another way: matchrule_within
 * makes the head, generate_matchrule appends a rule without entries, and extract_matchdata fills
 * it. validate_matchusage serves those who refer to a match rule by name.
 */
#include "qos/match_rules.h"

#include <utility>
#include <vector>

#include "checks/qos_lookups.h"
#include "checks/vendor_values.h"
#include "model/index.h"
#include "qos/rule_block.h"

namespace vek {
namespace {

constexpr KeywordTable matchrulestokens{"BEGIN END ( ) = #",
                                        {mandatory(subblock("DESCRIPTION")), mandatory(subblock("MATCH"))}};

constexpr KeywordTable matchrules_desctokens{"( ) =",
                                             {mandatory(attribute("NAME", 100)), mandatory(attribute("USAGE", 30)),
                                              attribute("MATCHDNF"), attribute("CONTEXT", 100)}};

constexpr KeywordTable matchrules_matchtokens{
    "( ) =", {mandatory(attribute("TYPE", 30)), mandatory(attribute("VALUE", 100)), attribute("NEGATED")}};

constexpr ValueTable matchruleusages{"CLASS", "POLICERULE", "SHAPERULE", "CUSTOMQUEUE", "PRIORITYQUEUE"};

Verdict validate_matchdesc(const RuleHead& head) {
    if (!matchrule_exists(head.node, head.name, head.sequence)) return {};
    return refusal("Error: duplicate Match name %s  ", head.name);
}

// Police and shape rules have match types of their own. CLASS, CUSTOMQUEUE and PRIORITYQUEUE share
// the class table.
VendorTable match_types_for(std::string_view usage) {
    if (usage == "POLICERULE") return get_vendorspecific_validation("CISCO", "qosintpolicematchtypes");
    if (usage == "SHAPERULE") return get_vendorspecific_validation("CISCO", "qosintshapematchtypes");
    return get_vendorspecific_validation("CISCO", "qosclassmatchtypes");
}

matchruledesclist_rec& extract_matchrule_description(Input& file, const RuleHead& blank) {
    // The 1 stands unless a MATCHDNF says otherwise, and generate_matchrule starts from the same
    // value.
    matchruledesclist_rec rule{.head = blank, .matchdnf = 1};
    RuleHead& head = rule.head;
    head.repeatby.clear();  // where the other kinds of rule store a blank

    AttributeList list{file, matchrules_desctokens, rule_syntax};
    for (const Attribute& given : list.read_all()) {
        given.expect_once(duplicate_rule_token);
        if (given.name == "NAME") {
            head.name = list.limited(given, value_too_long);
        } else if (given.name == "USAGE") {
            // Called for its check of the length alone; the value to store comes from one_of.
            list.limited(given, value_too_long);
            // A wrong usage is reported and reading goes on, so usage1 may hold no known usage
            // afterwards. extract_matchdata tests for that.
            head.usage1 =
                given.in_capitals().one_of(matchruleusages, reports("Error: Invalid USAGE  :  '%s' @ %d\n"));
        } else if (given.name == "MATCHDNF") {
            rule.matchdnf = given.expect_truth("Error: MatchDNF can have have TRUE or FALSE values only @%d\n");
        } else {
            add_qos_context(head.contexts, list, given, head.node);
        }
    }
    check_rule_name(
        head,
        "WARNING: QOSMATCHRULE '%s' for '%s.%s' has a CONTEXT and does not have any variables in the NAME, may cause duplicate entries:  \n\n");
    list.check_mandatory("Error: Token '%s' not found in DESCRIPTION of MATCHRULE block:  @ %d\n",
                         list.start_line());
    // Has to come before the append, or the rule would be found as its own duplicate.
    fail_unless(with_line(validate_matchdesc(head)));
    return prmatchruledesclist.append(std::move(rule));
}

}  // namespace

// A rule's lack of entries shows only at the next DESCRIPTION, so a block's last rule may go without.
void parse_qosmatchrules(Input& file) {
    constexpr RuleBlock block{matchrulestokens, reports("Error: Token '%s' not found in MATCHRULE block :  @ %d\n"),
                              Spelling::as_written};
    // Null until the first DESCRIPTION. It stays outside the lambda, which runs once for each
    // item, so that a MATCH finds the rule described before it.
    matchruledesclist_rec* rule = nullptr;
    read_rule_block(file, block, [&](Reader& in, std::string_view keyword, const RuleHead& blank) {
        if (keyword == "DESCRIPTION") {
            if (rule && rule->matches.empty()) {
                fail("Error: Atleast one MATCH should be specified after previous match descripton @%d\n", Line);
            }
            // The pointer is used until the next DESCRIPTION. In between, nothing here appends to
            // the list of rules, only to this rule's own entries.
            rule = &extract_matchrule_description(file, blank);
        } else {
            if (!rule) fail("Error: DESCRIPTION needs to be given before match @%d\n", Line);
            // Counts the entries of the current rule, so numbers start again at 1 after each
            // DESCRIPTION.
            read_item_number(in, next_number(rule->matches), no_item_number,
                             "Error: Match in QosMatch rule do not follow the proper sequence: %d %s @ %d\n");
            extract_matchdata(file, *rule);
        }
    });
}

void extract_matchdata(Input& file, matchruledesclist_rec& rule) {
    matchruledesclist_match_rec match;
    AttributeList list{file, matchrules_matchtokens, rule_syntax};
    const std::vector<Attribute> attributes = list.read_all();
    for (const Attribute& given : attributes) {
        given.expect_once("Error: Duplicate token : %s  @ %d\n");
        if (given.name == "TYPE") {
            // Lower case for the type only: "IP DSCP" is stored as "ip dscp", while the value
            // stays as written.
            match.matchtype =
                converttolow(quoted_text(list, given, "Error: Specify Match type within quotes: %s @ %d\n"));
        } else if (given.name == "VALUE") {
            match.matchvalue = quoted_text(list, given, "Error: Specify Match Rule Value within quotes: %s @ %d\n");
        } else {
            match.matchnegated = given.expect_truth("NEGATED can have only TRUE or FALSE Values @%d\n");
        }
    }
    list.check_mandatory("Error: Token '%s' not found in MATCH subblock of QOSMATCHRULES:  @ %d\n",
                         list.start_line());

    const RuleHead& head = rule.head;
    // The table to check against depends on the usage, so with an unknown one the check is left
    // out. An objection is only reported, and the entry is stored all the same, where a mark rule
    // would be abandoned.
    if (validate_var(matchruleusages, head.usage1)) {
        report_vendor_verdict(validatecfgvaltypes(match_types_for(head.usage1), match.matchtype, match.matchvalue,
                                                  head.node, head.contexts),
                              attributes.front().line);
    }
    rule.matches.push_back(std::move(match));
}

matchruledesclist_rec& generate_matchrule(RuleHead head, Weight weight) {
    // The head may be a copy of a police or shape rule's, with that rule's sequence still in it.
    head.sequence = 1;
    // With Weight::report a name in use is reported and the rule is appended anyway, so the caller
    // still gets a record to fill. With Weight::fail it ends here.
    raise_unless(with_line(validate_matchdesc(head)), weight);
    return prmatchruledesclist.append({.head = std::move(head), .matchdnf = 1});
}

// Node and contexts carry over from the enclosing rule, whose name becomes the owner. For a police
// rule "gold" the owner is "gold" and the name may be "gold-POL-0".
RuleHead matchrule_within(const RuleHead& rule, std::string name, std::string usage) {
    RuleHead head = rule;
    head.owner = rule.name;
    head.name = std::move(name);
    head.usage1 = std::move(usage);
    return head;
}

Verdict validate_matchusage(const Node& node, std::string_view name, std::string_view usage) {
    static Index<prmatchruledesclist, member<&matchruledesclist_rec::head, &RuleHead::node>,
                 member<&matchruledesclist_rec::head, &RuleHead::name>>
        rules;
    // More than one rule can have this node and name, so all are looked at, and one with another
    // usage is enough to object. With none the loop does not run and the verdict is good, so a
    // caller that needs the rule to exist must test that itself, as name_matchrule does.
    for (const matchruledesclist_rec* rule : rules.all(node, name)) {
        if (rule->head.usage1 != usage) {
            return refusal("ERROR: Wrong USAGE for referred MATCHRULE '%s' : @ %d\n", name, Line);
        }
    }
    return {};
}

}  // namespace vek
