#include "topology/connection_type.h"

#include <string>
#include <unordered_set>
#include <utility>

#include "checks/connection_lookups.h"
#include "checks/lookups.h"
#include "checks/variables.h"
#include "model/connections.h"
#include "syntax/attribute_list.h"
#include "syntax/variable.h"
#include "topology/connection_items.h"
#include "topology/connection_number.h"
#include "topology/hsrp.h"
#include "topology/ip_items.h"
#include "topology/member_filter.h"
#include "topology/vocabulary.h"

namespace vek {
namespace {

constexpr KeywordTable connectiontypestokens{
    "BEGIN END ( ) = #",
    {attribute("TYPE"), attribute("SCOPE"), attribute("MAXCONNECTIONS"), attribute("VALIDATION"),
     subblock("IPADDRESS"), subblock("SELECTIONMETHOD"), subblock("DEPENDENCY"), attribute("ADDRESSOWNER", 200),
     attribute("VALIDATIONPOOL", 30), list_attribute("INSTANCEID"), attribute("ROUTEDPROTOCOLS"),
     subblock("MEMBER"), subblock("INTERFACETYPES"), subblock("VARIABLE"), subblock("HSRP"), subblock("APS"),
     subblock("MEMBERFILTER")}};

constexpr ValueTable NetworkTypes{"POINT-TO-POINT", "BROADCAST", "NETWORK-REMOTE", "NETWORK-ENDPOINT", "NBMA"};

constexpr Format<std::string, std::string, int> no_selection =
    "ERROR: SELECTIONMETHOD should be defined for addresstype '%s' in connection block '%s' : @ %d\n";

// Every item, and every IP group when it closes, takes the values that the block holds at that moment. The change
// check compares what comes of that, so stored networks rely on it.
class ConnectionTypeBlock {
public:
    ConnectionTypeBlock(Input& file, int connectionno)
        : in_{file, connectiontypestokens},
          connection_{.connectionno = connectionno, .maxconn = 99999},
          filters_{connectionno} {}

    void parse();

private:
    const std::string& name() const { return connection_.connectionname; }
    bool has_group() const { return group_.sequence > 0; }

    void read_attribute(const std::string& keyword);
    void set_attribute(const Attribute& given);
    void read_item(const std::string& keyword);
    void read_variable();
    void read_instances();

    void open_group();
    void close_group();
    void close_last_group();
    bool validate_memberfiltervars() const;
    void check_validation_pool() const;
    void insert_connection() const;
    void define_connection() const;

    Reader in_;
    domainconntypes_rec connection_;
    IpGroup group_{.terms = {.validation = "NETWORK-UNIQUE"}};
    int variables_ = 0;
    std::unordered_set<Node> members_;
    MemberFilters filters_;
    HsrpGroups hsrp_{connection_};
};

void ConnectionTypeBlock::parse() {
    connection_.connectionname = in_.next_name("ERROR: Unexpected end of file @ %d \n").text;
    if (validate_domainconntypes(name())) report("ERROR: Connection already defined :%s @%d\n", name(), Line);
    in_.expect(TokenId::begin, "ERROR: Keword 'BEGIN' expected :%s @%d\n");

    while (const auto item = in_.next_item()) {
        if (item->id == TokenId::attribute) {
            read_attribute(item->text);
        } else if (item->id == TokenId::subblock || item->id == TokenId::list_attribute) {
            read_item(item->text);
        } else {
            fail("ERROR: Invalid attribute name : %s @%d\n", in_.file().last_token().text, Line);
        }
    }
    if (!has_group()) fail("ERROR: IP address not defined for connection : %s @%d\n", name(), Line);
    close_last_group();
    hsrp_.store();
}

void ConnectionTypeBlock::read_attribute(const std::string& keyword) {
    const Attribute given = read_setting(in_, "ERROR: Invalid syntax '=' expected:%s @%d\n", keyword);
    set_attribute(given);
    if (const TokenId id = given.value.id; id != TokenId::word && id != TokenId::quoted && id != TokenId::number) {
        fail("ERROR: Invalid syntax variable type expected\n");
    }
}

void ConnectionTypeBlock::set_attribute(const Attribute& given) {
    const std::string& text = given.value.text;
    if (given.name == "TYPE") {
        connection_.connectiontype =
            given.in_capitals().one_of(NetworkTypes, reports("ERROR: Invalid value for Network TYPE : %s @%d\n"));
    } else if (given.name == "SCOPE") {
        connection_.connectionscope = given.in_capitals().one_of(
            Scope, reports("ERROR: Invalid syntax . Scope type 'INTERNAL' or 'EXTERNAL' expected @ %d\n"));
    } else if (given.name == "MAXCONNECTIONS") {
        connection_.maxconn = given.expect_number("Numeric value is expected for max connections.%s @%d\n");
    } else if (given.name == "ROUTEDPROTOCOLS") {
        connection_.networktypes = routed_protocols_code(given.in_capitals().one_of(
            RoutedProtocols,
            reports("ERROR: Invalid value for ROUTEDPROTOCOLS, ('IP','IPX'  or 'BOTH' expected) : %s @%d\n")));
    } else if (given.name == "VALIDATION") {
        group_.terms.validation = given.in_capitals().one_of(
            ValidationTypes, reports("ERROR: Wrong value for 'VALIDATION': '%s' @ %d\n"));
    } else if (given.name == "ADDRESSOWNER") {
        group_.owner = validate_owner(text);
        report_unless(group_.owner);
        in_.check_length(given.name, text, over_limit);
        group_.terms.addressowner = text;
    } else {
        if (!validate_addresspools(text, "IP")) {
            report("ERROR: Invalid poolname. Not defined : %s @%d\n", text, Line);
        }
        in_.check_length(given.name, text, over_limit);
        group_.terms.validationpool = text;
    }
}

void ConnectionTypeBlock::read_item(const std::string& keyword) {
    Input& file = in_.file();
    if (keyword == "MEMBER") return extract_members(file, connection_, members_);
    if (keyword == "MEMBERFILTER") return filters_.extract_memberfilters(file, prdomconnfilters);
    if (keyword == "INTERFACETYPES") return extract_interfaces(file, connection_.connectionno);
    if (keyword == "APS") return extract_APS(file, connection_.connectionno);
    if (keyword == "HSRP") return hsrp_.extract_hsrp(file, group_);
    if (keyword == "VARIABLE") return read_variable();
    if (keyword == "IPADDRESS") return open_group();
    if (keyword == "DEPENDENCY") return extract_dependency(file, group_);
    if (keyword == "INSTANCEID") return read_instances();
    if (!has_group()) fail("ERROR: IPADDRESS need to be given before giving '%s': @ %d\n", keyword, Line);
    extract_selmethod(file, group_);
}

void ConnectionTypeBlock::read_variable() {
    if (has_group()) fail("ERROR: Give VARIABLE definition before IPADDRESS: @ %d\n", Line);
    const Variable variable = parse_variables(in_.file());
    if (validate_domainconnvars(connection_.connectionno, variable.variablename)) {
        fail("ERROR: Duplicate variable defined for  connection : %s %s @%d\n", name(), variable.variablename,
             Line);
    }
    prdomainconnvars.append(
        {.connectionno = connection_.connectionno, .sequence = ++variables_, .variable = variable});
}

void ConnectionTypeBlock::read_instances() {
    if (!group_.instance_variables.empty()) {
        report("ERROR: Multiple '%s' for same ipaddress assignement in connection type '%s' : @ %d\n", "INSTANCEID",
               name(), Line);
    }
    extract_instances(in_.file(), group_, name(), group_.sequence);
}

// The text of an earlier ADDRESSOWNER is stored with the new group too, but lends it no variables.
void ConnectionTypeBlock::open_group() {
    if (has_group()) close_group();
    group_ = {.sequence = group_.sequence + 1, .terms = std::move(group_.terms)};
    group_.owner.connectionno = connection_.connectionno;
    group_.ip = extract_ipaddress(in_.file(), AddressOf::connection);
}

void ConnectionTypeBlock::close_group() {
    report_unless(check_equation(group_));
    if (group_.ip.is_from_host_pool()) group_.terms.validationpool = " ";  // for the later groups as well
    if (lacks_selection(group_)) fail(no_selection, group_.ip.type, name(), group_.line);
    if (!validate_poolvar(group_)) {
        report(
            "ERROR: POOLOWNERVAR  '%s' used in SELECTIONMETHOD for connection block '%s' is not defined(define proper addressowner): @ %d  \n",
            group_.selection.poolownervar, name(), group_.selection_line);
    }
    if (const auto undefined = validate_instancevars(group_)) {
        fail(
            "ERROR: variable '%s' used in instanceid for connection block '%s' is not defined(define proper addressowner): @ %d  \n",
            *undefined, name(), group_.instance_line);
    }
    report_unless(check_variable_prefix(group_));
    check_validation_pool();
    insert_connection();
}

void ConnectionTypeBlock::close_last_group() {
    report_unless(check_equation(group_));
    if (lacks_selection(group_)) report(no_selection, group_.ip.type, name(), group_.line);
    if (!validate_poolvar(group_)) {
        fail(
            "ERROR: POOLOWNERVAR  '%s' used in SELECTIONMETHOD for connection block '%s' is not defined(define proper addressowner): @ %d \n",
            group_.selection.poolownervar, name(), group_.selection_line);
    }
    if (const auto undefined = validate_instancevars(group_)) {
        fail(
            "ERROR: variable  '%s' used in instaceid for connection block '%s' is not defined(define proper addressowner): @ %d  \n",
            *undefined, name(), group_.instance_line);
    }
    if (!validate_memberfiltervars()) {
        fail("Filter variables specified are not present in all the member nodes\nfor connection %s\n", name());
    }
    report_unless(check_variable_prefix(group_));
    check_validation_pool();
    insert_connection();
}

bool ConnectionTypeBlock::validate_memberfiltervars() const {
    for (const std::string& variable : filters_.variables()) {
        for (const Node& member : members_) {
            if (!validate_vars(member, variable)) return false;
        }
    }
    return true;
}

void ConnectionTypeBlock::check_validation_pool() const {
    if (group_.ip.is_from_host_pool() || !group_.terms.validationpool.empty()) return;
    report("ERROR: VALIDATIONPOOL is missing for IPADDRESS group: @ %d\n", group_.line);
}

void ConnectionTypeBlock::insert_connection() const {
    if (!validate_domainconntypes(name())) define_connection();
    store_ip_group({EndPointType::connection, name()}, group_);
}

// A connection type is described by its first group.
void ConnectionTypeBlock::define_connection() const {
    const IpAddress& ip = group_.ip;
    domainconntypes_rec defined = connection_;
    defined.addresstype = ip.type == "UNNUMBERED" ? formatted("%s:%s", ip.type, ip.address) : ip.type;
    defined.prefix = ip.prefix;
    defined.valcheck = group_.terms.validation;
    if (!validate_var(AddressTypes, ip.type)) report("ERROR: Address type %s is invalid @%d\n", ip.type, Line);
    if (!validate_var(ValidationTypes, defined.valcheck)) {
        report("ERROR: Validation type %s is invalid @%d\n", defined.valcheck, Line);
    }
    prdomainconntypes.append(std::move(defined));
}

}  // namespace

// A block that is abandoned has used up its number all the same.
void parse_connectiontypes(Input& file) { ConnectionTypeBlock{file, ++g_connectionno}.parse(); }

}  // namespace vek
