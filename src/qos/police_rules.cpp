/*
 * Turns a list of police attributes into a record in prpoliceruledesclist, for global blocks as
 * well as for rules in place in a policy or class. read_attributes handles each attribute as soon
 * as it is read, because a MATCHRULE inside the list has to be read on the spot, into a match rule
 * of its own. After that come the checks of name and duplicates, mandatory tokens, rates and
 * actions, in this order, and the append. The placement goes along to decide which keywords are
 * allowed and which table the actions must fit.
 */
#include "qos/police_rules.h"

#include <string>
#include <utility>

#include "checks/numbers.h"
#include "checks/qos_lookups.h"
#include "checks/vendor_values.h"
#include "qos/match_rules.h"

namespace vek {

// The number for the next match rule written within a police rule. It is not reset here between
// rules or blocks, so the names made from it keep apart.
int policeuniquenumber = 0;

namespace {

constexpr KeywordTable policerulestokens{"BEGIN END ( ) =", {mandatory(subblock("DESCRIPTION"))}};

constexpr KeywordTable policerules_desctokens{
    "( ) =",
    {mandatory(attribute("NAME", 100)), attribute("CONTEXT", 100), attribute("REPEATBY", 100),
     mandatory(attribute("BITRATE", 100)), mandatory(attribute("BURSTSIZE", 100)), attribute("EXCEEDRATE", 100),
     attribute("VIOLATERATE", 100), mandatory(attribute("EXCEEDACTION", 30)), attribute("EXCEEDACTIONVALUE", 30),
     mandatory(attribute("CONFIRMACTION", 30)), attribute("CONFIRMACTIONVALUE", 30), attribute("VIOLATEACTION", 30),
     attribute("VIOLATEACTIONVALUE", 30), attribute("MATCHRULENAME", 30), attribute("EXCESSBURSTSIZE", 100),
     subblock("MATCHRULE")}};

// Gives the field itself, to be assigned to. VIOLATERATE is not tested for: any keyword that
// read_attributes does not handle ends up there, so a new rate needs a line of its own.
std::string& rate_of(policeruledesclist_rec& rule, std::string_view keyword) {
    if (keyword == "BITRATE") return rule.bitrate;
    if (keyword == "BURSTSIZE") return rule.burstsize;
    if (keyword == "EXCEEDRATE") return rule.exceedrate;
    if (keyword == "EXCESSBURSTSIZE") return rule.excessburstsize;
    return rule.violaterate;
}

Wording misplaced_value(std::string_view keyword) {
    if (keyword == "EXCEEDACTIONVALUE") {
        return "Error EXCEEDACTIONVALUE should come immediately after EXCEEDACTION @%d\n";
    }
    if (keyword == "CONFIRMACTIONVALUE") {
        return "Error CONFIRMACTIONVALUE should come immediately after CONFIRMACTION @%d\n";
    }
    return "Error VIOLATEACTIONVALUE should come immediately after VIOLATEACTION @%d\n";
}

void name_matchrule(policeruledesclist_rec& rule, const AttributeList& list, const Attribute& given,
                    Placement placement) {
    // The flags tell what has been read so far. With the opposite test in read_matchrule, the pair
    // is caught in either order.
    if (list.found("MATCHRULE")) fail("ERROR: MATCHRULENAME cannot be given along with MATCHRULE : @ %d\n", Line);
    if (placement != Placement::policy) {
        fail("Error: MATCHRULENAME in POLICERULE can appear only when embedded in QOSPOLICY @%d\n", Line);
    }
    rule.matchrulename = list.limited(given, value_too_long);
    // The match rule must be known by now, so it has to come before the policy that refers to it.
    if (!matchrule_exists(rule.head.node, rule.matchrulename)) {
        fail("Error: MATCHRULE %s @%d referred by POLICE RULE in QOSPOLICY is missing \n", rule.matchrulename,
             Line);
    }
    // A missing rule fails above, but one meant for another usage is only reported and the name is
    // kept. The objection already has its line, so with_line is not needed.
    report_unless(validate_matchusage(rule.head.node, rule.matchrulename, "POLICERULE"));
}

void read_matchrule(policeruledesclist_rec& rule, const AttributeList& list, Placement placement) {
    if (list.found("MATCHRULENAME")) {
        fail("ERROR: MATCHRULE cannot be given along with MATCHRULENAME : @ %d\n", Line);
    }
    if (placement != Placement::policy) {
        fail("Error: MATCHRULE in POLICERULE can appear only when embedded in QOSPOLICY @%d\n", Line);
    }
    // With the counter at 7, a rule "gold" gets "gold-POL-7" and the counter moves to 8. The name
    // alone would not do, as the police rules in place in one policy share it.
    rule.matchrulename = formatted("%s-POL-%d", rule.head.name, policeuniquenumber++);
    // The match rule is stored at this point, ahead of the police rule that owns it.
    // extract_matchdata reads on from the list's own input, so the block is used up before the
    // next attribute is asked for.
    extract_matchdata(list.file(), generate_matchrule(matchrule_within(rule.head, rule.matchrulename, "POLICERULE"),
                                                      Weight::report));
}

void read_attributes(policeruledesclist_rec& rule, AttributeList& list, Placement placement) {
    // Starts empty for each rule, apart from the contexts that the head may have brought along.
    Contexts own_contexts;
    std::string previous;
    while (const auto given = list.next_attribute()) {
        const std::string& keyword = given->name;
        given->expect_once(duplicate_rule_token);
        if (keyword == "NAME") {
            if (placement != Placement::rule_block) fail("ERROR: Invalid keyword : %s @ %d\n", keyword, Line);
            rule.head.name = list.limited(*given, value_too_long);
        } else if (keyword.ends_with("ACTION")) {
            // The keyword is kept as the kind of action, so EXCEEDACTION and CONFIRMACTION become
            // entries of one list. Their values, if there are any, are filled in by the next
            // branch.
            rule.actions.push_back(
                {.actiontype = keyword, .action = converttolow(list.limited(*given, value_too_long))});
        } else if (keyword.ends_with("ACTIONVALUE")) {
            // EXCEEDACTIONVALUE passes only if the keyword just before it was EXCEEDACTION. That
            // also ensures that back() exists and is the action the value belongs to.
            if (keyword != previous + "VALUE") fail_about(misplaced_value(keyword), keyword);
            rule.actions.back().actionvalue =
                quoted_text(list, *given, "Error: Specify Police Rule action within quotes: %s @ %d\n");
        } else if (keyword == "CONTEXT") {
            add_rule_context(rule.head, own_contexts, list, *given);
        } else if (keyword == "REPEATBY") {
            if (placement != Placement::policy) {
                fail("Error: REPEATBY in POLICERULE can appear only when embedded in QOSPOLICY @%d\n", Line);
            }
            // The weight makes a value that is no context fail, not just get reported.
            rule.head.repeatby = qos_repeatby(list, *given, rule.head.node, Weight::fail);
        } else if (keyword == "MATCHRULENAME") {
            name_matchrule(rule, list, *given, placement);
        } else if (keyword == "MATCHRULE") {
            read_matchrule(rule, list, placement);
        } else {
            rate_of(rule, keyword) = list.limited(*given, value_too_long);
        }
        // A copy, since `keyword` refers into `given`, which is gone at the next turn. It is set
        // for all keywords, so one that stands between an action and its value parts them.
        previous = keyword;
    }
}

Verdict validate_qospolicelist(const policeruledesclist_rec& rule) {
    const RuleHead& head = rule.head;
    if (head.name.empty()) return refusal("Error: police rule name not mentioned ");
    if (rule.bitrate.empty()) return refusal("Error: BITRATE not mentioned ");
    if (rule.burstsize.empty()) return refusal("Error: BURSTSIZE not mentioned ");
    // The police rules in place in a policy share a name and differ by sequence, so the sequence
    // has to be part of the lookup.
    if (policerule_exists(head.node, head.name, head.sequence)) {
        return refusal("Error: duplicate or multiple qos police rule %s ", head.name);
    }
    return {};
}

// Node and contexts go with each rate, because a rate may be an expression with variables. An
// objection to BITRATE is reported and the checks go on, while the other rates fail.
void check_rates(const policeruledesclist_rec& rule, int start_line) {
    const auto number = [&](std::string_view rate) {
        return validate_numberfunction(rule.head.node, rule.head.contexts, rate);
    };
    report_unless(number(rule.bitrate));
    fail_unless(number(rule.burstsize));
    fail_unless(number(rule.exceedrate));
    fail_unless(number(rule.excessburstsize));
    // The verdict's own text gives way to one that names VIOLATERATE and the line where the list
    // began.
    if (!number(rule.violaterate)) {
        fail(
            "Error: Expression '%s' for VIOLATERATE in POLICERULE is in wrong format or one of the variable is not defined, integer expression expected: @ %d\n\n",
            rule.violaterate, start_line);
    }
}

void check_actions(const policeruledesclist_rec& rule, Placement placement, int start_line) {
    // A class within a policy has its own table of actions. Rules in place in a policy and those
    // of a global block share the other one.
    const VendorTable actions = get_vendorspecific_validation(
        "CISCO", placement == Placement::policy_class ? "qosclasspoliceactions" : "qosintpoliceactions");
    for (const policeruledesclist_action_rec& action : rule.actions) {
        const VendorVerdict verdict =
            validatecfgvaltypes(actions, action.action, action.actionvalue, rule.head.node, rule.head.contexts);
        // The first action refused abandons the block. Actions keep no line of their own, so the
        // start of the list is reported.
        if (!report_vendor_verdict(verdict, start_line)) abandon_block();
    }
}

}  // namespace

void parse_qospolicerules(Input& file) {
    read_rule_block(file, {policerulestokens, "Error: Token '%s' not found in POLICERULE block :  @ %d\n"},
                    [&](Reader&, std::string_view, const RuleHead& blank) {
                        extract_policerule_description(file, blank, Placement::rule_block);
                    });
}

void extract_policerule_description(Input& file, const RuleHead& head, Placement placement) {
    const bool embedded = placement != Placement::rule_block;
    policeruledesclist_rec rule{.head = head};
    AttributeList list{file, policerules_desctokens, rule_syntax};
    read_attributes(rule, list, placement);

    // Comes before check_mandatory, so a missing BITRATE or BURSTSIZE is met here, with the
    // current line. The mandatory check is left to find the actions.
    fail_unless(with_line(validate_qospolicelist(rule)));
    // NAME is mandatory in the table but refused in an embedded rule, whose name came with the
    // head.
    if (embedded) list.set_foundflag("NAME");
    list.check_mandatory("Error: Token '%s' not found in POLICERULE block :  @ %d\n", list.start_line());
    if (!embedded) {
        check_rule_name(
            rule.head,
            "WARNING: QOSPOLICERULE '%s' for '%s.%s' has a CONTEXT and does not have any variables in the NAME, may cause duplicate entries:  \n");
    }
    check_rates(rule, list.start_line());
    check_actions(rule, placement, list.start_line());
    // Must stay behind the duplicate check, which would otherwise find this very rule.
    prpoliceruledesclist.append(std::move(rule));
}

}  // namespace vek
