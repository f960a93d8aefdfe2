/*
 * Checks a vendor's type word together with its parameter, driven by tables.
 * get_vendorspecific_validation picks the table for a vendor and a table name, validatecfgvaltypes
 * finds the word's row and runs the check that the row asks for, and report_vendor_verdict adds
 * the line and puts the message out. A new word that needs one of the existing checks takes only a
 * new row.
 */
#include "checks/vendor_values.h"

#include <algorithm>
#include <string>

#include "checks/filter_lookups.h"
#include "checks/numbers.h"
#include "checks/qos_lookups.h"
#include "checks/references.h"
#include "core/text.h"

namespace vek {
namespace {

using enum ParameterCheck;

// A word is compared whole and with its case, so "access-group" and "access-group name" need a row
// each, and the blank inside a word must be a single one.
constexpr VendorValue qosclassmatchtypes[] = {
    {"access-group", access_list},
    {"access-group name", access_list},
    {"any", empty},
    {"class-map", match_rule},
    {"cos", references},
    {"destination-address", references},
    {"input-interface", references},
    {"ip precedence", references},
    {"ip dscp", none},
    {"ip rtp", none},
    {"mpls", references},
    {"protocol", references},
    {"qos-group", references},
    {"source-address", references},
    {"interface", references},
    {"default", empty},
};
constexpr VendorValue qosintpolicematchtypes[] = {
    {"access-group", access_list}, {"dscp", number}, {"qos-group", references}};
constexpr VendorValue qosintshapematchtypes[] = {{"group", access_list}};
// With `none` only the word is checked and the parameter is ignored. The same word can be stricter
// in another table: "cos" has its references checked in qosclassmatchtypes.
constexpr VendorValue qosmarktypes[] = {
    {"atm-clp", none}, {"cos", none}, {"ip precedence", none}, {"mpls experimental", none}, {"qos-group", none},
};
constexpr VendorValue qospoliceactions[] = {
    {"continue", empty},
    {"drop", empty},
    {"transmit", empty},
    {"set-dscp-continue", number},
    {"set-dscp-transmit", number},
    {"set-mpls-exp-continue", number},
    {"set-mpls-exp-transmit", number},
    {"set-prec-continue", number},
    {"set-prec-transmit", number},
    {"set-qos-continue", number},
    {"set-qos-transmit", number},
};
constexpr VendorValue qosdroptypes[] = {{"HEADDROP", none}, {"RED", none}, {"TAILDROP", none}};
constexpr VendorValue routemapmatchval[] = {
    {"ip address", references},
    {"ip address prefix-list", references},
    {"community-list", references},
    {"community", references},
    {"interface", references},
    {"ip next-hop", references},
    {"ip route-source", references},
    {"metric", references},
    {"tag", references},
    {"route-type", references},
    {"length", references},
    {"as-path", references},
};
constexpr VendorValue routemapsetval[] = {
    {"automatic-tag", references}, {"community", references},
    {"level", references},         {"local-preference", references},
    {"metric", references},        {"metric-type", references},
    {"tag", references},           {"ip next-hop", references},
    {"origin", references},        {"weight", references},
    {"as-path", references},       {"qos-group", references},
    {"ip precedence", references}, {"peer-address", references},
    {"interface", references},
};
constexpr VendorValue aclprecedencetypes[] = {
    {"priority", empty}, {"immediate", empty}, {"flash", empty},   {"flash-override", empty},
    {"critical", empty}, {"internet", empty},  {"network", empty},
};

struct VendorEntry {
    std::string_view vendor, table_name;
    VendorTable table;
};

// qosintpoliceactions and qosclasspoliceactions share one array, so a row changed there affects
// both.
constexpr VendorEntry globalvendorvalidationmap[] = {
    {"CISCO", "qosclassmatchtypes", qosclassmatchtypes},
    {"CISCO", "qosintpolicematchtypes", qosintpolicematchtypes},
    {"CISCO", "qosintshapematchtypes", qosintshapematchtypes},
    {"CISCO", "qosmarktypes", qosmarktypes},
    {"CISCO", "qosintpoliceactions", qospoliceactions},
    {"CISCO", "qosclasspoliceactions", qospoliceactions},
    {"CISCO", "qosdroptypes", qosdroptypes},
    {"CISCO", "routemapmatchval", routemapmatchval},
    {"CISCO", "routemapsetval", routemapsetval},
    {"CISCO", "aclprecedencetypes", aclprecedencetypes},
};

}  // namespace

VendorTable get_vendorspecific_validation(std::string_view vendor, std::string_view table_name) {
    for (const VendorEntry& entry : globalvendorvalidationmap) {
        // The result is a view of a constant array with static lifetime, so callers may keep it.
        if (entry.vendor == vendor && entry.table_name == table_name) return entry.table;
    }
    return {};
}

VendorVerdict validatecfgvaltypes(VendorTable table, std::string_view word, std::string_view parameter,
                                  const Node& node, const Contexts& contexts) {
    // Only the word is trimmed, so " cos " finds "cos", while the refusal quotes the word as it
    // was written. The parameter is used as it stands: for "any", a single blank is already not
    // empty.
    const auto row = std::ranges::find(table, trimmed(word, " \t"), &VendorValue::word);
    if (row == table.end()) return {refusal("ERROR: Wrong value: '%s' ", word)};

    switch (row->check) {
    case access_list:
        if (validate_accesslistexists(node, contexts, parameter)) break;
        // The flag is what lets report_vendor_verdict return true for this objection, so that a
        // reference to an undefined list does not count as an error.
        return {refusal("WARNING: ACL '%s' not defined ", parameter), /*is_warning=*/true};
    case empty:
        if (parameter.empty()) break;
        return {refusal("ERROR: Wrong value '%s', should be empty", parameter)};
    case match_rule:
        if (matchrule_exists(node, parameter)) break;
        return {refusal("ERROR: match rule '%s' does not exists ", parameter)};
    // Only the message is passed on; the value's type and its `varused` are dropped.
    case references: return {{validate_commandvar(node, contexts, parameter).message}};
    case ParameterCheck::number: return {validate_numberfunction(node, contexts, parameter)};
    case none: break;
    }
    // A case that breaks out has met its condition or had none, and the empty verdict stands for a
    // pass.
    return {};
}

bool report_vendor_verdict(const VendorVerdict& verdict, int line) {
    if (verdict) return true;
    const std::string message = formatted("%s : @ %d\n", verdict.message, line);
    if (verdict.is_warning) {
        addtooutput(message);
    } else {
        report_text(message);
    }
    // A warning has been put out by now but still gives true, so the caller carries on.
    return verdict.is_warning;
}

}  // namespace vek
