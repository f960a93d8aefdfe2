/*
 * Reads the HSRP items of a connection type, one for each call of extract_hsrp, which takes the
 * group number and the item's name and passes the rest to the matching reader. Members go straight
 * into prhsrpmember, while addresses and priorities gather in rows_ until store() copies them out.
 * groups_ links a group number to its member count and its rows. The order of items matters: a
 * priority list needs its group's address to have been read.
 */
#include "topology/hsrp.h"

#include <span>
#include <string>
#include <utility>

#include "checks/lookups.h"
#include "checks/references.h"
#include "syntax/attribute_list.h"
#include "syntax/comma_list.h"
#include "syntax/item_number.h"
#include "syntax/node_name.h"
#include "syntax/vocabulary.h"

namespace vek {
namespace {

// HSRPPRIORITY has no entry, as extract_hsrp compares the item names by their text.
constexpr KeywordTable hsrptokens{"END ( ) = #",
                                  {list_attribute("MEMBER"), subblock("IPADDRESS"), attribute("AUTHENTICATION"),
                                   attribute("TRACKINTERFACE"), attribute("TRACKPRIORITY")}};

constexpr ListSyntax member_syntax{
    .no_equals = "ERROR: Invalid syntax '=' expected: %s @%d\n",
    .no_open = "ERROR: Invalid syntax '(' expected: %s @%d\n",
    .repeated = reports("ERROR: Duplicate token: '%s' @ %d\n"),
    .not_attribute = "ERROR: Invalid attribute name : %s @ %d\n",
    .no_assignment = "ERROR: Invalid syntax '=' expected :%s @ %d\n",
    .no_separator = "ERROR: Invalid syntax ',' or ')'  expected :%s @ %d\n",
    .closing = Closing::after_value,
    .kind_first = true,
};

constexpr NodeSyntax member_node{
    .domain_not_word = "ERROR: Syntax error . Domain name expected : %s @ %d \n",
    .unknown_domain = reports("ERROR: Domain undefined %s @%d \n"),
    .no_dot = "ERROR: '.' expected as a qualifer for node type: %s @%d\n",
    .nodetype_not_word = "Unexpected end of file : %s @%d\n",
    .unknown_nodetype = reports("ERROR: Invalid node . Not defined : %s  @%d\n"),
};

// The tracked interface is checked against the member's node, so the node must have been read
// before any attribute.
void set_attribute(hsrpmember_rec& member, const Attribute& given) {
    if (given.name == "TRACKINTERFACE") {
        fail_unless(validate_commandvar(member.node, {}, given.value.text));
        member.trackinterface = given.value.text;
    } else if (given.name == "TRACKPRIORITY") {
        member.trackpriority = given.expect_number("Track priority has to be numeric. :%s @ %d\n");
    } else {
        fail("ERROR: Invalid attribute : %s @%d\n", given.name, Line);
    }
}

// Unlike an IP group's address it has no prefix, its type counts as written, and nothing in it is checked.
IpAddress read_shared_address(Reader& in) {
    constexpr Wording no_equals = "ERROR :Invalid syntax '=' expected :%s @ %d\n";
    in.expect(TokenId::equals, "ERROR: Invalid syntax '=' expected:%s @ %d\n");
    in.expect(TokenId::open, "ERROR: Invalid syntax '(' expected : %s @%d\n");
    in.expect_word("ADDRESSTYPE", "ERROR: Invalid syntax Keyword 'ADDRESSTYPE' expected : %s @%d\n");
    in.expect(TokenId::equals, no_equals);
    IpAddress ip{.type = in.expect(TokenId::word, "ERROR: Invalid syntax variable name expected :%s @ %d\n").text};
    if (!validate_var(AddressTypes, ip.type)) report("ERROR: Address type %s is invalid : @ %d\n", ip.type, Line);

    // The type decides what may follow. A fixed address needs a quoted ADDRESS and a pool address
    // a quoted OFFSET, which stays text; after any other type the bracket must close at once.
    if (ip.is_fixed()) {
        in.expect_text(",", "ERROR: Invalid syntax ',' expected:%s @ %d\n");
        in.expect_word("ADDRESS", "ERROR: Invalid syntax Keyword 'ADDRESS' expected :%s @ %d\n");
        in.expect(TokenId::equals, no_equals);
        ip.address = in.expect(TokenId::quoted, "ERROR: Invalid syntax ipaddress expected :%s @ %d\n").text;
    } else if (ip.is_from_pool()) {
        in.expect_text(",", "ERROR: Invalid syntax ',' expected :%s @ %d\n");
        in.expect_word("OFFSET", "ERROR: Invalid syntax Keyword 'OFFSET' expected:%s @ %d\n");
        in.expect(TokenId::equals, "ERROR: Invalid syntax '=' expected :%s @ %d\n");
        ip.offset = in.expect(TokenId::quoted, "ERROR: Number expected for offset :%s @ %d\n").text;
    }
    in.expect(TokenId::close, "ERROR: Invalid syntax ')' expected :%s @ %d\n");
    return ip;
}

}  // namespace

void HsrpGroups::extract_hsrp(Input& file, const IpGroup& open) {
    Reader in{file, hsrptokens};
    const int group = read_number(in, "ERROR: HSRP connection number expected :%s @%d\n").value;
    in.expect_text(".", "ERROR : Attribute qualifier '.' expected :%s @%d\n");

    const std::string item = in.next_in_capitals().text;
    // Gets the file and not the reader, because a member builds its own list on it. The other
    // items carry on with the reader used so far.
    if (item == "MEMBER") return read_member(file, group);
    if (item == "AUTHENTICATION") return read_authentication(in);
    if (item == "IPADDRESS") return read_address(in, group, open);
    if (item == "HSRPPRIORITY") return read_priorities(in, group);
    fail("ERROR :Invalid attribute name for HSRP : %s @%d\n", item, Line);
}

void HsrpGroups::store() const {
    // Rows leave in the order they were made, not by group. If groups 1 and 2 get their addresses
    // first and group 1 then gets "high, low", the order is group 1 high, group 2, group 1 low.
    for (const hsrpconnections_rec& row : rows_) prhsrpconnections.append(row);
}

void HsrpGroups::read_member(Input& file, int group) {
    AttributeList list{file, hsrptokens, member_syntax};
    list.take_first_entry();
    // The initialisers run in the order written, so the node is read from the list before the
    // group's count goes up. The first member of a group gets subsequenceno 1.
    hsrpmember_rec member{.connectionno = connection_.connectionno,
                          .sequenceno = group,
                          .node = read_node(list, member_node),
                          .subsequenceno = ++groups_[group].members};
    while (const auto keyword = list.next_keyword()) {
        if (keyword->id != TokenId::attribute) fail_about(member_syntax.not_attribute, keyword->text);
        set_attribute(member, list.read_value(keyword->text));
    }
    // Checked after the whole list, as the two attributes may come in either order. An interface
    // without a priority passes, and so does a priority of 0.
    if (member.trackpriority > 0 && member.trackinterface.empty()) {
        fail("TRACKINTERFACE is not specified for the priority :  @%d\n", Line);
    }
    prhsrpmember.append(std::move(member));
}

void HsrpGroups::read_authentication(Reader& in) {
    constexpr Complaint not_boolean =
        reports("ERROR: Invalid value for BOOLEAN attribute . Valid values are TRUE/FALSE : %s @%d\n");
    const Attribute given = read_setting(in, "ERROR: Invalid syntax '=' expected:%s @ %d\n");
    // The value is put in capitals first, so "true" counts as well.
    authenticated_ = given.in_capitals().one_of(Boolean, not_boolean) == "TRUE";
}

void HsrpGroups::read_address(Reader& in, int group, const IpGroup& open) {
    const IpAddress ip = read_shared_address(in);
    // The groups keep iterators into this list. A std::list leaves them valid when other rows are
    // added or erased, which a vector would not.
    const auto row = rows_.insert(rows_.end(), {.connectionno = connection_.connectionno,
                                                .sequenceno = group,
                                                .addresstype = ip.type,
                                                .authenticated = authenticated_,
                                                .subsequenceno = 1});
    // Priorities go to a group's first address.
    if (auto& rows = groups_[group].rows; rows.empty()) rows.push_back(row);
    // The end point is named after the connection and the group: group 2 of a connection called
    // LAN becomes LAN:HSRP2. The sequence is always 1 here, whatever the open IP group has.
    if (ip.is_assigned()) {
        assign_address({EndPointType::hsrp, formatted("%s:HSRP%d", connection_.connectionname, group)}, 1, ip,
                       open);
    }
}

// Spreads a priority list over the rows of a group: the first priority goes into the address row,
// and each further one gets a copy of that row. A new list replaces the earlier one.
void HsrpGroups::read_priorities(Reader& in, int group) {
    in.expect(TokenId::equals, "ERROR : Invalid syntax '=' expected: %s @%d\n");
    const std::vector<std::string> priorities =
        extractlist(in.expect(TokenId::quoted, "ERROR : String expected for PRIORITY list: %s @ %d\n").text);
    if (!validate_systemlistentries("HSRPPRIORITY", priorities)) {
        report("One of the entries in HSRP PRIORITY list is not present in Systemlist definitions  @%d\n", Line);
    }
    // An empty list leaves the priorities of an earlier list in place.
    if (priorities.empty()) return;

    std::vector<Rows::iterator>& rows = groups_[group].rows;
    if (rows.empty()) return report("IPADDRESS for this HSRP group is not defined :@ %d\n", Line);
    // The row is erased from the list while its iterator is still held, and only then is the
    // iterator dropped. The first one stays, as it is the address itself.
    for (; rows.size() > 1; rows.pop_back()) rows_.erase(rows.back());  // those of an earlier list

    hsrpconnections_rec& address = *rows.front();
    address.hsrppriority = priorities.front();
    // Brings an address read before AUTHENTICATION up to the present setting.
    address.authenticated = authenticated_;

    // Copied only now, so that the further rows share the address type and the authentication just
    // set.
    hsrpconnections_rec further = address;
    for (const std::string& priority : std::span{priorities}.subspan(1)) {
        // Counts on from the address row, which has 1: "high, medium, low" gives 1, 2 and 3.
        ++further.subsequenceno;
        further.hsrppriority = priority;
        rows.push_back(rows_.insert(rows_.end(), further));
    }
}

}  // namespace vek
