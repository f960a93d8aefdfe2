/*
 * Reads a map class block into one row per ATTRIBUTES list. extract_mapclassname builds and checks
 * a record from DESCRIPTION, and parse_domainmapclass keeps it and passes a copy to
 * extract_mapclassattr, which fills in the remaining values and stores it. The DESCRIPTION itself
 * stores nothing, so a block without ATTRIBUTES adds no row.
 */
#include "filters/mapclass.h"

#include <string>
#include <string_view>
#include <utility>

#include "checks/filter_lookups.h"
#include "checks/numbers.h"
#include "checks/references.h"
#include "filters/block.h"
#include "filters/rules.h"
#include "model/filters.h"

namespace vek {
namespace {

constexpr KeywordTable domainmapclasstokens{"BEGIN END", {subblock("DESCRIPTION"), subblock("ATTRIBUTES")}};

constexpr KeywordTable mapclassdescriptiontokens{
    "( ) =",
    {mandatory(attribute("NAME", 80)), mandatory(attribute("USAGE")), mandatory(attribute("OWNER", 80)),
     attribute("CONTEXT"), attribute("TYPE")}};

constexpr KeywordTable mapclassattributestokens{
    "( ) =",
    {attribute("PEAK", 80), attribute("AVERAGE", 80), attribute("CUSTOMQUEUE", 80), attribute("PRIORITYQUEUE", 80),
     attribute("BURSTSIZEIN", 80), attribute("BURSTEXCESSIN", 80), attribute("CIRIN", 80),
     attribute("BURSTSIZEOUT", 80), attribute("BURSTEXCESSOUT", 80), attribute("CIROUT", 80)}};

constexpr ValueTable MapClassUsage{"framerelay"};

constexpr ListSyntax description_syntax =
    with(filter_item_syntax, &ListSyntax::no_separator, "ERROR: ',' or ')' expected : %s @ %d\n");
constexpr ListSyntax attributes_syntax =
    with(filter_item_syntax, &ListSyntax::no_separator, "ERROR : ',' or ')' expected : %s @ %d\n");

constexpr ContextRule context_rule{
    .not_quoted = context_not_quoted,
    .no_function = "ERROR: context should have a aggregation function: %s @ %d\n",
    .too_many = filter_context_rule.too_many,
};

// Runs after the whole list is read, because NAME may come before the CONTEXT that its variables
// are checked against. A wrong name or owner is reported, not failed, so the later checks still
// run.
void check_description(const domainmapclass_rec& mapclass, const AttributeList& list) {
    const Node& node = mapclass.node;
    list.check_mandatory("ERROR : Mandatory field '%s' for DESCRIPTION in MAPCLASS not defined: %d\n",
                         list.start_line());
    const ValueVerdict name = validate_commandvar(node, mapclass.contexts, mapclass.mapclassname);
    report_unless(name);
    // With contexts but no variable in it, the name would be the same for each context, hence the
    // warning.
    if (!name.varused && !mapclass.contexts.empty()) {
        warn(
            "WARNING: MAP CLASS '%s' for '%s.%s' has a CONTEXT and does not have any variables in the NAME, may cause duplicate entries : @ %d. \n\n",
            mapclass.mapclassname, node.domainname, node.nodetype, list.start_line());
    }
    report_unless(validate_commandvar(node, mapclass.contexts, mapclass.owner));
    // The record is not stored yet, so it cannot be found as its own duplicate. Two ATTRIBUTES
    // under one DESCRIPTION are not compared, as this runs once per DESCRIPTION.
    if (validate_domainmapclass(node, mapclass.contexts, mapclass.mapclassname)) {
        report("ERROR: Duplicate definition for mapclass. Already defined for node : %s @ %d\n",
               mapclass.mapclassname, Line);
    }
}

domainmapclass_rec extract_mapclassname(Input& file, const Node& node) {
    domainmapclass_rec mapclass{.node = node};
    AttributeList list{file, mapclassdescriptiontokens, description_syntax};
    while (const auto given = list.next_attribute()) {
        if (given->name == "NAME") {
            mapclass.mapclassname = quoted_value(list, *given, "ERROR: Specify map name within quotes: %s @ %d\n");
        } else if (given->name == "OWNER") {
            mapclass.owner = quoted_value(list, *given, "ERROR :Specify mapclass owner within quotes: %s @ %d\n");
        } else if (given->name == "USAGE") {
            mapclass.usage = given->in_small_letters().one_of(
                MapClassUsage, "ERROR: Invalid  name specified  for mapclass usage : %s @ %d\n");
        } else if (given->name == "CONTEXT") {
            add_context(mapclass.contexts, list, *given, node, context_rule);
        } else {
            // TYPE ends up here: the token table knows the word, but it is turned down with the
            // not_attribute message.
            fail_about(description_syntax.not_attribute, given->name);
        }
    }
    check_description(mapclass, list);
    return mapclass;
}

// Gives a reference so that the caller can assign through it. Any keyword not tested before the
// last line ends in cirout, so a new attribute needs its own test as well as its place in
// mapclassattributestokens.
std::string& field_of(domainmapclass_rec& mapclass, std::string_view keyword) {
    if (keyword == "PEAK") return mapclass.peak;
    if (keyword == "AVERAGE") return mapclass.average;
    if (keyword == "CUSTOMQUEUE") return mapclass.customqueue;
    if (keyword == "PRIORITYQUEUE") return mapclass.priorityqueue;
    if (keyword == "BURSTSIZEIN") return mapclass.burstsizein;
    if (keyword == "BURSTEXCESSIN") return mapclass.burstexcessin;
    if (keyword == "CIRIN") return mapclass.cirin;
    if (keyword == "BURSTSIZEOUT") return mapclass.burstsizeout;
    if (keyword == "BURSTEXCESSOUT") return mapclass.burstexcessout;
    return mapclass.cirout;
}

// Each ATTRIBUTES completes its own copy of the description.
void extract_mapclassattr(Input& file, domainmapclass_rec mapclass) {
    AttributeList list{file, mapclassattributestokens, attributes_syntax};
    while (const auto given = list.next_attribute()) {
        // The two queue values are checked as text that may hold variables, and a bad one is
        // reported; the other eight have to pass the number check, and a bad one fails.
        if (given->name == "CUSTOMQUEUE" || given->name == "PRIORITYQUEUE") {
            report_unless(validate_commandvar(mapclass.node, mapclass.contexts, given->value.text));
        } else {
            fail_unless(validate_numberfunction(mapclass.node, mapclass.contexts, given->value.text));
        }
        field_of(mapclass, given->name) = list.limited(*given, over_length);
    }
    prdomainmapclass.append(std::move(mapclass));
}

}  // namespace

void parse_domainmapclass(Input& file) {
    FilterBlock block{file, domainmapclasstokens, {.unknown_node = Weight::fail}};
    // An empty map class name means that no DESCRIPTION has been read, and ATTRIBUTES then fails.
    // A later DESCRIPTION replaces the record for the ATTRIBUTES that follow it.
    domainmapclass_rec described;
    while (const auto keyword = block.next_keyword()) {
        if (keyword == "DESCRIPTION") {
            described = extract_mapclassname(file, block.node());
        } else if (!described.mapclassname.empty()) {
            extract_mapclassattr(file, described);
        } else {
            fail("ERROR: Map class name has to be specified first : %s  @%d\n", *keyword, Line);
        }
    }
}

}  // namespace vek
