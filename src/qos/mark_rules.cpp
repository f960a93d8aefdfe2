/*
 * Turns a list of mark attributes into a record in prmarkruledesclist. Global blocks and rules
 * written in place in a policy or class share extract_markrule_description, and the placement
 * decides whether NAME and CONTEXT may be given or have to come from the head passed in.
 * Attributes are stored first; then come the checks for missing tokens, for duplicates and against
 * the vendor's table, and the record is appended last.
 */
#include "qos/mark_rules.h"

#include <utility>
#include <vector>

#include "checks/qos_lookups.h"
#include "checks/vendor_values.h"

namespace vek {
namespace {

constexpr KeywordTable markrulestokens{"BEGIN END ( ) =", {mandatory(subblock("DESCRIPTION"))}};

constexpr KeywordTable markrules_desctokens{"( ) =",
                                            {mandatory(attribute("NAME", 100)), attribute("CONTEXT", 100),
                                             mandatory(attribute("TYPE", 30)), mandatory(attribute("VALUE", 30))}};

void set_attribute(markruledesclist_rec& rule, const AttributeList& list, const Attribute& given, bool embedded) {
    given.expect_once(duplicate_rule_token);
    if (given.name == "NAME") {
        // An embedded rule goes by the name in its head, which a NAME would overwrite.
        if (embedded) fail("ERROR: Invalid keywork : '%s' @ %d\n", given.name, given.line);
        rule.head.name = list.limited(given, value_too_long);
    } else if (given.name == "TYPE") {
        // Stored in lower case, so "IP Precedence" becomes "ip precedence". The value keeps its
        // case.
        rule.marktype =
            converttolow(quoted_text(list, given, "Error: Specify Mark Rule type within quotes: %s @ %d\n"));
    } else if (given.name == "VALUE") {
        rule.markvalue = quoted_text(list, given, "Error: Specify Mark Rule value within quotes: %s @ %d\n");
    } else {
        if (embedded) fail("ERROR: CONTEXT can appear only for global QOS blocks : @ %d\n", Line);
        add_qos_context(rule.head.contexts, list, given, rule.head.node);
    }
}

Verdict validate_qosmarklist(const markruledesclist_rec& rule) {
    const RuleHead& head = rule.head;
    // check_mandatory minds only whether a token was given. These tests also catch one that was
    // given with an empty text.
    if (head.name.empty()) return refusal("Error: NAME not mentioned  in markrule ");
    if (rule.marktype.empty()) return refusal("Error: TYPE not mentioned in markrule ");
    if (rule.markvalue.empty()) return refusal("Error: VALUE not mentioned in markrule ");
    // The sequence is part of the key: the second MARKRULE of a policy has the same name as the
    // first, but number 2, and passes.
    if (markrule_exists(head.node, head.name, head.sequence)) {
        return refusal("Error: Duplicate MARK RULE %s ", head.name);
    }
    return {};
}

}  // namespace

void parse_qosmarkrules(Input& file) {
    read_rule_block(file, {markrulestokens, reports("ERROR: Token '%s' not found in QOSMARKRULES @ %d\n")},
                    [&](Reader&, std::string_view, const RuleHead& blank) {
                        extract_markrule_description(file, blank, Placement::rule_block);
                    });
}

void extract_markrule_description(Input& file, const RuleHead& head, Placement placement) {
    const bool embedded = placement != Placement::rule_block;
    markruledesclist_rec rule{.head = head};
    AttributeList list{file, markrules_desctokens, rule_syntax};
    // Read to the end before anything is stored, and kept because the vendor check below needs a
    // line to report.
    const std::vector<Attribute> attributes = list.read_all();
    for (const Attribute& given : attributes) set_attribute(rule, list, given, embedded);

    // The table makes NAME mandatory, yet an embedded rule may not give one. Without this flag
    // each of them would be told that NAME is missing.
    if (embedded) list.set_foundflag("NAME");
    list.check_mandatory("Error: Token '%s' not found in MARKRULE block :  @ %d\n", list.start_line());
    if (!embedded) {
        check_rule_name(
            rule.head,
            "WARNING: QOSMARKRULE '%s' for '%s.%s' has a CONTEXT and does not have any variables in the NAME, may cause duplicate entries:  \n");
    }
    fail_unless(with_line(validate_qosmarklist(rule)));

    // Type and value are judged together, along with the contexts, as which values fit depends on
    // the type.
    const VendorVerdict type = validatecfgvaltypes(get_vendorspecific_validation("CISCO", "qosmarktypes"),
                                                   rule.marktype, rule.markvalue, head.node, rule.head.contexts);
    // front() needs at least one attribute. There is one by now, since a rule without TYPE or
    // VALUE has failed above.
    if (!report_vendor_verdict(type, attributes.front().line)) abandon_block();
    prmarkruledesclist.append(std::move(rule));
}

}  // namespace vek
