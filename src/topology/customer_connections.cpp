// The connections of a customer type, with their filters on the remote node.
#include "checks/connection_lookups.h"
#include "checks/customer_lookups.h"
#include "checks/variables.h"
#include "topology/customer_items.h"

namespace vek {
namespace {

constexpr ListSyntax connection_syntax =
    nesting_customer_syntax("ERROR: Duplicate token: '%s' @ %d", invalid_customer_attribute);

// REMOTENODEFILTER = ( variable = SAME, variable = DIFFERENT )
// The variables of the connection type are known only if its NAME has been read.
std::vector<custconnfilters_rec> extract_custconnfilters(Input& file, const Node& node,
                                                         std::string_view connectionname) {
    const ConnectionList connections{.named = getconnidfromname(connectionname)};
    std::vector<custconnfilters_rec> filters;
    AttributeList list{file, customerinterfacetokens, customer_syntax};
    while (const auto variable = list.next_key()) {
        const std::string condition = converttocap(list.read_value(variable->text).value.text);
        if (condition != "SAME" && condition != "DIFFERENT") {
            fail("Variable value can be only SAME/DIFFERENT : %s @ %d\n", condition, Line);
        }
        if (!validate_vars(node, variable->text, connections)) {
            fail("Variable '%s' is not defined.  @ %d\n", variable->text, Line);
        }
        custconnfilters_rec& filter = filters.emplace_back();
        filter.remotevariablename = variable->text;
        filter.remotevarcondition = condition;
    }
    return filters;
}

void read_attribute(AttributeList& list, const std::string& name, custconninterfaces_rec& entry) {
    constexpr Wording too_long = "ERROR: Token length exceeds maximum limit: '%s' @ %d\n";
    list.expect(TokenId::equals, equals_expected_instead);
    if (name == "SPEED") fail_about(invalid_customer_attribute, name);

    const Attribute given{name, list.next(), Line};
    if (name == "NAME") {
        entry.connection.connectionname = list.limited(given, too_long);
    } else if (name == "INTERFACETYPE") {
        entry.interfacetype = converttocap(list.limited(given, too_long));
    } else if (name == "ENCAPSULATION") {
        entry.encapsulationtype = converttocap(given.value.text);
    } else if (name == "REMOTEDOMAINID") {
        entry.remotedomain = list.limited(given, too_long);
    } else {
        entry.remotenodetype = list.limited(given, too_long);
    }
}

void check_connection(const Node& node, const custconninterfaces_rec& entry, int line) {
    if (!validate_nodeconnections(node, entry)) {
        report("ERROR: Invalid interfacename/encapsulation/maxconn/maxnode  type for node : %s @ %d \n",
               node.nodetype, line);
    }
    if (validate_customerinterfaces(entry)) {
        report("ERROR: Duplicate values for interfacetype/connectionname/encap type/instance no : %s @ %d \n",
               node.nodetype, line);
    }
}

}  // namespace

void extract_custnodeinterfaces(Input& file, CustomerType& customer) {
    Reader in{file, customerinterfacetokens};
    const auto [node, nodeinstance, instanceno] = read_place(in, customer);
    custconninterfaces_rec entry{.connection = {.node = {.servicetype = customer.record.servicetype,
                                                         .conntypename = customer.record.conntypename,
                                                         .nodetype = node.nodetype,
                                                         .nodeinstance = nodeinstance},
                                                .instanceno = instanceno}};
    std::vector<custconnfilters_rec> filters;

    AttributeList list{file, customerinterfacetokens, connection_syntax};
    while (const auto keyword = list.next_keyword()) {
        if (keyword->text == "REMOTENODEFILTER") {
            filters = extract_custconnfilters(file, node, entry.connection.connectionname);
        } else {
            read_attribute(list, keyword->text, entry);
        }
    }
    list.check_mandatory(reports("ERROR: token '%s' is missing for CONNECTION in CUSTOMER-TYPE  block : @ %d\n"),
                         in.start_line());
    check_connection(node, entry, in.start_line());

    for (custconnfilters_rec& filter : filters) {
        filter.connection = entry.connection;
        customer.add(prcustconnfilters, std::move(filter));
    }
    entry.connection.node.nodetype = stored_nodetype(node);
    customer.add(prcustconninterfaces, std::move(entry));
}

}  // namespace vek
