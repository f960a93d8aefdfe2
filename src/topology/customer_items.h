// What the items of a CUSTOMER-TYPE block share, and their readers. Each reader begins after its item's keyword.
#pragma once

#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/reader.h"
#include "model/customers.h"
#include "syntax/attribute_list.h"

namespace vek {

// The block being read. Its own record joins the model when it ends. The rows of its items join at once, so that
// references find the variables defined so far, even those of a block that is then abandoned.
class CustomerType {
public:
    using Interface = std::tuple<std::string, int, std::string>;  // kind, node instance, interface number

    custconntypes_rec record{.addressmode = "AUTOMATIC", .routingenabled = 1, .custsitetype = "CUSTOMER"};
    std::vector<std::string> addresstypes{"STATIC", "DYNAMIC", "NONE"};
    Node connect_to;                                     // the node type that CONNECTTO names
    custconnnodes_rec* site = nullptr;                   // the NODETYPE, once read
    std::set<Interface> site_interfaces;                 // its LOOPBACK and TUNNEL entries
    std::unordered_map<std::string, int> policy_counts;  // by the name of their list
    int variable_count = 0;

    Node site_node() const { return {record.domainname, site ? site->nodetype : ""}; }

    // Appends a row as one of this customer type's.
    template <class Row>
    Row& add(RecordList<Row>& list, Row row) {
        customer_fields(row).servicetype = record.servicetype;
        customer_fields(row).conntypename = record.conntypename;
        Row& added = list.append(std::move(row));
        std::string& servicetype = customer_fields(added).servicetype;
        if (servicetype.empty()) awaiting_servicetype_.push_back(&servicetype);
        return added;
    }

    // Also completes the rows that were written before SERVICETYPE.
    void set_servicetype(const std::string& servicetype) {
        record.servicetype = servicetype;
        for (std::string* field : std::exchange(awaiting_servicetype_, {})) *field = servicetype;
    }

private:
    std::vector<std::string*> awaiting_servicetype_;
};

inline constexpr KeywordTable customerinterfacetokens{
    "( ) = #",
    {mandatory(attribute("NAME", 30)), mandatory(attribute("INTERFACETYPE", 30)),
     mandatory(attribute("ENCAPSULATION")), attribute("REMOTEDOMAINID", 30), attribute("REMOTENODEID", 30),
     attribute("SPEED"), subblock("REMOTENODEFILTER")}};

// The lists of the items are worded alike, except that some quote what stands in place of an attribute's "=".
inline constexpr ListSyntax customer_syntax{
    .no_equals = "ERROR: Invalid syntax '=' expected @ %d\n",
    .no_open = "ERROR: Invalid syntax '(' expected @ %d\n",
    .no_assignment = "ERROR: Invalid syntax '=' expected @ %d\n",
    .no_separator = "ERROR: ',' or ')' expected : %s @ %d\n",
};
inline constexpr Wording equals_expected_instead = "ERROR: Invalid syntax '=' expected :%s @ %d\n";
inline constexpr Wording duplicate_item = "ERROR: Duplicate token: '%s' @ %d\n";
inline constexpr Wording invalid_customer_attribute = "ERROR: Invalid attribute name : %s @ %d\n";

// For the lists that have sub-block keywords among their attributes.
constexpr ListSyntax nesting_customer_syntax(Complaint repeated, Wording not_attribute) {
    ListSyntax syntax = customer_syntax;
    syntax.repeated = repeated;
    syntax.not_attribute = not_attribute;
    syntax.nests = true;
    return syntax;
}

// # number
int read_instance(Reader& in, Wording not_number = "ERROR: Node instance  number expected %s @%d\n");

// One connection of one node.
struct ConnectionPlace {
    Node node;
    int nodeinstance = 0, instanceno = 0;
};

// # node instance # connection instance
ConnectionPlace read_site_place(Reader& in, const CustomerType& customer);

// The same after NODETYPE. Before it, just  # connection instance  of the node type that CONNECTTO names.
ConnectionPlace read_place(Reader& in, const CustomerType& customer);

// How the rows of connections spell a node type: an absent one is a blank.
inline std::string stored_nodetype(const Node& node) { return node.nodetype.empty() ? " " : node.nodetype; }

// NODETYPE = ( NODETYPE = name, NOOFINSTANCES = 2 )
void extract_custnodetype(Input& file, CustomerType& customer);

// LOOPBACK # node instance # interface number = TRUE, and the same for the kind TUNNEL
void extract_custloopback(Reader& in, CustomerType& customer, const std::string& kind);

// CONNECTION # 1 # 1 = ( NAME = connection type, INTERFACETYPE = …, ENCAPSULATION = …, … )
void extract_custnodeinterfaces(Input& file, CustomerType& customer);

// NODE-VARIABLE # 1 = ( variable = value, … )
void extract_custnodevariables(Input& file, CustomerType& customer);

// CONNECTION-VARIABLE # 1 # 1 = ( NAME = connection type, variable = value, … )
void extract_custconnvariables(Input& file, CustomerType& customer);

// HSRP-VARIABLE # 1 # 1 # group = ( NAME = connection type, variable = value, … )
void extract_custhsrpvariables(Input& file, CustomerType& customer);

// QOSPOLICYLIST = ( NAME = name, LIST = "policy, policy" )
void extract_custqospolicylist(Input& file, CustomerType& customer);

// POOLCLASSMAP = ( ROLETYPE = …, HOSTTYPE = …, NATTYPE = …, CLASS = …, ENROLLALL = TRUE )
void extract_poolclassmap(Input& file, const CustomerType& customer);

}  // namespace vek
