/*
 * Reads shape rules, either from a rule block or embedded in a policy or class, and appends them
 * to prshaperuledesclist. Both ways go through extract_shaperule_description, which starts from
 * the given head, lets read_attributes fill the rule, then checks it and stores it. The placement
 * decides which keywords are allowed: NAME belongs to the rule block, and REPEATBY, MATCHRULE and
 * MATCHRULENAME to a policy. MATCHRULE generates a match rule, named after the shape rule and
 * numbered by matchuniquenumber.
 */
#include "qos/shape_rules.h"

#include <string>
#include <utility>

#include "checks/numbers.h"
#include "checks/qos_lookups.h"
#include "qos/match_rules.h"

namespace vek {

int matchuniquenumber = 0;

namespace {

constexpr KeywordTable shaperulestokens{"BEGIN END ( ) =", {mandatory(subblock("DESCRIPTION"))}};

constexpr KeywordTable shaperules_desctokens{
    "( ) =",
    {attribute("NAME", 100), attribute("REPEATBY", 100), attribute("CONTEXT", 100), attribute("BITRATE", 100),
     attribute("BURSTSIZE", 100), attribute("BITRATETYPE"), attribute("SUSTAINEDRATE", 100),
     attribute("QUEUELENGTH", 100), attribute("EXCESSBURSTSIZE", 100), attribute("MATCHRULENAME", 100),
     subblock("MATCHRULE"), attribute("EXCEEDRATE", 100)}};

constexpr ValueTable BitrateTypes{"average", "peak"};

std::string& rate_of(shaperuledesclist_rec& rule, std::string_view keyword) {
    if (keyword == "BITRATE") return rule.bitrate;
    if (keyword == "SUSTAINEDRATE") return rule.sustainedrate;
    if (keyword == "BURSTSIZE") return rule.burstsize;
    if (keyword == "EXCESSBURSTSIZE") return rule.excessburstsize;
    if (keyword == "EXCEEDRATE") return rule.excessrate;
    // QUEUELENGTH is what remains, since read_attributes handles the table's other keywords before
    // it calls this.
    return rule.queuelength;
}

// Unlike a police rule's, this match rule need not exist.
void name_matchrule(shaperuledesclist_rec& rule, const AttributeList& list, const Attribute& given,
                    Placement placement) {
    if (placement != Placement::policy) {
        fail("Error: MATCHRULENAME in SHAPERULE can appear only when embedded in QOSPOLICY @%d\n", Line);
    }
    // begin_matchrule has the opposite test, so the pair is caught in either order.
    if (list.found("MATCHRULE")) fail("ERROR: MATCHRULENAME cannot be given along with MATCHRULE : @ %d\n", Line);
    rule.matchrulename = list.limited(given, value_too_long);
    report_unless(validate_matchusage(rule.head.node, rule.matchrulename, "SHAPERULE"));
}

matchruledesclist_rec& begin_matchrule(shaperuledesclist_rec& rule, const AttributeList& list,
                                       Placement placement) {
    if (placement != Placement::policy) {
        fail("Error: MATCHRULE in SHAPERULE can appear only when embedded in QOSPOLICY @%d\n", Line);
    }
    if (list.found("MATCHRULENAME")) {
        fail("ERROR: MATCHRULE cannot be given along with MATCHRULENAME : @ %d\n", Line);
    }
    // With head name edge and the counter at 4 this gives edge-SH-4 and leaves the counter at 5,
    // so another shape rule with the same head name still gets a match rule of its own.
    rule.matchrulename = formatted("%s-SH-%d", rule.head.name, matchuniquenumber++);
    return generate_matchrule(matchrule_within(rule.head, rule.matchrulename, "SHAPERULE"), Weight::fail);
}

void read_attributes(shaperuledesclist_rec& rule, AttributeList& list, Placement placement) {
    // Kept apart from the head's contexts, which may already hold the policy's, so that
    // add_rule_context can tell the rule's own from those.
    Contexts own_contexts;
    matchruledesclist_rec* matchrule = nullptr;
    while (const auto given = list.next_attribute()) {
        const std::string& keyword = given->name;
        // These two are exempt because they may be given more than once in one description.
        if (keyword != "REPEATBY" && keyword != "MATCHRULE") given->expect_once(duplicate_rule_keyword);
        if (keyword == "NAME") {
            if (placement != Placement::rule_block) fail("Error: Invalid keyword : '%s' @ %d\n", keyword, Line);
            rule.head.name = list.limited(*given, value_too_long);
        } else if (keyword == "BITRATETYPE") {
            rule.bitratetype =
                given->in_small_letters().one_of(BitrateTypes, "Error: Invalid value for BITRATETYPE  %s @%d\n");
        } else if (keyword == "CONTEXT") {
            add_rule_context(rule.head, own_contexts, list, *given);
        } else if (keyword == "REPEATBY") {
            if (placement != Placement::policy) {
                fail("Error: REPEATBY in SHAPERULE can appear only when embedded in QOSPOLICY @%d\n", Line);
            }
            rule.head.repeatby = qos_repeatby(list, *given, rule.head.node, Weight::report);
        } else if (keyword == "MATCHRULENAME") {
            name_matchrule(rule, list, *given, placement);
        } else if (keyword == "MATCHRULE") {
            // The pointer makes begin_matchrule run once per shape rule, so several MATCHRULE
            // entries extend one match rule.
            if (!matchrule) matchrule = &begin_matchrule(rule, list, placement);
            extract_matchdata(list.file(), *matchrule);
        } else {
            rate_of(rule, keyword) = list.limited(*given, value_too_long);
        }
    }
}

// Runs after the whole list has been read, because CONTEXT may follow the rates and the check
// needs the contexts.
void check_rates(const shaperuledesclist_rec& rule) {
    for (const std::string* rate : {&rule.bitrate, &rule.sustainedrate, &rule.burstsize, &rule.excessburstsize,
                                    &rule.excessrate, &rule.queuelength}) {
        fail_unless(validate_numberfunction(rule.head.node, rule.head.contexts, *rate));
    }
}

// The sequence is part of the key, so rules with the same node and name but different sequences
// are not duplicates.
Verdict validate_qosshaperulelist(const RuleHead& head) {
    if (!shaperule_exists(head.node, head.name, head.sequence)) return {};
    return refusal("Error: duplicate qos shape rule %s ", head.name);
}

}  // namespace

void parse_qosshaperules(Input& file) {
    read_rule_block(file, {shaperulestokens, "Error: Token '%s' not found in SHAPERULE block :  @ %d\n"},
                    [&](Reader&, std::string_view, const RuleHead& blank) {
                        extract_shaperule_description(file, blank, Placement::rule_block);
                    });
}

void extract_shaperule_description(Input& file, const RuleHead& head, Placement placement) {
    const bool embedded = placement != Placement::rule_block;
    // The default is stored in capitals, though a type that is given is not.
    shaperuledesclist_rec rule{.head = head, .bitratetype = embedded ? "" : "AVERAGE"};
    AttributeList list{file, shaperules_desctokens, rule_syntax};
    read_attributes(rule, list, placement);

    // An embedded rule cannot be given a NAME, so only a rule from a rule block has its name
    // checked here.
    if (!embedded) {
        check_rule_name(
            rule.head,
            "WARNING: QOSSHAPERULE '%s' for '%s.%s' has a CONTEXT and does not have any variables in the NAME, may cause duplicate entries:  \n");
    }
    check_rates(rule);
    // Has to run before the append, or the rule would find itself. A duplicate is only reported
    // and is still stored.
    report_unless(with_line(validate_qosshaperulelist(rule.head)));
    prshaperuledesclist.append(std::move(rule));
}

}  // namespace vek
