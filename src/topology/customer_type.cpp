#include "topology/customer_type.h"

#include "checks/customer_lookups.h"
#include "checks/lookups.h"
#include "checks/owners.h"
#include "syntax/comma_list.h"
#include "syntax/variable.h"
#include "syntax/vocabulary.h"
#include "topology/customer_items.h"
#include "topology/vocabulary.h"

namespace vek {
namespace {

constexpr KeywordTable customertypestokens{
    "BEGIN END ( ) = #",
    {attribute("SERVICETYPE"), attribute("TYPE"), subblock("CONNECTIONTYPE"), attribute("ROUTINGENABLED"),
     attribute("ADDRESSMODE"), attribute("ADDRESSTYPE"), attribute("DOMAIN"), subblock("NODETYPE"),
     subblock("TUNNEL"), subblock("LOOPBACK"), subblock("VARIABLE"), subblock("CONNECTION"),
     subblock("QOSPOLICYLIST"), subblock("NODE-VARIABLE"), subblock("CONNECTION-VARIABLE"),
     subblock("HSRP-VARIABLE"), subblock("POOLCLASSMAP")}};

constexpr KeywordTable customerconntypetokens{
    "( ) =", {mandatory(attribute("CONNECTTO", 80)), attribute("SCOPE", 80), attribute("DIRECTLYCONNECTED")}};

constexpr ValueTable CustSiteTypes{"CUSTOMER", "DATACENTER", "OBSOLETE"};
constexpr ValueTable addressmodes{"AUTOMATIC", "MANUAL"};

constexpr Wording no_equals = "ERROR: Invalid syntax '=' expected : %s @ %d\n";
constexpr Complaint not_boolean =
    reports("ERROR : Invalid value for BOOLEAN attribute . Valid values are TRUE/FALSE : %s @%d\n");

void set_connectto(CustomerType& customer, const AttributeList& list, const Attribute& given) {
    const Owner owner =
        validate_owner(given.expect(TokenId::quoted, "ERROR: Specify connecto value within quotes: %s @ %d\n"));
    report_unless(owner);
    if (owner.connectionno == 0) {
        fail("ERROR: Connection name is required for CONNECTTO in CONNECTIONTYPE: '%s' @ %d\n", given.value.text,
             Line);
    }
    customer.record.connectto = list.limited(given, too_long_for_column);
    customer.connect_to = owner.node;
}

void add_scope(custconntypes_rec& type, const AttributeList& list, const Attribute& given) {
    report_unless(validate_owner(given.expect(TokenId::quoted, "ERROR: Specify Scope within quotes: %s @ %d\n")));
    const std::string scope = list.limited(given, too_long_for_column);
    for (std::string* place : {&type.scope1, &type.scope2, &type.scope3}) {
        if (!place->empty()) continue;
        *place = scope;
        return;
    }
    fail("ERROR: Maximum of three scopes can be given: @ %d\n", Line);
}

// CONNECTIONTYPE = ( CONNECTTO = "owner", SCOPE = "owner", DIRECTLYCONNECTED = TRUE )
void extract_custconntype(Input& file, CustomerType& customer) {
    AttributeList list{file, customerconntypetokens, customer_syntax};
    while (const auto key = list.next_key()) {
        if (key->id != TokenId::attribute) fail_about(invalid_customer_attribute, key->text);
        const std::string name = converttocap(key->text);
        if (name != "SCOPE" && !list.set_foundflag(name)) fail("ERROR: Duplicate token : '%s' @ %d\n", name, Line);

        const Attribute given = list.read_value(name);
        if (name == "CONNECTTO") {
            set_connectto(customer, list, given);
        } else if (name == "SCOPE") {
            add_scope(customer.record, list, given);
        } else if (given.expect_truth(not_boolean)) {
            customer.record.directconnect = 1;
        }
    }
    list.check_mandatory(
        reports("ERROR: token '%s' is missing for CONNECTIONTYPE in CUSTOMER-TYPE  block : @ %d\n"),
        list.start_line());
}

// The mode and the type may be any word.
void add_variable(Input& file, CustomerType& customer) {
    const Variable variable = parse_variables(file);
    const custconntypes_rec& type = customer.record;
    if (validate_custvars(type.servicetype, type.conntypename, variable.variablename)) {
        report("ERROR: Duplicate variable defined for customer connectiontype : %s %s @%d\n", type.conntypename,
               variable.variablename, Line);
    }
    customer.add(prcustvars, {.sequence = ++customer.variable_count, .variable = variable});
}

std::vector<std::string> read_addresstypes(Reader& in) {
    const Attribute given = read_setting(in, "ERROR: token '=' expected for ADDRESSTYPE:  @ %d\n");
    std::vector<std::string> types = extractlist(
        converttocap(given.expect(TokenId::quoted, "ERROR: Give ADDRESSTYPES in double quotes: '%s' @ %d\n")));
    for (const std::string& type : types) {
        if (validate_var(RemoteAddrTypes, type)) continue;
        report("ERROR : Invalid value for ADDRESSTYPE attribute : %s @%d\n", type, Line);
    }
    return types;
}

void read_attribute(Reader& in, CustomerType& customer, const std::string& name) {
    custconntypes_rec& type = customer.record;
    if (name == "DOMAIN") {
        if (!in.set_foundflag(name)) reports(duplicate_item).raise(name);
        type.domainname = read_setting(in, no_equals).value.text;
        if (!validate_domain(type.domainname)) {
            report("ERROR : Domain not defined  : %s \n @%d", type.domainname, Line);
        }
    } else if (name == "SERVICETYPE") {
        if (customer.site) fail("ERROR: SERVICETYPE has to be given before NODETYPE: @ %d\n", Line);
        if (!in.set_foundflag(name)) reports(duplicate_item).raise(name);
        customer.set_servicetype(converttocap(read_setting(in, no_equals).value.text));
        if (!validate_servicename(type.servicetype)) {
            report("ERROR : Service not defined  : %s \n @%d", type.servicetype, Line);
        }
    } else if (name == "ROUTINGENABLED") {
        // Once FALSE, always FALSE: a later TRUE does not undo it.
        const Attribute given = read_setting(in, "ERROR: token '=' expected for ROUTINGENABLED:  @ %d\n");
        if (given.in_capitals().one_of(Boolean, not_boolean) == "FALSE") type.routingenabled = 0;
    } else if (name == "ADDRESSMODE") {
        const Attribute given = read_setting(in, "ERROR: token '=' expected for ADDRESSMODE:  @ %d\n");
        type.addressmode = given.in_capitals().one_of(
            addressmodes, reports("ERROR : Invalid value for ADDRESSMODE attribute : %s @%d\n"));
    } else if (name == "ADDRESSTYPE") {
        customer.addresstypes = read_addresstypes(in);
    } else {
        fail("ERROR: Invalid attribute name encountered : %s @%d\n", name, Line);
    }
}

void read_subblock(Reader& in, CustomerType& customer, const std::string& name) {
    Input& file = in.file();
    if (name == "CONNECTIONTYPE") {
        if (!in.set_foundflag(name)) fail_about(duplicate_item, name);
        return extract_custconntype(file, customer);
    }
    if (name == "NODETYPE") {
        if (!in.set_foundflag(name)) reports(duplicate_item).raise(name);
        return extract_custnodetype(file, customer);
    }
    if (name == "VARIABLE") return add_variable(file, customer);
    if (name == "CONNECTION") return extract_custnodeinterfaces(file, customer);
    if (name == "NODE-VARIABLE") return extract_custnodevariables(file, customer);
    if (name == "CONNECTION-VARIABLE") return extract_custconnvariables(file, customer);
    if (name == "HSRP-VARIABLE") return extract_custhsrpvariables(file, customer);
    if (name == "QOSPOLICYLIST") return extract_custqospolicylist(file, customer);
    if (name == "POOLCLASSMAP") return extract_poolclassmap(file, customer);
    extract_custloopback(in, customer, name);
}

void read_heading(Reader& in, custconntypes_rec& type) {
    type.conntypename = in.next_name("ERROR: Unexpected end of file @ %d \n").text;
    if (validate_customertypes(type.conntypename)) {
        fail("ERROR: Customer type already defined : %s \n @%d", type.conntypename, Line);
    }
    Token token = in.next();
    if (validate_var(CustSiteTypes, token.text)) type.custsitetype = std::exchange(token, in.next()).text;
    if (token.id != TokenId::begin) fail("ERROR: Keyword 'BEGIN' expected : %s @%d\n", token.text, Line);
}

void store(CustomerType& customer) {
    custconntypes_rec& type = customer.record;
    if (type.connectto.empty()) {
        fail("ERROR: Connectto attribute has not been specified for customer connection : %s @ %d\n",
             type.conntypename, Line);
    }
    if (type.servicetype.empty()) {
        fail("ERROR: ServiceType attribute has not been specified for customer connection : %s @ %d\n",
             type.conntypename, Line);
    }
    int sequence = 0;
    for (const std::string& addrtype : customer.addresstypes) {
        customer.add(prcustconnaddrtypes, {.sequence = ++sequence, .addrtype = addrtype});
    }
    prcustconntypes.append(std::move(type));
}

}  // namespace

void parse_customertype(Input& file) {
    Reader in{file, customertypestokens};
    CustomerType customer;
    read_heading(in, customer.record);
    while (const auto item = in.next_item()) {
        if (item->id == TokenId::attribute) {
            read_attribute(in, customer, item->text);
        } else if (item->id == TokenId::subblock) {
            read_subblock(in, customer, item->text);
        } else {
            fail("ERROR: Invalid attribute name : %s @%d\n", file.last_token().text, Line);
        }
    }
    store(customer);
}

}  // namespace vek
