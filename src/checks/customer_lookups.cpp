#include "checks/customer_lookups.h"

#include <algorithm>

#include "checks/connection_lookups.h"
#include "checks/lookups.h"
#include "model/connections.h"
#include "model/customers.h"
#include "model/index.h"
#include "model/network.h"

namespace vek {
namespace {

bool has_member_in(std::string_view domainname, int connectionno) {
    using Member = domainfixedconn_rec;
    static Index<prdomainfixedconn, member<&Member::node, &Node::domainname>, &Member::connectionno> members;
    return members.contains(domainname, connectionno);
}

// A row written before its block's SERVICETYPE is completed later, so no index may look at that field. In a
// faultless file the other fields are unique, and leave no rows to walk.
bool any_of_service(const auto& rows, std::string_view servicetype) {
    return std::ranges::any_of(
        rows, [servicetype](const auto* row) { return customer_fields(*row).servicetype == servicetype; });
}

}  // namespace

bool validate_customertypes(std::string_view conntypename) {
    static Index<prcustconntypes, &custconntypes_rec::conntypename> types;
    return types.contains(conntypename);
}

bool validate_customernode(std::string_view servicetype, std::string_view conntypename, std::string_view nodetype) {
    using Entry = custconnnodes_rec;
    static Index<prcustconnnodes, &Entry::conntypename, &Entry::nodetype> entries;
    return any_of_service(entries.all(conntypename, nodetype), servicetype);
}

bool validate_custvars(std::string_view servicetype, std::string_view conntypename, std::string_view variablename) {
    using Entry = custvars_rec;
    static Index<prcustvars, &Entry::conntypename, variable_name<Entry>> entries;
    return any_of_service(entries.all(conntypename, variablename), servicetype);
}

bool validate_customerinterfaces(const custconninterfaces_rec& entry) {
    using Entry = custconninterfaces_rec;
    constexpr auto at = &Entry::connection;
    constexpr auto node = &CustomerConnection::node;
    static Index<prcustconninterfaces, member<at, node, &CustomerNode::conntypename>,
                 member<at, node, &CustomerNode::nodetype>, member<at, node, &CustomerNode::nodeinstance>,
                 member<at, &CustomerConnection::connectionname>, member<at, &CustomerConnection::instanceno>,
                 &Entry::interfacetype, &Entry::encapsulationtype>
        entries;
    const CustomerConnection& connection = entry.connection;
    const auto rows =
        entries.all(connection.node.conntypename, connection.node.nodetype, connection.node.nodeinstance,
                    connection.connectionname, connection.instanceno, entry.interfacetype, entry.encapsulationtype);
    return any_of_service(rows, connection.node.servicetype);
}

bool validate_poolclassmap(const poolclassmap_rec& mapping) {
    using Map = poolclassmap_rec;
    static Index<prpoolclassmap, &Map::conntypename, &Map::hosttype, &Map::nattype, &Map::enrollforall> by_flag;
    static Index<prpoolclassmap, &Map::conntypename, &Map::hosttype, &Map::nattype, &Map::roletype> by_role;
    const auto has = [&](auto& index, const auto& last_key) {
        return index.contains(mapping.conntypename, mapping.hosttype, mapping.nattype, last_key);
    };
    if (has(by_flag, 1)) return false;
    return mapping.enrollforall == 1 ? !has(by_flag, 0) : !has(by_role, mapping.roletype);
}

ConnectionVerdict validate_nodeconninst(const Node& node, std::string_view connectionname, int nodeinstance) {
    const int connectionno = getconnidfromname(connectionname);
    if (connectionno == 0) return {refusal("Invalid connection name :  %s @%d\n", connectionname, Line)};

    const domainnodes_rec* type = validate_node(node);
    if (type && type->maxnode < nodeinstance) {
        return {refusal("Invalid node instance value : %d @ %d\n", nodeinstance, Line), connectionno};
    }
    return {{}, connectionno};
}

bool validate_nodeconnections(const Node& node, const custconninterfaces_rec& entry) {
    const CustomerConnection& connection = entry.connection;
    const int connectionno = getconnidfromname(connection.connectionname);
    if (connectionno == 0) {
        warn("ERROR: Invalid connection name : %s @%d\n", connection.connectionname, Line);
        return false;
    }
    if (!validate_domaininttypes(connectionno, entry.interfacetype, entry.encapsulationtype)) {
        warn("ERROR: Invalid encapsulation/interface type for connection %s : %s %s @%d\n",
             connection.connectionname, entry.interfacetype, entry.encapsulationtype, Line);
        return false;
    }
    if (node.domainname.empty()) return true;
    if (node.nodetype.empty()) return has_member_in(node.domainname, connectionno);

    const domainnodes_rec* type = validate_node(node);
    return is_member(node, connectionno) && type && type->maxnode >= connection.node.nodeinstance;
}

}  // namespace vek
