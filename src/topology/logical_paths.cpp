/*
 * Reads one logical connection block into a path record with its members and member filters. The
 * connection number is drawn at the start and ties the three together. Members are filed as they
 * are read, whereas the path itself is held back until the block has ended and its mandatory
 * keywords have been found. Values are compared as written, and for the most part a wrong one ends
 * the block.
 */
#include "topology/logical_paths.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "checks/connection_lookups.h"
#include "model/connections.h"
#include "model/index.h"
#include "topology/connection_number.h"
#include "topology/member_filter.h"
#include "topology/member_syntax.h"
#include "topology/vocabulary.h"

namespace vek {
namespace {

constexpr KeywordTable logicalconnectiontokens{
    "BEGIN END =",
    {mandatory(attribute("TYPE")), mandatory(attribute("ENCAPSULATION")), attribute("AUTHENTICATION"),
     mandatory(attribute("SCOPE")), attribute("MODE"), attribute("PATHTYPE"), attribute("MAXCONN"),
     mandatory(subblock("MEMBER")), subblock("MEMBERFILTER")}};

// NODE is not marked mandatory because extract_vcmembers demands it as the first key.
constexpr KeywordTable logconnmembertokens{
    "( ) =",
    {attribute("NODE"), mandatory(attribute("MINCONN")), mandatory(attribute("MAXCONN")),
     mandatory(attribute("MEMBERTYPE")), list_attribute("INTERFACE"), attribute("CONNECTION"),
     attribute("TUNNELSOURCE")}};

// This block does not put its values in capitals before it looks them up.
constexpr ValueTable LogConnTypes{"TUNNEL"};
constexpr ValueTable LogEncapsulationTypes{"GRE"};
constexpr ValueTable LogConnModes{"STRICT", "LOOSE"};
constexpr ValueTable LogPathTypes{"UNIDIRECTIONAL", "BIDIRECTIONAL"};
constexpr ValueTable LogConnMemberTypes{"INGRESS", "EGRESS"};

// The index is static and follows the stored paths, so names are compared across all blocks of the
// run.
bool validate_logicalconntypes(std::string_view name) {
    static Index<prlogconntypes, &logconntypes_rec::connectionname> paths;
    return paths.contains(name);
}

// Shared by the block and its members, so both refuse 0 and negative numbers. There is no upper
// bound here.
int checked_maxconn(int maxconn) {
    if (maxconn < 1) fail("ERROR: MAXCONN should be >=1 :%d @%d\n", maxconn, Line);
    return maxconn;
}

void set_attribute(vcmembers_rec& member, const Attribute& given) {
    const std::string& value = given.value.text;
    if (given.name == "MINCONN") {
        member.minconn = given.expect_number("ERROR: Number is expected for minconn : %s @ %d\n");
    } else if (given.name == "MAXCONN") {
        member.maxconn = checked_maxconn(given.expect_number("ERROR: Number is expected for maxconn : %s @ %d\n"));
    } else if (given.name == "MEMBERTYPE") {
        member.membertype = given.one_of(LogConnMemberTypes, "ERROR: Invalid Membertype :%s @%d\n");
    } else if (given.name == "TUNNELSOURCE") {
        // This name and the interface below are taken over as text, without a lookup. A connection
        // name, in contrast, must already be known.
        member.tunnelsource = value;
    } else if (given.name == "INTERFACE") {
        member.interface = value;
    } else if (given.name == "CONNECTION") {
        if (!validate_domainconntypes(value)) fail("ERROR: Invalid Connectionname :%s @%d\n", value, Line);
        member.connectionname = value;
    } else {
        fail_about(member_syntax.not_attribute, value);  // a second NODE
    }
}

// The sequence is the member's place in its connection, starting at 1. NODE is read separately
// because the record is created with it; the other keys follow in free order.
void extract_vcmembers(Input& file, int connectionno, int sequence) {
    AttributeList list{file, logconnmembertokens, member_syntax};
    list.expect_first("NODE", "ERROR: Invalid sytax Keword 'NODE' expected :%s @ %d\n");
    vcmembers_rec member{.connectionno = connectionno,
                         .sequence = sequence,
                         .node = read_node(list, member_node("ERROR: Invalid node type : %s  @%d\n"))};
    while (const auto given = list.next_attribute()) set_attribute(member, *given);

    list.check_mandatory("ERROR: token '%s' is missing for logicalconnectionmember:  @ %d\n");
    // A member may name an interface, a connection or neither, but not both. This can be tested
    // only when the list is complete, as either key may come first.
    if (!member.interface.empty() && !member.connectionname.empty()) {
        fail("ERROR: Both Interface and Connection cannot be specified. @ %d\n", Line);
    }
    // Comes after the checks, so a member that fails them leaves no row.
    prvcmembers.append(std::move(member));
}

void set_attribute(logconntypes_rec& path, const Attribute& given) {
    if (given.name == "TYPE") {
        path.connectiontype = given.one_of(LogConnTypes, "ERROR: Invalid logical connection type:%s @%d\n");
    } else if (given.name == "ENCAPSULATION") {
        path.encapsulationtype = given.one_of(LogEncapsulationTypes, "ERROR: Invalid Encapsulation type:%s @%d\n");
    } else if (given.name == "SCOPE") {
        path.scope = given.one_of(Scope, "ERROR: Invalid Scope:%s @%d\n");
    } else if (given.name == "MODE") {
        path.pathmode = given.one_of(LogConnModes, "ERROR: Invalid Mode (STRICT/LOOSE):%s @%d\n");
    } else if (given.name == "PATHTYPE") {
        path.pathtype =
            given.one_of(LogPathTypes, "ERROR: Invalid Pathtype (unidirectional/bidirectional):%s @%d\n");
    } else if (given.name == "AUTHENTICATION") {
        // The comparison is exact: TRUE in capitals gives 1, and whatever else is written gives 0
        // without a complaint.
        path.isauthenticated = given.value.text == "TRUE" ? 1 : 0;  // stored paths rely on "true" being false
    } else {
        // MAXCONN is the attribute left over, so a new one needs its branch above. It must be a
        // number of at least 1.
        const std::optional<int> number = given.value.as_number();
        if (!number) {
            fail("ERROR: Invalid syntax a number value expected for %s :%s @%d\n", given.name, given.value.text,
                 Line);
        }
        path.maxconn = checked_maxconn(*number);
    }
}

}  // namespace

void parse_logicalconnection(Input& file) {
    // MODE, PATHTYPE and MAXCONN are optional, and these values stand when they are not given. The
    // number is drawn before anything is read, since members and filters need it, so a block that
    // fails has used its number up.
    logconntypes_rec path{
        .connectionno = ++g_connectionno, .pathmode = "LOOSE", .pathtype = "UNIDIRECTIONAL", .maxconn = 99};
    Reader in{file, logicalconnectiontokens};
    path.connectionname = in.next_name("ERROR: Unexpected end of file @ %d \n").text;
    // The path is appended only at the end, so the lookup cannot find the block's own name. A
    // duplicate is reported, then read and stored like the rest.
    if (validate_logicalconntypes(path.connectionname)) {
        report("ERROR: Logical Connection '%s' is already defined :@%d\n", path.connectionname, Line);
    }
    in.expect(TokenId::begin, "ERROR: Keword 'BEGIN' expected :%s @%d\n");

    int members = 0;
    MemberFilters filters{path.connectionno};
    while (const auto item = in.next_item()) {
        in.set_foundflag(item->text);
        if (item->id == TokenId::attribute) {
            set_attribute(path, read_setting(in, "ERROR: Invalid syntax '=' expected:%s @%d\n", item->text));
        } else if (item->id != TokenId::subblock) {
            // Once attributes and unknown words are dealt with, a subblock is left: MEMBER, or
            // else MEMBERFILTER.
            fail("ERROR: Invalid attribute name : %s @%d\n", file.last_token().text, Line);
        } else if (item->text == "MEMBER") {
            extract_vcmembers(file, path.connectionno, ++members);
        } else {
            filters.extract_memberfilters(file, prvcconnfilters);
        }
    }
    // Names the first missing keyword and ends the block, so the path is not stored. Its members
    // are in their table by then.
    if (const auto keyword = in.first_missing()) {
        fail("ERROR: token '%s' is missing for logicalconnection block '%s':  @ %d\n", *keyword,
             path.connectionname, Line);
    }
    prlogconntypes.append(std::move(path));
}

}  // namespace vek
