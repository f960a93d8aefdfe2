/*
 * Stores drop rules in prdropruledesclist by two routes, a QOSDROPRULES block and the single word
 * of a DROPTYPE. In a block the DESCRIPTION list comes first, then numbered sub-rules until
 * another word turns up, which goes back to the input for the block reader. Both routes ask
 * validate_droprules before they append, since a stored rule would count as its own duplicate.
 */
#include "qos/drop_rules.h"

#include <utility>
#include <vector>

#include "checks/qos_lookups.h"
#include "qos/rule_block.h"

namespace vek {
namespace {

// DROPSUBRULE is not listed, because the reader of the description goes on to take the sub-rules
// itself, with a table of its own.
constexpr KeywordTable droprulestokens{"BEGIN END ( ) =", {mandatory(subblock("DESCRIPTION"))}};

// TYPE has no length here, as its value must be one of DropTypes.
constexpr KeywordTable droprules_desctokens{
    "( ) =", {mandatory(attribute("NAME", 30)), attribute("CONTEXT", 100), mandatory(attribute("TYPE"))}};

constexpr KeywordTable dropsubrulestokens{"END ( ) = #", {subblock("DROPSUBRULE")}};

constexpr KeywordTable dropsubrulesdatatokens{
    "( ) =", {mandatory(attribute("TYPE", 30)), attribute("PARAM1", 30), attribute("PARAM2", 30)}};

constexpr ValueTable DropTypes{"TAILDROP", "RED", "HEADDROP"};

// Looks up node and name without passing a sequence, where mark, police and match rules pass
// theirs.
Verdict validate_droprules(const RuleHead& head) {
    if (!droprule_exists(head.node, head.name)) return {};
    return refusal("Error: duplicate qos drop rule %s ", head.name);
}

// = ( TYPE = precedence, PARAM1 = 20, PARAM2 = 40 )
dropruledesclist_dropsubrule_rec extract_subdropdata(Input& file) {
    dropruledesclist_dropsubrule_rec subrule;
    AttributeList list{file, dropsubrulesdatatokens, rule_syntax};
    for (const Attribute& given : list.read_all()) {
        given.expect_once(duplicate_rule_token);
        // Parameters stay text: PARAM1 = 20 is stored as "20". Only the type changes case.
        const std::string value = list.limited(given, value_too_long);
        if (given.name == "TYPE") subrule.dropsubtype = converttolow(value);
        if (given.name == "PARAM1") subrule.dropparam1 = value;
        if (given.name == "PARAM2") subrule.dropparam2 = value;
    }
    // Gives the line where the list began, as Line may have moved on to its end.
    list.check_mandatory("Error: Token '%s' not found in SUBDROPTYPE block :  @ %d\n", list.start_line());
    return subrule;
}

// DROPSUBRULE counts only in capitals. The word after the last sub-rule is left for the block.
std::vector<dropruledesclist_dropsubrule_rec> extract_subdroptypes(Input& file) {
    std::vector<dropruledesclist_dropsubrule_rec> subrules;
    Reader in{file, dropsubrulestokens};
    Token word = in.next();
    for (; word.text == "DROPSUBRULE"; word = in.next()) {
        // The number wanted follows from the sub-rules stored so far: after two of them it must be
        // # 3.
        read_item_number(in, next_number(subrules), "drop subtype sequence  number expected: %s  @%d\n",
                         "Error: Subdrop rule do not follow the proper sequence: %d %s @ %d\n");
        // The list is read from the same input by a reader of its own, so `in` must have taken the
        // number, and no more, by now.
        subrules.push_back(extract_subdropdata(file));
    }
    // An error token is dropped. Anything else goes back, so that the block reader meets it as its
    // next token.
    if (word.id != TokenId::error) file.setnexttoken(std::move(word));
    return subrules;
}

void extract_droprule_description(Input& file, const RuleHead& blank) {
    dropruledesclist_rec rule{.head = blank};
    AttributeList list{file, droprules_desctokens, rule_syntax};
    for (const Attribute& given : list.read_all()) {
        given.expect_once(duplicate_rule_keyword);
        if (given.name == "NAME") {
            rule.head.name = list.limited(given, value_too_long);
        } else if (given.name == "TYPE") {
            rule.droptype = given.in_capitals().one_of(DropTypes, "Error: Invalid DROP TYPE %s @%d\n");
        } else {
            // Only CONTEXT is left for this branch.
            add_qos_context(rule.head.contexts, list, given, blank.node);
        }
    }
    list.check_mandatory("Error: Token '%s' not found in DROPTYPE block :  @ %d\n", list.start_line());
    check_rule_name(
        rule.head,
        "WARNING: QOSDROPRULE '%s' for '%s.%s' has a CONTEXT and does not have any variables in the NAME, may cause duplicate entries:  \n");

    // Read before the duplicate check, so that a refused rule has been taken in with its sub-rules
    // and the skip starts behind them.
    rule.subrules = extract_subdroptypes(file);
    // The token read last has been pushed back, and may be the block's END.
    if (!report_unless(with_line(validate_droprules(rule.head)))) {
        abandon_block(BlockAbandoned::Skip::from_next_token);
    }
    prdropruledesclist.append(std::move(rule));
}

}  // namespace

void parse_qosdroprules(Input& file) {
    read_rule_block(
        file, {droprulestokens, "Error: Token '%s' not found in DROPTYPE block :  @ %d\n"},
        [&](Reader&, std::string_view, const RuleHead& blank) { extract_droprule_description(file, blank); });
}

dropruledesclist_rec& setdroptype(RuleHead head, std::string droptype) {
    // The head comes from a policy or class, whose own repeatby and sequence must not end up in
    // the drop rule.
    head.repeatby = " ";
    head.sequence = 1;
    // A name in use fails here, where a block reports it and then skips.
    fail_unless(with_line(validate_droprules(head)));
    return prdropruledesclist.append({.head = std::move(head), .droptype = std::move(droptype)});
}

}  // namespace vek
