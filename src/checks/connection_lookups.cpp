#include "checks/connection_lookups.h"

#include "checks/lookups.h"
#include "core/text.h"
#include "model/connections.h"
#include "model/index.h"

namespace vek {
namespace {

using Assignment = addressassign_rec;
using Interface = domainnodelogint_rec;

Index<prdomainconntypes, &domainconntypes_rec::connectionname> connection_types;

}  // namespace

bool validate_domainconnections(std::string_view domainname1, std::string_view domainname2,
                                std::string_view scope) {
    using Entry = domainconnections_rec;
    static Index<prdomainconnections, &Entry::domainname1, &Entry::domainname2, &Entry::conntype> entries;
    return entries.contains(domainname1, domainname2, scope);
}

bool validate_domainconntypes(std::string_view connectionname) { return connection_types.contains(connectionname); }

int getconnidfromname(std::string_view connectionname) {
    const domainconntypes_rec* type = connection_types.first(connectionname);
    return type ? type->connectionno : 0;
}

bool is_member(const Node& node, int connectionno) {
    static Index<prdomainfixedconn, &domainfixedconn_rec::node, &domainfixedconn_rec::connectionno> members;
    return members.contains(node, connectionno);
}

bool conn_exists(const Node& node, std::string_view connectionname) {
    const domainconntypes_rec* type = connection_types.first(connectionname);
    return type && is_member(node, type->connectionno);
}

bool validate_domainintnames(const Node& node, std::string_view interfacename) {
    static Index<prdomainintnames, &domainintnames_rec::node, &domainintnames_rec::interfacename> names;
    return names.contains(node, interfacename);
}

bool validate_domaininttypes(int connectionno, std::string_view interfacetype, std::string_view encapsulationtype) {
    using Type = domaininttypes_rec;
    static Index<prdomaininttypes, &Type::connectionno, &Type::interfacetype, &Type::encapsulationtype> types;
    return types.contains(connectionno, interfacetype, encapsulationtype);
}

bool validata_APS(const connapsdatalist_rec& entry) {
    static Index<prconnapsdatalist, &connapsdatalist_rec::node, &connapsdatalist_rec::connectionno> entries;
    return !entries.contains(entry.node, entry.connectionno);
}

bool validate_logint(const Node& node, std::string_view devicetype, std::string_view inttype,
                     std::string_view intno) {
    static Index<prdomainnodelogint, &Interface::node, &Interface::devicetype, &Interface::inttype,
                 &Interface::intno>
        interfaces;
    return interfaces.contains(node, devicetype, inttype, intno);
}

bool validate_nodelogint(const Node& node, std::string_view inttype, std::string_view intno) {
    static Index<prdomainnodelogint, &Interface::node, &Interface::inttype, &Interface::intno> interfaces;
    return interfaces.contains(node, inttype, intno);
}

std::optional<int> check_logint(const Node& node, std::string_view devicetype, std::string_view intno) {
    static Index<prdomainnodelogint, &Interface::node, &Interface::devicetype, &Interface::intno> interfaces;
    const bool is_number = intno == "N" || (!intno.empty() && is_digit(intno.front()));
    if (!is_number || !validate_node(node)) return std::nullopt;
    return static_cast<int>(interfaces.all(node, devicetype, intno).size()) + 1;
}

bool validate_addressassign(std::string_view namedendpoint) {
    static Index<praddressassign, &Assignment::namedendpoint> assignments;
    return assignments.contains(namedendpoint);
}

bool validate_addressdependency(std::string_view namedendpoint, int sequence, std::string_view variablename) {
    using Entry = addressdependency_rec;
    static Index<praddressdependency, &Entry::namedendpoint, &Entry::sequence, &Entry::variablename> entries;
    return entries.contains(namedendpoint, sequence, variablename);
}

const addressassign_rec* validate_domainconnpools(std::string_view poolname) {
    static Index<praddressassign, &Assignment::poolname> assignments;
    return assignments.first(poolname);
}

bool validate_conninstvars(std::string_view connectionname, std::string_view variablename) {
    using Entry = domaininstancevars_rec;
    static Index<prdomaininstancevars, &Entry::connectionname, &Entry::variablename> entries;
    return entries.contains(connectionname, variablename);
}

}  // namespace vek
