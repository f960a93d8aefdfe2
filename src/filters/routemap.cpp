/*
 * Reads a ROUTEMAP block and turns it into records in three lists: prdomainroutemap,
 * prroutemapmatchlist and prroutemapsetlist. A DESCRIPTION fills the current map, a TYPE stores a
 * numbered copy of that map, and a MATCH or SET stores a clause under the TYPE read last. The
 * current map and step are locals of parse_routemap, handed down to the readers, so the order in
 * the input matters: DESCRIPTION first, then a TYPE, then the clauses of that TYPE.
 */
#include "filters/routemap.h"

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "checks/filter_lookups.h"
#include "checks/references.h"
#include "checks/vendor_values.h"
#include "filters/block.h"
#include "filters/rules.h"
#include "model/filters.h"
#include "syntax/item_number.h"

namespace vek {
namespace {

constexpr KeywordTable routemaptokens{
    "BEGIN END ( ) = #", {subblock("DESCRIPTION"), subblock("TYPE"), subblock("MATCH"), subblock("SET")}};
// USAGE has no length because its value must be one of the words in RouteMapUsage. The lengths
// given here are the limits that quoted_value applies.
constexpr KeywordTable routedesctokens{"( ) =",
                                       {mandatory(attribute("NAME", 100)), attribute("CONTEXT", 100),
                                        mandatory(attribute("USAGE")), mandatory(attribute("OWNER", 100))}};
constexpr KeywordTable routetypetokens{"( ) =",
                                       {attribute("ACTION"), attribute("REPEATBY", 100), attribute("MAP-SEQINC")}};
// Neither attribute is mandatory here, unlike those of SET below, so extract_match itself tests
// for a missing name or value.
constexpr KeywordTable matchmaptokens{"( ) =", {attribute("MATCHNAME", 100), attribute("MATCHVALUE", 200)}};
constexpr KeywordTable mapsettokens{"( ) =",
                                    {mandatory(attribute("SETNAME", 30)), mandatory(attribute("SETVALUE", 200))}};

// The words must stay in small letters, because extract_name lowers the input before comparing:
// BGP is looked up as bgp.
constexpr ValueTable RouteMapUsage{"routepolicy", "ospf", "bgp", "dynamicpool", "rip"};

constexpr FilterBlockSyntax block_syntax{.no_dot = "ERROR:  '.' expected as a qualifer for node type @ %d\n",
                                         .unknown_item = Spelling::as_written};

// The shared rule with one wording changed. The with helper works on a copy, so
// filter_context_rule keeps its own text.
constexpr ContextRule context_rule =
    with(filter_context_rule, &ContextRule::too_many, "ERROR: maximum of three contexts can be specified: @ %d\n");

// The route map being read. Each of its TYPEs is stored as a completed copy of the description.
struct RouteMap {
    domainroutemap_rec description;
    // Sequence numbers already used under this description. They are replaced along with it, so a
    // second DESCRIPTION may number its TYPEs from the start again.
    std::set<int> types;
};

// The TYPE read last, and how many clauses it has so far. A new DESCRIPTION does not end it.
struct Step {
    // The counts become part of the stored clause records, so the first MATCH after a TYPE is
    // number 1, and so is the first SET.
    int sequence = 0, matches = 0, sets = 0;
};

struct Clause {
    std::string type, value;
};

// MATCH or SET.
struct ClauseKind {
    std::string_view type_keyword, vendor_table;
    Wording type_not_quoted, value_not_quoted;
    Format<int, std::string, int> other_type;
    Format<std::string, int, int> undefined_type;
};

// What tells MATCH from SET in the shared helpers: the keyword, the vendor table and the wordings.
// The keyword must agree with matchmaptokens, or read_clause would take the name for the value.
constexpr ClauseKind match_clause{
    .type_keyword = "MATCHNAME",
    .vendor_table = "routemapmatchval",
    .type_not_quoted = "ERROR: Specify match name within quotes: %s @ %d\n",
    .value_not_quoted = "ERROR: Specify match value within quotes: %s @ %d\n",
    .other_type = "ERROR: Match sequence does not match type sequence : %d %s @%d\n",
    .undefined_type =
        "ERROR : Route map (%s) with sequence %d not defined before the match directive. Use the TYPE directive @%d",
};

constexpr ClauseKind set_clause{
    .type_keyword = "SETNAME",
    .vendor_table = "routemapsetval",
    .type_not_quoted = "ERROR: Specify set name within quotes: %s @ %d\n",
    .value_not_quoted = "ERROR: Specify set value within quotes: %s @ %d\n",
    .other_type = "ERROR: Set sequence does not match type sequence : %d %s @%d\n",
    .undefined_type =
        "ERROR : Route map (%s) with sequence %d not defined before the set directive. Use the TYPE directive @%d",
};

// Runs once the whole list is read, since the attributes can come in any order and the name is
// judged together with the contexts.
void check_description(const domainroutemap_rec& map, const AttributeList& list) {
    list.check_mandatory(mandatory_field_missing, list.start_line());
    if (map.routemap.empty()) fail("ERROR: route map name not specifed. @ %d\n", Line);
    const ValueVerdict name = validate_commandvar(map.node, map.contexts, map.routemap);
    report_unless(name);
    // With a context but no variable, the name stays the same for whatever the context covers,
    // hence the warning about duplicate entries.
    if (!name.varused && !map.contexts.empty()) {
        warn(
            "WARNING: ROUTEMAP '%s' for '%s.%s' has a CONTEXT and does not have any variables in the NAME, may cause duplicate entries : @ %d. \n\n",
            map.routemap, map.node.domainname, map.node.nodetype, list.start_line());
    }
    report_unless(validate_commandvar(map.node, map.contexts, map.owner));
    if (validate_routemap(map.node, map.routemap)) {
        report("ERROR: Duplicate definition for route map. Already defined for node : %s @ %d\n", map.routemap,
               Line);
    }
}

domainroutemap_rec extract_name(Input& file, const Node& node) {
    domainroutemap_rec map{.node = node};
    AttributeList list{file, routedesctokens, filter_item_syntax};
    while (const auto given = list.next_attribute()) {
        if (given->name == "NAME") {
            map.routemap = quoted_value(list, *given, "ERROR: Specify map name within quotes: %s @ %d\n");
        } else if (given->name == "OWNER") {
            map.owner = quoted_value(list, *given, "ERROR: Specify routemap owner within quotes: %s @ %d\n");
        } else if (given->name == "USAGE") {
            map.usage = given->in_small_letters().one_of(
                RouteMapUsage, "ERROR: Invalid  name specified  for routemap usage : %s @ %d\n");
        } else {
            // CONTEXT is the one keyword of routedesctokens left, so a keyword added to that table
            // needs its own branch above.
            add_context(map.contexts, list, *given, node, context_rule);
        }
    }
    check_description(map, list);
    return map;
}

void extract_permit(Input& file, domainroutemap_rec& step) {
    AttributeList list{file, routetypetokens, filter_item_syntax};
    while (const auto given = list.next_attribute()) {
        if (given->name == "ACTION") {
            step.type = given->in_small_letters().one_of(AccessListTypes, reports(not_permit_or_deny));
        } else if (given->name == "REPEATBY") {
            step.repeatby = repeatby_value(list, *given, step.node, Weight::report);
        } else {
            step.mapseqinc = given->expect_number("ERROR: Number expected for MAP-SEQINC field: %s @ %d\n");
        }
    }
    // Tested after the loop because MAP-SEQINC may follow REPEATBY. An increment of 0 counts as
    // none given.
    if (!step.repeatby.empty() && step.mapseqinc == 0) {
        fail("ERROR: An increment value has to be specified for the routemap action field. @ %d\n", Line);
    }
    // The description that the step was copied from never has a type, so an empty one means that
    // this TYPE gave no ACTION.
    if (step.type.empty()) fail("ERROR: Action field (permit/deny) has not been specified :  @ %d\n", Line);
}

// # sequence, of a TYPE or of a clause
ItemNumber read_sequence(Reader& in) { return read_number(in, "route map sequence  number expected: %s  @%d\n"); }

Step extract_type(Reader& in, RouteMap& map) {
    const ItemNumber number = read_sequence(in);
    // The insert both tests and records the number: a second TYPE # 10 under the same description
    // finds 10 in the set, and second is false.
    if (!map.types.insert(number.value).second) fail("ERROR: Duplicate TYPE in ROUTEMAP: @ %d \n", Line);
    // The copy carries node, contexts, name, owner and usage into the step. Working on a copy
    // keeps the ACTION and REPEATBY of one TYPE out of the next.
    domainroutemap_rec step = map.description;
    step.sequence = number.value;
    extract_permit(in.file(), step);
    if (step.owner.empty()) fail("ERROR: owner/usage not specified for routemap : %s @ %d\n", number.text, Line);
    prdomainroutemap.append(std::move(step));
    // Only the sequence is set, so both clause counts start again from 0.
    return {.sequence = number.value};
}

// Reads the number after the keyword, so it must run before the AttributeList is made from the
// same input. After TYPE # 10, a MATCH # 20 fails with 10 as the expected number and 20 as the
// text found.
void expect_number_of(const Step& step, Reader& in, const ClauseKind& kind) {
    const ItemNumber number = read_sequence(in);
    if (number.value != step.sequence) fail(kind.other_type, step.sequence, number.text, Line);
}

Clause read_clause(AttributeList& list, const ClauseKind& kind) {
    Clause clause;
    while (const auto given = list.next_attribute()) {
        if (given->name == kind.type_keyword) {
            // The name is stored in small letters, while the value below keeps its case.
            clause.type = converttolow(quoted_value(list, *given, kind.type_not_quoted));
        } else {
            clause.value = quoted_value(list, *given, kind.value_not_quoted);
        }
    }
    return clause;
}

void check_clause(const Clause& clause, const ClauseKind& kind, const domainroutemap_rec& map, int sequence,
                  int start_line) {
    const VendorTable types = get_vendorspecific_validation("CISCO", kind.vendor_table);
    report_vendor_verdict(validatecfgvaltypes(types, clause.type, clause.value, map.node, map.contexts),
                          start_line);
    // expect_number_of compares numbers only. After TYPE # 10 of one map and a new DESCRIPTION,
    // MATCH # 10 still passes there, so the step is looked up here under the name of the current
    // map.
    if (!validate_routemapseq(map.node, map.routemap, sequence)) {
        report(kind.undefined_type, map.routemap, sequence, Line);
    }
}

void extract_match(Reader& in, const domainroutemap_rec& map, Step& step) {
    expect_number_of(step, in, match_clause);
    AttributeList list{in.file(), matchmaptokens, filter_item_syntax};
    const Clause clause = read_clause(list, match_clause);
    // An empty quoted text is refused here just like an attribute that was left out.
    if (clause.type.empty()) fail("ERROR: Match name not specifed. @ %d\n", Line);
    if (clause.value.empty()) fail("ERROR: Match value not specifed. @ %d\n", Line);
    check_clause(clause, match_clause, map, step.sequence, list.start_line());

    // Counted before the lookup, so that the number tested is the one stored. The lookup comes
    // before the append, or the clause could be taken for its own duplicate. The append does not
    // depend on the outcome.
    ++step.matches;
    if (validate_routemapmatchlist(map.node, map.routemap, step.sequence, step.matches)) {
        report("ERROR: Duplicate value for routemap match list : %s %s %s %d %d\n", map.node.domainname,
               map.node.nodetype, map.routemap, step.sequence, step.matches);
    }
    prroutemapmatchlist.append({map.node, map.routemap, step.sequence, step.matches, clause.type, clause.value});
}

// Takes the same steps as extract_match, but leaves missing attributes to check_mandatory and
// counts in sets, so MATCH and SET clauses of one step are numbered apart.
void extract_set(Reader& in, const domainroutemap_rec& map, Step& step) {
    expect_number_of(step, in, set_clause);
    AttributeList list{in.file(), mapsettokens, filter_item_syntax};
    const Clause clause = read_clause(list, set_clause);
    list.check_mandatory(reports("ERROR : Mandatory field '%s' for SET in ROUTEMAP is not defined: %d\n"),
                         list.start_line());
    check_clause(clause, set_clause, map, step.sequence, list.start_line());

    ++step.sets;
    if (validate_routemapsetlist(map.node, map.routemap, step.sequence, step.sets)) {
        report("ERROR: Duplicate value for routemap set list : %s %s %s %d %d\n", map.node.domainname,
               map.node.nodetype, map.routemap, step.sequence, step.sets);
    }
    prroutemapsetlist.append({map.node, map.routemap, step.sequence, step.sets, clause.type, clause.value});
}

}  // namespace

// Passes the block itself to the readers of TYPE, MATCH and SET, which have a number to read
// first, and the plain input to extract_name, which starts at the list.
void parse_routemap(Input& file) {
    FilterBlock block{file, routemaptokens, block_syntax};
    RouteMap map;
    Step step;
    while (const auto keyword = block.next_keyword()) {
        if (keyword == "DESCRIPTION") {
            // Replaces the whole RouteMap, the set of used numbers included, but leaves step
            // alone.
            map = {.description = extract_name(file, block.node())};
        } else if (map.description.routemap.empty()) {
            // An empty name means that no DESCRIPTION has been read yet, because check_description
            // refuses an empty one.
            fail("ERROR: Route map name has to be specified first : %s  @%d\n", *keyword, Line);
        } else if (keyword == "TYPE") {
            step = extract_type(block, map);
        } else if (keyword == "MATCH") {
            extract_match(block, map.description, step);
        } else {
            extract_set(block, map.description, step);
        }
    }
}

}  // namespace vek
