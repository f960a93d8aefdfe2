// Customer types, and what each says about its nodes, connections and variables.
#pragma once

#include <string>
#include <vector>

#include "model/common.h"
#include "model/record_list.h"

namespace vek {

// A node of a customer type, as the rows of the items written for it name it.
struct CustomerNode {
    std::string servicetype, conntypename, nodetype;
    int nodeinstance = 0;
};

// Path is the chain of member pointers that leads from a row to its CustomerNode, and each column
// adds one more pointer to it. custnodevars_table passes its node member, so the first column
// reads row.node.servicetype. The width is a parameter because the tables differ:
// custconninterfaces_table passes 30 and custnodevars_table 300.
template <auto... Path>
constexpr auto customer_node_columns(std::size_t conntypename_width) {
    return group(text<Path..., &CustomerNode::servicetype>("servicetype", 30),
                 text<Path..., &CustomerNode::conntypename>("conntypename", conntypename_width),
                 text<Path..., &CustomerNode::nodetype>("nodetype", 300),
                 number<Path..., &CustomerNode::nodeinstance>("nodeinstance"));
}

// One connection of such a node.
struct CustomerConnection {
    CustomerNode node;
    std::string connectionname;
    int instanceno = 0;
};

// Lengthens the path by node and hands it on, so one call in a table stands for six columns: the
// four of the node, then connectionname and instanceno. For custconnvars_rec the path to the first
// column is connection, node, servicetype.
template <auto... Path>
constexpr auto customer_connection_columns(std::size_t conntypename_width) {
    return group(customer_node_columns<Path..., &CustomerConnection::node>(conntypename_width),
                 text<Path..., &CustomerConnection::connectionname>("connectionname", 300),
                 number<Path..., &CustomerConnection::instanceno>("instanceno"));
}

// Where a row names its customer type: in the node or connection that it is written for, or in its own fields.
template <class Row>
auto& customer_fields(Row& row) {
    // These tests are settled at compile time by whether the expression is valid for Row, so a
    // branch that is not taken need not fit the type. custconnvars_rec gives connection.node,
    // custnodevars_rec gives node and custvars_rec gives itself. The result refers into row, and
    // is const if row is, so it must not outlive it.
    if constexpr (requires { row.connection; }) {
        return row.connection.node;
    } else if constexpr (requires { row.node; }) {
        return row.node;
    } else {
        // What can be read from the result then depends on Row: poolclassmap_rec has a
        // conntypename but no servicetype.
        return row;
    }
}

// One policy of a QOSPOLICYLIST.
struct custconntypes_qospolicy_rec {
    std::string qospolicylistname, policyname;
};

// One CUSTOMER-TYPE block.
struct custconntypes_rec {
    std::string servicetype, conntypename, connectto, scope1, scope2, scope3, domainname, addressmode;
    int routingenabled = 0, directconnect = 0;
    std::string custsitetype;
    // Not a column of custconntypes_table: rows_of turns these into rows for
    // custconnqospolicy_table. Policies of one list must stay next to each other, because a change
    // of name between neighbours starts a new list number.
    std::vector<custconntypes_qospolicy_rec> qospolicies;
};

inline constexpr Table custconntypes_table{
    "CUSTCONNTYPES",
    text<&custconntypes_rec::servicetype>("servicetype", 30),
    text<&custconntypes_rec::conntypename>("conntypename", 30),
    text<&custconntypes_rec::connectto>("connectto", 300),
    text<&custconntypes_rec::scope1>("scope1", 300),
    text<&custconntypes_rec::scope2>("scope2", 300),
    text<&custconntypes_rec::scope3>("scope3", 300),
    text<&custconntypes_rec::domainname>("domainname", 300),
    text<&custconntypes_rec::addressmode>("addressmode", 300),
    number<&custconntypes_rec::routingenabled>("routingenabled"),
    number<&custconntypes_rec::directconnect>("directconnect"),
    text<&custconntypes_rec::custsitetype>("custsitetype", 30),
};

// One policy together with the names of its customer type, which the nested record does not hold.
// rows_of fills the row by position, so reordering these members means changing that code too.
struct custconnqospolicy_row {
    std::string servicetype, conntypename;
    int sequence = 0;  // the number of the policy's list within the customer type
    custconntypes_qospolicy_rec policy;
};

// Gives one row for each policy, in the order they are held, and none for a type without policies.
// The rows are copies, so later changes to the type do not reach them.
std::vector<custconnqospolicy_row> rows_of(const custconntypes_rec& type);

// The last two columns take two member pointers, one into policy and one to the field inside it,
// so the row can stay nested while the table is flat.
inline constexpr Table custconnqospolicy_table{
    "CUSTCONNQOSPOLICY",
    text<&custconnqospolicy_row::servicetype>("servicetype", 30),
    text<&custconnqospolicy_row::conntypename>("conntypename", 30),
    number<&custconnqospolicy_row::sequence>("sequence"),
    text<&custconnqospolicy_row::policy, &custconntypes_qospolicy_rec::qospolicylistname>("qospolicylistname", 300),
    text<&custconnqospolicy_row::policy, &custconntypes_qospolicy_rec::policyname>("policyname", 300),
};

// The one definition is in customers.cpp, so all code that includes this header shares a single
// list. External linkage also lets the list be a template argument, which Index requires.
extern RecordList<custconntypes_rec> prcustconntypes;

// One entry of a customer type's ADDRESSTYPE list.
struct custconnaddrtypes_rec {
    // Unlike QoS policies, these entries are records in a list of their own, so each carries the
    // names of its customer type and its sequence number instead of getting them from rows_of.
    std::string servicetype, conntypename;
    int sequence = 0;
    std::string addrtype;
};

inline constexpr Table custconnaddrtypes_table{
    "CUSTCONNADDRTYPES",
    text<&custconnaddrtypes_rec::servicetype>("servicetype", 30),
    text<&custconnaddrtypes_rec::conntypename>("conntypename", 30),
    number<&custconnaddrtypes_rec::sequence>("sequence"),
    text<&custconnaddrtypes_rec::addrtype>("addrtype", 300),
};

extern RecordList<custconnaddrtypes_rec> prcustconnaddrtypes;

// A LOOPBACK or TUNNEL entry of a customer type's node type.
struct custconnnodes_loopback_rec {
    // Holds no servicetype, conntypename or nodetype, since it lives inside the custconnnodes_rec
    // that has them. Taken out of that record, it no longer says which node type it belongs to.
    int nodeinstance = 0;
    std::string loopbacktype;
    int isloopback = 0;
    std::string lbinstance;
};

// One NODETYPE sub-block of a customer type.
struct custconnnodes_rec {
    std::string servicetype, conntypename, nodetype;
    // rows_of does not consult this count. The length of loopbacks alone decides how many rows the
    // node type gives for custconnnodeslb_table.
    int noofnodeinstance = 0;
    std::vector<custconnnodes_loopback_rec> loopbacks;
};

inline constexpr Table custconnnodes_table{
    "CUSTCONNNODES",
    text<&custconnnodes_rec::servicetype>("servicetype", 30),
    text<&custconnnodes_rec::conntypename>("conntypename", 30),
    text<&custconnnodes_rec::nodetype>("nodetype", 300),
    number<&custconnnodes_rec::noofnodeinstance>("noofnodeinstance"),
};

struct custconnnodeslb_row {
    std::string servicetype, conntypename, nodetype;
    custconnnodes_loopback_rec loopback;
};

// A node type with two loopbacks gives two rows that agree in servicetype, conntypename and
// nodetype. One with none gives an empty vector.
std::vector<custconnnodeslb_row> rows_of(const custconnnodes_rec& node);

// loopbacktype and lbinstance have a width of 29, not the 30 of servicetype and conntypename, so
// the widths are not interchangeable.
inline constexpr Table custconnnodeslb_table{
    "CUSTCONNNODESLB",
    text<&custconnnodeslb_row::servicetype>("servicetype", 30),
    text<&custconnnodeslb_row::conntypename>("conntypename", 30),
    text<&custconnnodeslb_row::nodetype>("nodetype", 300),
    number<&custconnnodeslb_row::loopback, &custconnnodes_loopback_rec::nodeinstance>("nodeinstance"),
    text<&custconnnodeslb_row::loopback, &custconnnodes_loopback_rec::loopbacktype>("loopbacktype", 29),
    number<&custconnnodeslb_row::loopback, &custconnnodes_loopback_rec::isloopback>("isloopback"),
    text<&custconnnodeslb_row::loopback, &custconnnodes_loopback_rec::lbinstance>("lbinstance", 29),
};

extern RecordList<custconnnodes_rec> prcustconnnodes;

// One CONNECTION entry of a customer type.
struct custconninterfaces_rec {
    CustomerConnection connection;
    std::string interfacetype, encapsulationtype, remotedomain, remotenodetype;
};

// conntypename gets a width of 30 here, as in custconntypes_table, while the other three tables
// built on a connection pass 300.
inline constexpr Table custconninterfaces_table{
    "CUSTCONNINTERFACES",
    customer_connection_columns<&custconninterfaces_rec::connection>(30),
    text<&custconninterfaces_rec::interfacetype>("interfacetype", 300),
    text<&custconninterfaces_rec::encapsulationtype>("encapsulationtype", 300),
    text<&custconninterfaces_rec::remotedomain>("remotedomain", 300),
    text<&custconninterfaces_rec::remotenodetype>("remotenodetype", 300),
};

extern RecordList<custconninterfaces_rec> prcustconninterfaces;

// One VARIABLE of a CUSTOMER-TYPE block.
struct custvars_rec {
    // The names stand directly in the record because the variable belongs to the customer type as
    // a whole, not to one node or connection. customer_fields therefore returns the record itself.
    std::string servicetype, conntypename;
    int sequence = 0;
    Variable variable;
};

inline constexpr Table custvars_table{
    "CUSTVARS",
    text<&custvars_rec::servicetype>("servicetype", 30),
    text<&custvars_rec::conntypename>("conntypename", 30),
    number<&custvars_rec::sequence>("sequence"),
    variable_columns<&custvars_rec::variable>(30),
};

extern RecordList<custvars_rec> prcustvars;

// One POOLCLASSMAP entry of a customer type.
struct poolclassmap_rec {
    // An entry names its customer type by conntypename alone, so a lookup from here cannot also
    // match on servicetype as one from the other customer records can.
    std::string conntypename, roletype, hosttype, nattype, poolclass;
    int enrollforall = 0;
};

inline constexpr Table poolclassmap_table{
    "POOLCLASSMAPPING",
    text<&poolclassmap_rec::conntypename>("conntypename", 300),
    text<&poolclassmap_rec::roletype>("roletype", 30),
    text<&poolclassmap_rec::hosttype>("hosttype", 30),
    text<&poolclassmap_rec::nattype>("nattype", 30),
    text<&poolclassmap_rec::poolclass>("poolclass", 30),
    number<&poolclassmap_rec::enrollforall>("enrollforall"),
};

extern RecordList<poolclassmap_rec> prpoolclassmap;

// A value that a NODE-VARIABLE entry gives.
struct custnodevars_rec {
    // This is a node instance and not just a node type: instances 1 and 2 of one nodetype can hold
    // different values for the same variablename.
    CustomerNode node;
    std::string variablename, variablevalue;
};

inline constexpr Table custnodevars_table{
    "CUSTNODEVARS",
    customer_node_columns<&custnodevars_rec::node>(300),
    text<&custnodevars_rec::variablename>("variablename", 300),
    text<&custnodevars_rec::variablevalue>("variablevalue", 300),
};

extern RecordList<custnodevars_rec> prcustnodevars;

// A value that a CONNECTION-VARIABLE entry gives.
struct custconnvars_rec {
    CustomerConnection connection;
    std::string variablename, variablevalue;
};

inline constexpr Table custconnvars_table{
    "CUSTCONNVARS",
    customer_connection_columns<&custconnvars_rec::connection>(300),
    text<&custconnvars_rec::variablename>("variablename", 300),
    text<&custconnvars_rec::variablevalue>("variablevalue", 300),
};

extern RecordList<custconnvars_rec> prcustconnvars;

// A value that an HSRP-VARIABLE entry gives.
struct custhsrpvars_rec {
    CustomerConnection connection;
    // Comes on top of the connection's own instanceno, so a lookup by connection alone can meet
    // several records with the same variablename.
    int sequenceno = 0;
    std::string variablename, variablevalue;
};

inline constexpr Table custhsrpvars_table{
    "CUSTCONNHSRPVARS",
    customer_connection_columns<&custhsrpvars_rec::connection>(300),
    number<&custhsrpvars_rec::sequenceno>("sequenceno"),
    text<&custhsrpvars_rec::variablename>("variablename", 300),
    text<&custhsrpvars_rec::variablevalue>("variablevalue", 300),
};

extern RecordList<custhsrpvars_rec> prcusthsrpvars;

// One REMOTENODEFILTER variable of a customer CONNECTION.
struct custconnfilters_rec {
    // A filter on two variables takes two records with equal connections, so the whole condition
    // is known only after collecting all records of that connection.
    CustomerConnection connection;
    std::string remotevariablename, remotevarcondition;
};

inline constexpr Table custconnfilters_table{
    "CUSTCONNFILTERS",
    customer_connection_columns<&custconnfilters_rec::connection>(300),
    text<&custconnfilters_rec::remotevariablename>("remotevariablename", 300),
    text<&custconnfilters_rec::remotevarcondition>("remotevarcondition", 300),
};

extern RecordList<custconnfilters_rec> prcustconnfilters;

}  // namespace vek
