/*
 * Reads the parenthesised items that fill an IP group, beginning just after the item's keyword.
 * The address comes first, because its type decides which further keys are read and whether a
 * selection method may follow at all. Addresses and dependencies have their keys in a fixed order,
 * fetched one by one through read_key, while a selection method takes its keys in free order
 * through AttributeList. What is read ends up in the returned address or the group, and instance
 * variables also go straight into a model table.
 */
#include "topology/ip_items.h"

#include <utility>
#include <vector>

#include "checks/lookups.h"
#include "core/text.h"
#include "model/connections.h"
#include "syntax/attribute_list.h"
#include "syntax/name_list.h"
#include "topology/vocabulary.h"

namespace vek {
namespace {

// The number beside a key is the length that check_length holds its value to. ADDRESSTYPE has
// none, since its value must be found in AddressTypes.
constexpr KeywordTable ipaddresstokens{
    "( ) =",
    {attribute("PREFIX", 100), attribute("ADDRESSTYPE"), attribute("OFFSET", 100), attribute("ADDRESS", 80)}};

constexpr KeywordTable dependencytokens{
    "( ) =", {attribute("NAME", 80), attribute("MINVALUE", 30), attribute("MAXVALUE", 30)}};

// NATTYPE and POOLOWNER carry no length because set_attribute looks their values up in a fixed
// table. A key added here also needs a branch in set_attribute and, if it suits one kind of pool
// only, in check_pool_kind.
constexpr KeywordTable connpoolselmethtokens{
    "( ) =",
    {attribute("POOLNAME", 80), attribute("SERVICETYPE", 30), attribute("HOSTTYPE", 30), attribute("NATTYPE"),
     attribute("POOLOWNER"), attribute("POOLOWNERVAR", 30)}};

constexpr ValueTable hostpoolowners{"GLOBAL", "COMMUNITY"};

constexpr Wording no_equals = "ERROR: Invalid syntax '=' expected :%s @ %d\n";
constexpr Wording no_open = "ERROR: Invalid syntax '(' expected :%s @ %d\n";
constexpr Wording no_comma = "ERROR: Invalid syntax ',' expected :%s @ %d\n";

constexpr ListSyntax selection_syntax{
    .no_equals = no_equals,
    .no_open = no_open,
    .repeated = "ERROR: Duplicate token: '%s' @ %d\n",
    .not_attribute = "ERROR: Invalid attribute: %s @%d\n",
    .no_assignment = no_equals,
    .no_separator = "ERROR:',' or ')' expected : %s @ %d\n",
    .kind_first = true,
};

constexpr NameListSyntax instances_syntax{
    .no_equals = "ERROR: Invalid syntax '=' expected : %s @ %d\n",
    .no_open = "ERROR: Invalid syntax '(' expected : %s @ %d\n",
    .not_name = "ERROR: Invalid syntax instance identifiers expected:%s @ %d\n",
    .too_long = over_limit,
    .no_separator = "ERROR: Invalid syntax '=' or ')' expected :%s @ %d\n",
};

// KEY = value, where no other key may stand.
Attribute read_key(Reader& in, const char* keyword, Wording otherwise) {
    in.expect_word(keyword, otherwise);
    return read_setting(in, no_equals, keyword);
}

// The token kind is tested before the length, so the limit applies to the text of a quoted value.
std::string read_quoted(Reader& in, const char* keyword, Wording no_keyword, Wording not_quoted) {
    std::string text = read_key(in, keyword, no_keyword).expect(TokenId::quoted, not_quoted);
    in.check_length(keyword, text, over_limit);
    return text;
}

// The prefix stays a text here, so that one field can hold both a number and the name of a
// variable. The caller has already read the comma before PREFIX.
std::string read_prefix(Reader& in, const IpAddress& ip, AddressOf user) {
    constexpr Complaint not_number = reports("ERROR: Number expected for prefix :%s @ %d\n");
    const Attribute prefix = read_key(in, "PREFIX", "ERROR:Invalid syntax Keyword 'PREFIX' expected:%s @ %d\n");
    // For a connection's ADDRESS-HOST-POOL a word passes as a variable. For its ADDRESS-FIXED, or
    // for a logical interface of whatever type, the same word is reported.
    const bool may_be_variable = user == AddressOf::connection && ip.is_from_host_pool();
    if (!may_be_variable) prefix.expect(TokenId::number, not_number);
    // not_number reports and lets reading go on, so a word can still arrive here. The token test
    // below keeps it from being reported a second time, and the converted number is dropped
    // because the call is made for its complaint.
    in.check_length(prefix.name, prefix.value.text, over_limit);
    // A connection type stores its prefix as a text, and a logical interface as a number.
    if (user == AddressOf::logical_interface && prefix.value.id == TokenId::number) prefix.number(not_number);
    return prefix.value.text;
}

// Takes the comma as well, so the caller can read MINVALUE and MAXVALUE with two calls in a row.
// The digits are measured as text before they are converted.
int read_limit(Reader& in, const char* keyword, Wording no_keyword, Wording not_number) {
    in.expect_text(",", no_comma);
    const Attribute limit = read_key(in, keyword, no_keyword);
    in.check_length(keyword, limit.expect(TokenId::number, not_number), too_long_for_column);
    return limit.number(not_number);
}

// Runs before the value is stored, and its complaints do not stop the reading: a misplaced key is
// reported and still set. A host pool objects to POOLNAME alone. For a connection pool POOLNAME
// matches no branch and passes.
void check_pool_kind(std::string_view key, const IpAddress& ip) {
    if (ip.is_from_host_pool()) {
        if (key != "POOLNAME") return;
        report("ERROR: POOLNAME can be given only for pool of addresstype 'ADDRESS-CONNECTION-POOL': @ %d\n", Line);
    } else if (key == "SERVICETYPE") {
        report("ERROR: SERVICETYPE can be given only for pool of addresstype 'ADDRESS-HOST-POOL': @ %d\n", Line);
    } else if (key == "HOSTTYPE") {
        report("ERROR: HOSTTYPE can be given only for pool of addresstype 'ADDRESS-HOST-POOL': @ %d\n", Line);
    } else if (key == "NATTYPE") {
        report("ERROR: NATTYPE can be given only for pool of addresstype 'ADDRESS-HOST-POOL': @ %d\n", Line);
    } else if (key == "POOLOWNER") {
        report("ERROR: POOLOWNER can be given only for pool of addresstype 'ADDRESS-HOST-POOL': @ %d\n", Line);
    } else if (key == "POOLOWNERVAR") {
        report("ERROR: POOLOWNERVAR can be given only for pool of addresstype 'ADDRESS-HOST-POOL': @ %d\n", Line);
    }
}

void set_attribute(SelectionMethod& selection, const AttributeList& list, const Attribute& given) {
    if (given.name == "POOLNAME") {
        selection.poolname = list.limited(given, too_long_for_column);
    } else if (given.name == "SERVICETYPE") {
        // Only the service type is put in capitals. The host type stays as written, and
        // check_host_pool looks the pair up in that form.
        selection.servicetype = converttocap(list.limited(given, too_long_for_column));
    } else if (given.name == "HOSTTYPE") {
        selection.hosttype = list.limited(given, too_long_for_column);
    } else if (given.name == "NATTYPE") {
        selection.nattype = given.in_capitals().one_of(
            NatTypes,
            reports(
                "ERROR : Invalid value for NATADDRTYPE, ('STATIC','DYNAMIC','BOTH' or 'NONE' expected) : %s @%d\n"));
    } else if (given.name == "POOLOWNER") {
        selection.poolowner = given.in_capitals().one_of(
            hostpoolowners, reports("ERROR : Invalid value for POOLOWNER, (GLOBAL or COMMUNITY ) : %s @%d\n"));
    } else {
        // POOLOWNERVAR is the one key of the table left for this branch, so a new key must be
        // tested for above it.
        selection.poolownervar = list.limited(given, too_long_for_column);
    }
}

// Needs the whole SELECTIONMETHOD, as its keys may come in whatever order. The faults are reported
// one after another, so a missing SERVICETYPE can also bring the complaint of the lookup below.
void check_host_pool(const SelectionMethod& selection, int line) {
    if (selection.servicetype.empty() || selection.hosttype.empty() || selection.nattype.empty()) {
        report(
            "ERROR: All the mandatory attributes are not given for 'SELECTIONMETHOD'. Attributes 'SERVICETYPE','HOSTTYPE' and 'NATTYPE' are required : @ %d\n",
            line);
    }
    if (!validate_servicetype(selection.servicetype, selection.hosttype)) {
        report("ERROR :servicename/hosttype is not present : %s %s @ %d\n", selection.servicetype,
               selection.hosttype, line);
    }
    // The owner starts as GLOBAL, so a POOLOWNERVAR given without a POOLOWNER is reported too. It
    // passes with COMMUNITY.
    if (selection.poolowner == "GLOBAL" && !selection.poolownervar.empty()) {
        report("ERROR: POOLOWNERVAR does not make sense with GLOBAL poolowner: '%s' @ %d\n", selection.poolownervar,
               line);
    }
}

}  // namespace

// The type picks the keys that must follow. ADDRESS-FIXED takes ADDRESS and PREFIX,
// ADDRESS-HOST-POOL takes OFFSET and PREFIX, UNNUMBERED takes ADDRESS alone, and
// ADDRESS-UNASSIGNED goes straight to the closing parenthesis. Where no PREFIX is read, it keeps
// its default "0".
IpAddress extract_ipaddress(Input& file, AddressOf user) {
    Reader in{file, ipaddresstokens};
    in.expect(TokenId::equals, no_equals);
    in.expect(TokenId::open, no_open);

    const Attribute type =
        read_key(in, "ADDRESSTYPE", "ERROR: Invalid syntax Keword 'ADDRESSTYPE' expected :%s @ %d\n");
    type.expect(TokenId::word, "ERROR: Invalid syntax variable name expected :%s @ %d\n");
    IpAddress ip{
        .type = type.in_capitals().one_of(AddressTypes, reports("ERROR: ADDRESSTYPE '%s' is not valid: @ %d\n"))};

    if (ip.is_fixed() || ip.type == "UNNUMBERED") {
        in.expect_text(",", "ERROR: Invalid syntax ',' expected:%s @ %d\n");
        ip.address = read_quoted(in, "ADDRESS", "ERROR: Invalid syntax Keyword,  'ADDRESS' expected :%s @ %d\n",
                                 "ERROR: Invalid syntax ipaddress expected in quoted string:%s @ %d\n");
    } else if (ip.is_from_pool()) {
        in.expect_text(",", no_comma);
        ip.offset = read_quoted(in, "OFFSET", "ERROR: Invalid syntax Keyword 'OFFSET' expected:%s @ %d\n",
                                "ERROR: Number expected for offset :%s @ %d\n");
    }
    if (ip.type != "ADDRESS-UNASSIGNED" && ip.type != "UNNUMBERED") {
        in.expect_text(",", no_comma);
        ip.prefix = read_prefix(in, ip, user);
    }
    in.expect(TokenId::close, "ERROR: Invalid syntax ')' expected:%s @ %d\n");
    return ip;
}

// Adds to the dependencies already in the group instead of replacing them. How many are allowed is
// left to the caller; a logical interface accepts one.
void extract_dependency(Input& file, IpGroup& group) {
    Reader in{file, dependencytokens};
    in.expect(TokenId::equals, "ERROR: Invalid syntax '=' expected: %s @ %d\n");
    in.expect(TokenId::open, "ERROR :Invalid syntax '(' expected: %s @ %d\n");

    const Attribute name = read_key(in, "NAME", "ERROR: Invalid syntax Keword 'NAME' expected :%s @ %d\n");
    Dependency dependency{name.expect(TokenId::word, "ERROR: Invalid syntax variable name expected:%s @ %d\n")};
    in.check_length("NAME", dependency.name, too_long_for_column);
    dependency.minvalue = read_limit(in, "MINVALUE", "ERROR: Invalid syntax Keyword 'MINVALUE' expected :%s @ %d\n",
                                     "ERROR:Invalid syntax min value expected:%s @ %d\n");
    dependency.maxvalue = read_limit(in, "MAXVALUE", "ERROR: Invalid syntax Keword 'MAXVALUE' expected :%s @ %d\n",
                                     "ERROR: Invalid syntax min value expected :%s @ %d\n");
    in.expect(TokenId::close, "ERROR: Invalid syntax ')' expected :%s @ %d\n");
    // Added after the closing parenthesis, so the group does not get a dependency that is still
    // being read.
    group.terms.dependencies.push_back(std::move(dependency));
}

// Needs the address of the group to be read already, since its type decides whether a pool can be
// selected and which keys suit it.
void extract_selmethod(Input& file, IpGroup& group) {
    if (!group.ip.is_from_pool()) {
        fail(
            "ERROR: SELECTIONMETHOD can be given only for address types of 'ADDRESS-HOST-POOL' and 'ADDRESS-CONNECTION-POOL' : @ %d\n",
            Line);
    }
    // Kept now because Line moves on with the reading, and later checks of the pool name this
    // line.
    group.selection_line = Line;
    // Starting afresh means that a second SELECTIONMETHOD for the same address replaces the first
    // one whole, with no key carried over.
    group.selection = {.poolowner = "GLOBAL"};

    AttributeList list{file, connpoolselmethtokens, selection_syntax};
    while (const auto given = list.next_attribute()) {
        check_pool_kind(given->name, group.ip);
        set_attribute(group.selection, list, *given);
    }
    if (group.ip.is_from_host_pool()) check_host_pool(group.selection, group.selection_line);
}

// The caller must pass the name and sequence under which the address itself will be stored,
// because the rows are appended before the group has been checked.
void extract_instances(Input& file, IpGroup& group, const std::string& filed_under, int sequence) {
    group.instance_line = Line;
    std::vector<std::string> variables;
    read_names(file, instances_syntax, [&](const std::string& name) {
        prdomaininstancevars.append({.connectionname = filed_under, .sequenceno = sequence, .variablename = name});
        variables.push_back(name);
    });
    // A list with names replaces the group's earlier one, and an empty list leaves it as it was.
    if (!variables.empty()) group.instance_variables = std::move(variables);
}

}  // namespace vek
