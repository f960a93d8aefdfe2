// The values that a customer type gives to the variables of its nodes, connections and HSRP groups. A variable's
// name is looked up in capitals, so one defined in small letters cannot be given a value.
#include <optional>

#include "checks/customer_lookups.h"
#include "checks/lookups.h"
#include "checks/references.h"
#include "checks/variables.h"
#include "model/network.h"
#include "syntax/comma_list.h"
#include "topology/customer_items.h"

namespace vek {
namespace {

// Counted in characters and inclusive: a value of 100 is stored, one of 101 is refused.
constexpr std::size_t longest_node_value = 100;

// Hands out the variables of a list in which NAME says which connection type those after it belong to.
class ConnectionVariables {
public:
    ConnectionVariables(Input& file, const ConnectionPlace& place)
        : list_{file, customerinterfacetokens, customer_syntax}, place_{place} {}

    // Gives the next real variable, or nothing at the end of the list. A NAME entry is used up on
    // the way: it switches the connection and is not handed out. For NAME = A, X = 1, NAME = B, X
    // = 2 the caller gets X twice, first while connectionname() is A and then while it is B.
    std::optional<Attribute> next() {
        while (const auto key = list_.next_key()) {
            const std::string name = converttocap(key->text);
            if (name == "NAME") {
                choose(list_.limited(list_.read_value(name), too_long_for_column));
                continue;
            }
            // Zero means that no NAME has been accepted yet, so a variable at the head of the list
            // has no connection to belong to.
            if (connectionno_ == 0) fail("Please specify the connection name before the variables. @ %d\n", Line);
            return list_.read_value(name);
        }
        return std::nullopt;
    }

    // Refers to a member that the next NAME overwrites, so use it before calling next() again.
    const std::string& connectionname() const { return connectionname_; }
    int connectionno() const { return connectionno_; }

    // Where the variables given so far belong, with the node type spelt as the row stores it.
    CustomerConnection connection(const std::string& nodetype) const {
        return {.node = {.nodetype = nodetype, .nodeinstance = place_.nodeinstance},
                .connectionname = connectionname_,
                .instanceno = place_.instanceno};
    }

private:
    // The check needs the node and its instance as well as the name. Both fields change together
    // and only after the verdict has passed, so the name and the number always describe the same
    // connection.
    void choose(const std::string& connectionname) {
        const ConnectionVerdict verdict = validate_nodeconninst(place_.node, connectionname, place_.nodeinstance);
        fail_unless(verdict);
        connectionname_ = connectionname;
        connectionno_ = verdict.connectionno;
    }

    AttributeList list_;
    // Held by reference, so the place must outlive this object. The callers declare it as a local
    // ahead of the list.
    const ConnectionPlace& place_;
    std::string connectionname_;
    int connectionno_ = 0;
};

// A value for each entry of a list of names from the system list that is called as the variable is. A list without
// entries still gives one, the empty value.
std::vector<std::string> system_list_values(const Attribute& given, Wording not_quoted, Wording not_listed) {
    std::vector<std::string> entries = extractlist(given.expect(TokenId::quoted, not_quoted));
    // The entries are checked as a whole, and the message quotes the full text as given, not the
    // entry at fault.
    if (!validate_systemlistentries(given.name, entries)) fail_about(not_listed, given.value.text);
    if (entries.empty()) entries.push_back(given.value.text);
    return entries;
}

// BANDWIDTH is checked against the system list and may give several values, each of which becomes
// a row under the same variable name. Other variables must be known for the chosen connection and
// give exactly one value, so next() must have accepted a NAME first.
std::vector<std::string> connection_values(const Attribute& given, const ConnectionVariables& list) {
    if (given.name == "BANDWIDTH") {
        return system_list_values(given, "ERROR: BANDWIDTH List should be given in quoted strings @%d\n",
                                  "One of entry in BANDWIDTH list is not present in Systemlist definitions  @%d\n");
    }
    if (!validate_domainconnvars(list.connectionno(), given.name)) {
        fail("Invalid variable '%s' for the connection %s : %d \n", given.name, list.connectionname(), Line);
    }
    return {given.value.text};
}

// Just three names are accepted here. HSRPPRIORITY may give several values; TRACKINTERFACE is
// checked as a command variable of the node, and TRACKPRIORITY must be a number token, though its
// text is what gets stored.
std::vector<std::string> hsrp_values(const Attribute& given, const Node& node) {
    if (given.name == "HSRPPRIORITY") {
        return system_list_values(
            given, "ERROR : String expected for HSRPPRIORITY list: %s @ %d\n",
            "One of the entries in HSRP PRIORITY list is not present in Systemlist definition  @%d\n");
    }
    if (given.name == "TRACKINTERFACE") {
        fail_unless(validate_commandvar(node, {}, given.value.text));
    } else if (given.name == "TRACKPRIORITY") {
        given.expect(TokenId::number, " TRACKPRIORITY value has to be numeric. @%d\n");
    } else {
        fail("Invalid variable specified. %s @ %d\n", given.name, Line);
    }
    return {given.value.text};
}

}  // namespace

void extract_custnodevariables(Input& file, CustomerType& customer) {
    Reader in{file, customerinterfacetokens};
    const Node node = customer.site_node();
    const int instance = read_instance(in);
    // The highest instance is itself allowed: with maxnode 2, instance 2 passes and 3 fails. The
    // limit is applied only if the lookup finds the node.
    if (const domainnodes_rec* type = validate_node(node); type && type->maxnode < instance) {
        fail("Invalid node instance value.  %s @ %d\n", file.last_token().text, Line);
    }

    AttributeList list{file, customerinterfacetokens, customer_syntax};
    while (const auto key = list.next_key()) {
        const std::string name = converttocap(key->text);
        // The equals sign is demanded before the name is looked up, so a missing sign is
        // complained about ahead of an unknown variable.
        list.expect(TokenId::equals, equals_expected_instead);
        if (!validate_domainnodevar(node, name)) fail("Invalid node variable specified. %s @ %d\n", name, Line);
        const std::string value = list.next().text;
        if (value.size() > longest_node_value) fail_about(too_long_for_column, value);
        // The row takes the instance read from the input, while the node type comes from the
        // customer's site.
        customer.add(prcustnodevars, {.node = {.nodetype = node.nodetype, .nodeinstance = instance},
                                      .variablename = name,
                                      .variablevalue = value});
    }
}

void extract_custconnvariables(Input& file, CustomerType& customer) {
    Reader in{file, customerinterfacetokens};
    // The place has to be read before the list, as both take their tokens from the same file and
    // the list checks each NAME against that place.
    const ConnectionPlace place = read_place(in, customer);
    ConnectionVariables list{file, place};
    while (const auto given = list.next()) {
        for (const std::string& value : connection_values(*given, list)) {
            // The connection is built anew for each row, since a NAME further down the list
            // changes it.
            customer.add(prcustconnvars, {.connection = list.connection(stored_nodetype(place.node)),
                                          .variablename = given->name,
                                          .variablevalue = value});
        }
    }
}

void extract_custhsrpvariables(Input& file, CustomerType& customer) {
    Reader in{file, customerinterfacetokens};
    const ConnectionPlace place = read_site_place(in, customer);
    // The group number stands between the place and the list, and is stored as sequenceno in each
    // row of this list.
    const int hsrp_group = read_instance(in, "ERROR: HSRP group  number expected %s @%d\n");
    ConnectionVariables list{file, place};
    while (const auto given = list.next()) {
        // The node type is stored here as the place gives it, without the stored_nodetype step
        // used for connection variables.
        for (const std::string& value : hsrp_values(*given, place.node)) {
            customer.add(prcusthsrpvars, {.connection = list.connection(place.node.nodetype),
                                          .sequenceno = hsrp_group,
                                          .variablename = given->name,
                                          .variablevalue = value});
        }
    }
}

}  // namespace vek
