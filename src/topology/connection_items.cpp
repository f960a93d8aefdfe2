#include "topology/connection_items.h"

#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "checks/connection_lookups.h"
#include "core/text.h"
#include "syntax/attribute_list.h"
#include "syntax/comma_list.h"
#include "syntax/node_name.h"
#include "syntax/vocabulary.h"
#include "topology/member_syntax.h"

namespace vek {
namespace {

constexpr KeywordTable membertokens{
    "( ) =",
    {attribute("NODE"), attribute("AUTHSERVER"), attribute("NATTYPE"), mandatory(attribute("MINCONN")),
     mandatory(attribute("MAXCONN")), attribute("SECONDARYIP"), list_attribute("INTERFACES", 80),
     attribute("BACKUPINTERFACE"), attribute("BACKUPTYPE"), attribute("ISDN"), attribute("ASYNC"),
     attribute("DIALIN"), attribute("DIALOUT"), attribute("PERUSER")}};

constexpr KeywordTable interfacetypetokens{
    "( ) =",
    {attribute("TYPE"), mandatory(attribute("ENCAPSULATION")), mandatory(attribute("AUTHENTICATION")),
     attribute("AUTHTYPE"), mandatory(attribute("SUBINTERFACE")), attribute("CONNECTIONTYPE")}};

constexpr KeywordTable connectionAPStokens{"( ) =", {mandatory(attribute("MEMBER")), mandatory(attribute("MODE"))}};

constexpr ValueTable NatIntTypes{"INSIDE", "OUTSIDE", "NONE"};
constexpr ValueTable AuthServers{"TACACS", "RADIUS", "NONE", "LOCAL"};
constexpr ValueTable BackupType{"NODE", "DOMAIN", "BOTH"};
constexpr ValueTable AuthTypes{"PAP", "CHAP", "NONE"};
constexpr ValueTable ConnectionTypes{"POINT-TO-POINT", "MULTIPOINT"};
constexpr ValueTable ApsModes{"WORKING", "PROTECTED"};

// clang-format off
constexpr ValueTable EncapsulationTypes{
    "FRAME-RELAY", "FRAME-RELAY-PPP", "HDLC", "ARPA", "SNAP", "PPP", "ISL", "802.1Q", "ATM-DXI",
    "AAL5AUTO", "AAL5SNAP", "AAL5MUX", "AAL5CISCOPPP", "AAL5ILMI", "AAL5QSAAL", "AAL5SMDS"};

constexpr ValueTable InterfaceTypes{
    "FASTETHERNET", "ETHERNET", "SERIAL", "ATM", "HSSI", "BRI", "CHANNELIZED-PRI", "CHANNELIZED-SERIAL",
    "CONTROLLER", "GIGABITETHERNET",
    "UNCHANNELIZED-OC192", "UNCHANNELIZED-OC48", "UNCHANNELIZED-OC12", "UNCHANNELIZED-OC3", "UNCHANNELIZED-OC1",
    "UNCHANNELIZED-T3", "UNCHANNELIZED-T1", "UNCHANNELIZED-E3", "UNCHANNELIZED-E1",
    "UNCHANNELIZED-STM1", "UNCHANNELIZED-STM4", "UNCHANNELIZED-STM16",
    "CHANNELIZED-OC192", "CHANNELIZED-OC48", "CHANNELIZED-OC12", "CHANNELIZED-OC3", "CHANNELIZED-OC1",
    "CHANNELIZED-T3", "CHANNELIZED-T1", "CHANNELIZED-E3", "CHANNELIZED-E1",
    "CHANNELIZED-STM1", "CHANNELIZED-STM4", "CHANNELIZED-STM16",
    "POS", "SERIAL-T3", "SERIAL-E3", "SERIAL-T1", "SERIAL-E1"};
// clang-format on

constexpr Wording not_boolean = "ERROR: Invalid value for boolean attribute: %s @ %d\n";
constexpr Wording rejected = "ERROR: Unexpected end of file :%s @ %d\n";
constexpr Wording unknown_connection_type = "ERROR: Invalid connection type specified : %s @ %d\n";

constexpr ListSyntax interface_syntax =
    item_syntax(member_syntax.not_attribute, "ERROR: Invalid syntax ',' expected :%s @ %d\n", Closing::after_value);
constexpr ListSyntax aps_syntax =
    item_syntax("ERROR: Invalid attribute: %s @%d\n", "ERROR:',' or ')' expected : %s @ %d\n", Closing::anywhere);

constexpr NodeSyntax aps_node{
    .no_dot = "ERROR: . expected for domain.nodetype @%d\n",
    .unknown_nodetype = reports("ERROR: Invalid node type : %s  @%d\n"),
};

// One MEMBER, which is spread over four tables.
struct Member {
    domainfixedconn_rec fixed;
    std::vector<std::string> interfaces;
    std::optional<std::string> backup;
    std::string backup_scope = "NODE";
    std::optional<domainremotetypes_rec> remote;  // in a NETWORK-REMOTE connection type
};

int& flag_of(domainremotetypes_rec& remote, std::string_view keyword) {
    if (keyword == "PERUSER") return remote.peruser;
    if (keyword == "ISDN") return remote.isdn;
    if (keyword == "ASYNC") return remote.async;
    if (keyword == "DIALOUT") return remote.dialout;
    return remote.dialin;
}

void set_remote_flag(Member& member, const Attribute& given) {
    const std::string value = given.in_capitals().one_of(Boolean, reports(not_boolean));
    if (member.remote) {
        flag_of(*member.remote, given.name) = value == "TRUE";
    } else {
        report("ERROR: Attribute valid for remote connections only: %s @ %d\n", given.name, Line);
    }
}

// A limit that is refused is still compared with the other, as the number that it begins with. One outside 32 bits
// counts as the `loosest`, and so is reported only once.
int limit_of(const Attribute& given, Wording not_number, int loosest) {
    given.expect_number(reports(not_number));
    return leading_number(given.value.text).value_or(loosest);
}

void set_attribute(Member& member, const AttributeList& list, const Attribute& given) {
    domainfixedconn_rec& fixed = member.fixed;
    if (given.name == "NATTYPE") {
        fixed.nattype =
            given.in_capitals().one_of(NatIntTypes, reports("ERROR: Invalid nat type specified : %s @ %d\n"));
    } else if (given.name == "AUTHSERVER") {
        fixed.authserver = given.in_capitals().one_of(
            AuthServers, reports("ERROR: Invalid authserver type specified : %s @ %d\n"));
    } else if (given.name == "BACKUPINTERFACE") {
        if (!validate_domainconntypes(given.value.text)) reports(unknown_connection_type).raise(given.value.text);
        member.backup = given.value.text;
    } else if (given.name == "BACKUPTYPE") {
        member.backup_scope =
            given.in_capitals().one_of(BackupType, reports("ERROR: Invalid backup type specified : %s @ %d\n"));
    } else if (given.name == "MINCONN") {
        fixed.minconn = limit_of(given, "ERROR: Number expected for MINCONN: %s @ %d\n", 0);
    } else if (given.name == "MAXCONN") {
        fixed.maxconn =
            limit_of(given, "ERROR: Number expected for MAXCONN: %s @ %d\n", std::numeric_limits<int>::max());
    } else if (given.name == "SECONDARYIP") {
        fixed.secondaryip = given.expect_number(reports("ERROR: Number expected for SECONDARYIP: %s @ %d\n"));
    } else if (given.name == "INTERFACES") {
        const std::string names = given.expect(TokenId::quoted, "ERROR: String expected for Interfaces: %s @ %d\n");
        member.interfaces = limited_list(names, list, given.name, "ERROR: Token exceed maximum size: '%s' @ %d\n");
    } else if (given.name == "NODE") {
        fail_about(member_syntax.not_attribute, given.name);
    } else {
        set_remote_flag(member, given);
    }
}

void store_member(const Member& member, const std::string& connectionname) {
    const domainfixedconn_rec& fixed = prdomainfixedconn.append(member.fixed);
    if (member.remote) prdomainremotetypes.append(*member.remote);
    if (member.backup) {
        prdomainnodeconnbkp.append({.node = fixed.node,
                                    .scope = member.backup_scope,
                                    .connectionname = connectionname,
                                    .backupconnname = *member.backup});
    }
    int instanceno = 0;
    for (const std::string& name : member.interfaces) {
        prdomainintnames.append({.connectionno = fixed.connectionno,
                                 .node = fixed.node,
                                 .instanceno = ++instanceno,
                                 .interfacename = name});
    }
}

// The value is in capitals.
void set_attribute(domaininttypes_rec& type, const Attribute& given) {
    if (given.name == "ENCAPSULATION") {
        type.encapsulationtype =
            given.one_of(EncapsulationTypes, reports("ERROR: Invalid encapsulation type specified : %s @ %d\n"));
    } else if (given.name == "AUTHTYPE") {
        type.authenticationtype =
            given.one_of(AuthTypes, reports("ERROR: Invalid auth type specified : %s @ %d\n"));
    } else if (given.name == "CONNECTIONTYPE") {
        type.conntype = given.one_of(ConnectionTypes, reports(unknown_connection_type));
    } else if (given.name == "AUTHENTICATION") {
        type.isauthenticated = given.one_of(Boolean, not_boolean) == "TRUE";
    } else if (given.name == "SUBINTERFACE") {
        if (!validate_var(Boolean, given.value.text)) {
            report("ERROR: Invalid value for %s attribute: %s @ %d\n", given.name, given.value.text, Line);
        }
        type.subinterface = given.value.text == "TRUE";
    } else {
        fail("ERROR: Invalid attribute : %s @%d\n", given.name, Line);
    }
}

}  // namespace

void extract_members(Input& file, const domainconntypes_rec& connection, std::unordered_set<Node>& members) {
    Member member{
        .fixed = {
            .connectionno = connection.connectionno, .nattype = "NONE", .authserver = "NONE", .maxconn = 9999}};
    if (connection.connectiontype == "NETWORK-REMOTE") member.remote = {.connectionno = connection.connectionno};

    AttributeList list{file, membertokens, member_syntax};
    list.expect_first("NODE", "ERROR: Invalid syntax Keword 'NODE' expected :%s @ %d\n");
    member.fixed.node = read_node(list, member_node("ERROR: Invalid node type.: %s  @%d\n"));
    if (!members.insert(member.fixed.node).second) {
        report("ERROR: Duplicate MEMBER in connection for same domain and nodetype. :  @%d\n", Line);
    }
    while (const auto given = list.next_attribute()) set_attribute(member, list, *given);

    list.check_mandatory(reports("ERROR: token '%s' not found in MEMBER block @ %d\n"), list.start_line());
    if (member.fixed.maxconn < member.fixed.minconn) {
        report("ERROR: Maximum connections (%d) less than minimum connections (%d) @%d\n", member.fixed.maxconn,
               member.fixed.minconn, Line);
    }
    store_member(member, connection.connectionname);
}

void extract_interfaces(Input& file, int connectionno) {
    AttributeList list{file, interfacetypetokens, interface_syntax};
    list.expect_first("TYPE", "ERROR: Invalid sytax Keword 'TYPE' expected :%s @ %d\n");
    domaininttypes_rec type{.connectionno = connectionno,
                            .interfacetype = converttocap(list.next_name(rejected).text),
                            .encapsulationtype = "NONE",
                            .authenticationtype = "NONE",
                            .conntype = "POINT-TO-POINT"};
    if (!validate_var(InterfaceTypes, type.interfacetype)) {
        fail("ERROR: Invalid interface type : %s @%d\n", type.interfacetype, Line);
    }
    while (const auto given = list.next_attribute()) set_attribute(type, given->in_capitals());

    list.check_mandatory(reports("ERROR: token '%s' not found in INTERFACETYPES for CONNECTIONTYPE block @ %d\n"),
                         list.start_line());
    prdomaininttypes.append(std::move(type));
}

void extract_APS(Input& file, int connectionno) {
    constexpr Complaint unknown_mode =
        reports("ERROR: Invalid value ('WORKING' or 'PROTECTED' expected)for attribute: %s @%d\n");
    connapsdatalist_rec entry{.connectionno = connectionno};
    AttributeList list{file, connectionAPStokens, aps_syntax};
    while (const auto keyword = list.next_keyword()) {
        if (keyword->text == "MEMBER") {
            list.expect(TokenId::equals, aps_syntax.no_assignment);
            entry.node = read_node(list, aps_node);
        } else {
            const Attribute mode = list.read_value(keyword->text).in_capitals();
            entry.interfacemode = mode.one_of(ApsModes, unknown_mode) == "PROTECTED";
        }
    }
    list.check_mandatory(reports("ERROR: token '%s' not found in APS block @ %d\n"), list.start_line());
    if (!validata_APS(entry)) {
        report("ERROR: Duplicate APS block for same nodetype and domainname in connectiontype @%d\n", Line);
    }
    prconnapsdatalist.append(std::move(entry));
}

}  // namespace vek
