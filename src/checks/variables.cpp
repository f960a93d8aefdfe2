/*
 * Resolves variable names to data types. validate_vars splits a dotted reference and lets its
 * first word choose the function for that scope; a bare name goes to resolve_variable, which tries
 * the given connections and then nodevar_exists for the node type, its domain and the network. The
 * first scope that knows a name decides its type, so the order of the lookups is part of the
 * result. The lookups answer with an empty optional for an unknown name, and the validating
 * functions turn that into a refusal that quotes the current Line. validate_dynamicvar uses
 * nodevar_exists for the names inside its groups.
 */
#include "checks/variables.h"

#include <cstddef>
#include <utility>

#include "checks/connection_lookups.h"
#include "core/text.h"
#include "model/connections.h"
#include "model/customers.h"
#include "model/index.h"
#include "model/network.h"

namespace vek {
namespace {

constexpr TypedName nodesystemvar[] = {
    {"NODETYPE", DataType::string},       {"NODEID", DataType::number},     {"DEVICETYPE", DataType::string},
    {"HOSTNAME", DataType::string},       {"ISCPE", DataType::boolean},     {"REMOTEACCESS", DataType::boolean},
    {"REMOTEADDRTYPE", DataType::string}, {"NATINSIDE", DataType::boolean}, {"CONTROLLER", DataType::boolean},
    {"NATADDRTYPE", DataType::string},
};
constexpr TypedName domainsystemvar[] = {
    {"COUNTRYCODE", DataType::string}, {"LOCATIONCODE", DataType::string}, {"PSTN-CODE", DataType::string},
    {"DOMAINNAME", DataType::string},  {"DOMAINID", DataType::number},
};
constexpr TypedName connsystemvar[] = {{"BW", DataType::number}, {"LINKID", DataType::number}};
constexpr TypedName communitysystemvar[] = {
    {"NAME", DataType::string},
    {"ID", DataType::number},
    {"TYPE", DataType::string},
    {"HOSTTYPE", DataType::string},
};
constexpr TypedName customersystemvars[] = {{"NAME", DataType::string}, {"ID", DataType::number}};

// The type of the variable that a lookup found, if it found one.
std::optional<DataType> type_of(const auto* record) {
    // A null record means that the name was not found, which lets a caller go on to its next
    // scope.
    if (!record) return std::nullopt;
    return check_listtype(record->variable.listname, getdatatypes(record->variable.variabletype));
}

// The first `count` words of the name have resolved, and no other may follow.
TypeVerdict ending_after(std::size_t count, const Dotted& name, DataType type) {
    // CUSTOMER.NAME.X has three words and a count of 2, so it is refused although CUSTOMER.NAME
    // resolves.
    if (name.size() > count) return {refusal("ERROR: Invalid parameter: '%s' @ %d\n", name.text, Line)};
    return {{}, type};
}

TypeVerdict connection_variable(const Node& node, const Dotted& name) {
    // This form has two words, so it must be settled before the test for an empty third word.
    // Neither this function nor validate_vars checks the size before reading words 1 and 2, so
    // Dotted has to give empty text for a word that is not there.
    if (name[1] == "CONNECTIONNAME") return ending_after(2, name, DataType::string);
    if (name[2].empty()) return {refusal("ERROR : Invalid conn variable type :%s @%d \n", name.text, Line)};
    if (const auto type = connvar_exists(node, name[1], name[2])) return ending_after(3, name, *type);
    return {refusal("ERROR : Invalid connection variable for connection : %s @%d\n", name[1], Line)};
}

// The name is not looked up: enrolment variables may be defined by a later section.
TypeVerdict service_variable(const Dotted& name) {
    // Only the number of words counts: SERVICE.X gives a number whatever X is, while SERVICE alone
    // and SERVICE.X.Y are refused.
    if (name.size() == 2) return {{}, DataType::number};
    return {
        refusal("ERROR: Invalid specification of SERVICE attribute (SERVICE.variablename  expected) @%d\n", Line)};
}

TypeVerdict community_variable(const Dotted& name) {
    if (name[1].empty()) return {refusal("ERROR : Invalid community variable type :%s @%d \n", name.text, Line)};
    if (const auto type = validate_anycommunityvar(name[1])) return ending_after(2, name, *type);
    return {refusal("ERROR : Invalid community variable  :%s @%d \n", name[1], Line)};
}

TypeVerdict snmp_variable(const Dotted& name) {
    if (name[1] == "NAME") return ending_after(2, name, DataType::string);
    // The message quotes the second word, or the whole reference when that word is empty.
    const std::string_view subject = name[1].empty() ? name.text : name[1];
    return {refusal("ERROR : Invalid snmpcommunity variable type :%s @%d \n", subject, Line)};
}

TypeVerdict local_pool_variable(const Dotted& name) {
    if (name[1] == "DYNAMIC" && name[2] == "NAME") return ending_after(3, name, DataType::string);
    return {refusal("ERROR : Invalid Type for Local pool var : %s @%d \n", name.text, Line)};
}

TypeVerdict customer_variable(const Dotted& name) {
    // An empty name is not looked up, and it ends in the same refusal as an unknown one.
    const auto type = name[1].empty() ? std::nullopt : validate_customervars(name[1]);
    if (type) return ending_after(2, name, *type);
    return {refusal("ERROR : Invalid customer variable : %s @%d \n", name.text, Line)};
}

// Compares two runs of digits, of any length.
bool exceeds(std::string_view a, std::string_view b) {
    // Without leading zeros the longer run is the larger number, and runs of equal length sort as
    // text just as they do by value. So 0100 exceeds 99 by three digits to two, while 010 does not
    // exceed 10. Nothing is converted to an integer, so a long run cannot overflow.
    take_run(a, '0');
    take_run(b, '0');
    return std::pair{a.size(), a} > std::pair{b.size(), b};
}

// Takes  , digits  from the front of `rest`, with any blanks around the comma.
std::optional<std::string_view> take_bound(std::string_view& rest) {
    take_run(rest, ' ');
    if (!take_char(rest, ',')) return std::nullopt;
    take_run(rest, ' ');
    // Blanks after the digits stay in `rest`. The next call skips them before its comma, but after
    // the second bound they stand where '>' is expected.
    return take_while(rest, is_digit);
}

}  // namespace

std::optional<DataType> validate_networkvariable(std::string_view name) {
    static Index<prnetworkvars, &networkvars_rec::variablename> variables;
    const networkvars_rec* found = variables.first(name);
    if (!found) return std::nullopt;
    return check_listtype("", getdatatypes(found->variabletype));  // the network keeps no list name
}

std::optional<DataType> validate_domainvariable(std::string_view domainname, std::string_view name) {
    static Index<prdomainvariables, &domainvariables_rec::domainname, variable_name<domainvariables_rec>> variables;
    return type_of(variables.first(domainname, name));
}

std::optional<DataType> validate_domainnodevar(const Node& node, std::string_view name) {
    static Index<prdomainnodevars, &domainnodevars_rec::node, variable_name<domainnodevars_rec>> variables;
    return type_of(variables.first(node, name));
}

std::optional<DataType> validate_domainconnvars(int connectionno, std::string_view name) {
    if (const auto type = validate_systemvar(connsystemvar, name)) return type;
    return type_of(find_connvar(connectionno, name));
}

std::optional<DataType> validate_domainconnvars(const ConnectionList& connections, std::string_view name) {
    // This comes before the system variables on purpose. Otherwise resolve_variable would find a
    // bare BW or LINKID as a number even where no connection is given.
    if (connections.empty()) return std::nullopt;
    if (const auto type = validate_systemvar(connsystemvar, name)) return type;
    return type_of(find_connvar(connections, name));
}

std::optional<DataType> validate_anycommunityvar(std::string_view name) {
    // The key is the name alone, so service types that define the same name are not told apart
    // here.
    static Index<prservicetypevars, variable_name<servicetypevars_rec>> variables;
    if (const auto type = validate_systemvar(communitysystemvar, name)) return type;
    return type_of(variables.first(name));
}

std::optional<DataType> validate_customervars(std::string_view name) {
    static Index<prcustvars, variable_name<custvars_rec>> variables;
    if (const auto type = validate_systemvar(customersystemvars, name)) return type;
    return type_of(variables.first(name));
}

std::optional<DataType> nodevar_exists(const Node& node, std::string_view name) {
    // For a domain alone, a name such as HOSTNAME is no system variable and has to be found among
    // the variables of the domain or the network.
    if (!node.nodetype.empty()) {
        if (const auto type = validate_systemvar(nodesystemvar, name)) return type;
        if (const auto type = validate_domainnodevar(node, name)) return type;
    }
    if (const auto type = validate_systemvar(domainsystemvar, name)) return type;
    // A domain's variable hides the network's variable of the same name, even when their types
    // differ.
    if (const auto type = validate_domainvariable(node.domainname, name)) return type;
    return validate_networkvariable(name);
}

std::optional<DataType> connvar_exists(const Node& node, std::string_view connectionname, std::string_view name) {
    if (const auto type = validate_systemvar(connsystemvar, name)) return type;
    if (has_address_dependency(node, connectionname, name)) return DataType::number;
    // An empty name must leave before conn_exists, because it names no connection whose membership
    // could be checked.
    if (connectionname.empty()) return type_of(find_last_connvar(node, name));
    // This is the only test that ties a named connection to the node type. The lookup below goes
    // by the connection's name and gets no node.
    if (!conn_exists(node, connectionname)) return std::nullopt;
    return type_of(find_connvar(getconnidfromname(connectionname), name));
}

std::optional<DataType> resolve_variable(const Node& node, std::string_view name,
                                         const ConnectionList& connections) {
    if (const auto type = validate_domainconnvars(connections, name)) return type;
    return nodevar_exists(node, name);
}

TypeVerdict validate_vars(const Node& node, std::string_view reference, const ConnectionList& connections) {
    const Dotted name{reference};
    if (name.size() == 0) return {refusal("ERROR : Variable Name expected  @%d \n", Line)};

    // The scope words win over variables of the same name, so a bare CONN is taken as a scope and
    // refused for lack of a second word.
    if (name[0] == "CONN") return connection_variable(node, name);
    if (name[0] == "SERVICE") return service_variable(name);
    if (name[0] == "COMMUNITY") return community_variable(name);
    if (name[0] == "SNMPCOMM") return snmp_variable(name);
    if (name[0] == "LOCAL") return local_pool_variable(name);
    if (name[0] == "CUSTOMER") return customer_variable(name);
    // Only the scopes above may have dots; A.B with any other first word stops here, before a
    // lookup.
    if (name.size() > 1) return {refusal("ERROR: Invalid parameter: '%s' @ %d\n", reference, Line)};

    if (const auto type = resolve_variable(node, name[0], connections)) return {{}, *type};
    return {refusal("ERROR : Invalid node/domain/connection attribute  : %s @%d \n", name[0], Line)};
}

Verdict validate_dynamicvar(const Node& node, std::string_view value) {
    std::string_view rest = value;
    // Text outside the groups is skipped unchecked, so a value without '<' passes. In "a<X, 1,
    // 20>b" the loop skips "a", reads one group, skips "b" and ends.
    for (take_until(rest, "<"); take_char(rest, '<'); take_until(rest, "<")) {
        const std::string_view name = take_until(rest, ",> ");
        if (!nodevar_exists(node, name)) {
            return refusal("ERROR : Invalid variable (%s) used in dynamic variable @ %d\n", name, Line);
        }
        // Each call consumes its part of `rest`, so the start must be read before the end. They
        // are tested together as both failures share a message: after the name in "<X>" neither
        // call finds a comma.
        const auto start = take_bound(rest);
        const auto end = take_bound(rest);
        if (!start || !end)
            return refusal("ERROR : Invalid dynamic variable ',' expected : %s  @ %d\n", value, Line);
        if (!take_char(rest, '>')) {
            return refusal("ERROR : Invalid dynamic variable '>' expected : %s  @ %d\n", value, Line);
        }
        // Equal bounds are refused too: 5 and 5 fail, 9 and 10 pass.
        if (!exceeds(*end, *start)) {
            return refusal("ERROR : End point (%s ) should exceed start point (%s): %s  @ %d\n", *end, *start, name,
                           Line);
        }
    }
    return {};
}

}  // namespace vek
