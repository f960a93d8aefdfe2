/*
 * Decides whether newly parsed topology or customer data still contains what is already stored.
 * Each check loads the stored rows of one table and looks for their equals in the parsed list, by
 * the columns its rule names; columns left out may change freely. A stored row without a match
 * makes the check warn and fail, whereas rows that are only in the parsed data pass. Customer
 * connection types and nodes carry sub-lists, so keeps_records_and_entries compares them in two
 * stages. The two public functions chain the checks and stop at the first that fails, so the
 * parsed lists must be complete before either is called.
 */
#include "store/change_check.h"

#include <deque>
#include <string>
#include <unordered_map>

#include "core/messages.h"
#include "store/comparer.h"
#include "store/readers.h"
#include "store/sublist_readers.h"

namespace vek {
namespace {

// TOPOLOGY

constexpr Comparer VEK_validate_network{
    load_network, prnetwork, {.equal = all_but("address city")}, [](const auto& row) {
        // A change of address or city alone does not lead here; a change in another column of the
        // network row does.
        warn("ERROR:Network data for '%s' is changed\n", row.networkname);
    }};

// The row passed to the message is the stored one, so it names what would be lost.
constexpr Comparer VEK_validate_domains{load_domains, prdomains, {.equal = all_columns}, [](const auto& row) {
                                            warn("ERROR:Domain '%s' is being deleted\n", row.domainname);
                                        }};

// A variable is recognised by domain, name and type. Its other columns, if they differ, are not
// held against it.
constexpr Comparer VEK_validate_domainvariables{
    load_domainvariables,
    prdomainvariables,
    {.equal = "domainname variablename variabletype"},
    [](const auto& row) {
        warn("ERROR:Domain variable '%s'  for domain '%s' is modified/deleted\n", row.variable.variablename,
             row.domainname);
    }};

// The limits may be loosened but not tightened. If 2 to 8 connections are stored, 1 to 10 passes,
// while 3 to 8 fails on minconn and 2 to 6 fails on maxconn.
constexpr Comparer VEK_validate_domainconnections{
    load_domainconnections,
    prdomainconnections,
    {.equal = all_but("maxconn minconn"), .may_grow = "maxconn", .may_shrink = "minconn"},
    [](const auto& row) {
        warn("ERROR:Connection specification between  Domain1 '%s' Domain2 '%s' is modified/deleted\n",
             row.domainname1, row.domainname2);
    }};

// Only the upper limit may move, and only upwards: a stored maxconn of 4 may become 6, but not 3.
// The other columns must stay as they are.
constexpr Comparer VEK_validate_domainconntypes{
    load_domainconntypes,
    prdomainconntypes,
    {.equal = all_but("maxconn"), .may_grow = "maxconn"},
    [](const auto& row) { warn("ERROR:Connection '%s'  is modified/deleted.\n", row.connectionname); }};

// The limits follow the same rule as for domain connections: maxconn may rise and minconn may
// fall. A difference in any other column, the connection number included, counts as a loss.
constexpr Comparer VEK_validate_domainfixedconn{
    load_domainfixedconn,
    prdomainfixedconn,
    {.equal = all_but("minconn maxconn"), .may_grow = "maxconn", .may_shrink = "minconn"},
    [](const auto& row) {
        warn(
            "ERROR:Connection '%d' Domain %s Nodetype %s has modified/deleted  nattype/authserver\tspecification.\n Please check the MEMBER entry for this connection.\n",
            row.connectionno, row.node.domainname, row.node.nodetype);
    }};

// The connection number is part of the match, so the same variable under another number counts as
// deleted.
constexpr Comparer VEK_validate_domainconnvars{
    load_domainconnvars,
    prdomainconnvars,
    {.equal = "connectionno variablename variabletype"},
    [](const auto& row) { warn("ERROR:Connection variable '%s' is being deleted\n", row.variable.variablename); }};

// A node type that keeps its name but gets another device type no longer matches, and is reported
// as deleted.
constexpr Comparer VEK_validate_domainnodes{
    load_domainnodes, prdomainnodes, {.equal = "domainname nodetype devicetype"}, [](const auto& row) {
        warn("ERROR:Domain '%s' Nodetype '%s' is being deleted\n", row.node.domainname, row.node.nodetype);
    }};

// Name and type must survive under the same domain and node type; a variable moved to another node
// type counts as deleted.
constexpr Comparer VEK_validate_domainnodevars{
    load_domainnodevars,
    prdomainnodevars,
    {.equal = "domainname nodetype variablename variabletype"},
    [](const auto& row) {
        warn("ERROR:Variable '%s' of Domain '%s' :Nodetype '%s': is being deleted\n", row.variable.variablename,
             row.node.domainname, row.node.nodetype);
    }};

// The source address may change. A change in another column leaves the stored row without an
// equal, and so is reported in the same words as a deletion.
constexpr Comparer VEK_validate_domainservice{
    load_domainservice, prdomainservices, {.equal = all_but("sourceaddress")}, [](const auto& row) {
        warn("ERROR:Service '%s' of Domain '%s' Nodetype '%s' is being deleted\n", row.servicename,
             row.node.domainname, row.node.nodetype);
    }};

// The instance number is left out, so interfaces may be renumbered as long as the name, node and
// connection stay the same.
constexpr Comparer VEK_validate_domainintnames{
    load_domainintnames, prdomainintnames, {.equal = all_but("instanceno")}, [](const auto& row) {
        warn("ERROR:Domain : %s\nNodetype :%s\nInterface : %s for connection %d is missing.\n", row.node.domainname,
             row.node.nodetype, row.interfacename, row.connectionno);
    }};

// With all columns compared, a row changed in one value and a row removed look alike: neither has
// an equal in the parsed list.
constexpr Comparer VEK_validate_domainremotetypes{
    load_domainremotetypes, prdomainremotetypes, {.equal = all_columns}, [](const auto& row) {
        warn("ERROR:Connection no '%d'  has different remote attributes.\n", row.connectionno);
    }};

constexpr Comparer VEK_validate_domaininttypes{
    load_domaininttypes, prdomaininttypes, {.equal = all_columns}, [](const auto& row) {
        warn("ERROR:Connection no '%d'  interface type '%s' is modified/deleted.\n", row.connectionno,
             row.interfacetype);
    }};

// The connection name and the variable name both count, so renaming either is reported as a
// missing variable.
constexpr Comparer VEK_validate_domaininstancevars{
    load_domaininstancevars, prdomaininstancevars, {.equal = all_columns}, [](const auto& row) {
        warn("ERROR:Connection '%s' instanceid variable '%s' is missing.\n", row.connectionname, row.variablename);
    }};

// The sequence number is compared as well, so giving a member another place in the order is a
// change, unlike in the checks that leave the sequence out.
constexpr Comparer VEK_validate_hsrpmember{
    load_hsrpmember, prhsrpmember, {.equal = all_columns}, [](const auto& row) {
        warn("ERROR:Domain: %s Node: %s HSRP member %d is changed/deleted.\n", row.node.domainname,
             row.node.nodetype, row.sequenceno);
    }};

// Here too the sequence number, which the message shows as the group, must stay the same.
constexpr Comparer VEK_validate_hsrpconnections{
    load_hsrpconnections, prhsrpconnections, {.equal = all_columns}, [](const auto& row) {
        warn("ERROR: HSRP for connection no %d group %d is changed/deleted. \n", row.connectionno, row.sequenceno);
    }};

constexpr Comparer VEK_validate_ipaddresspools{
    load_ipaddresspools, praddresspools, {.equal = all_columns}, [](const auto& row) {
        warn("ERROR: Validation address pool %s is changed/deleted. \n", row.addresspoolname);
    }};

// The message gives only the endpoint, though a difference in another column of the assignment
// also leads to it.
constexpr Comparer VEK_validate_addressassign{
    load_addressassign, praddressassign, {.equal = all_columns}, [](const auto& row) {
        warn("ERROR: Addressassign entry for %s is changed/deleted. \n", row.namedendpoint);
    }};

constexpr Comparer VEK_validate_domainnodelogint{
    load_domainnodelogint, prdomainnodelogint, {.equal = all_columns}, [](const auto& row) {
        warn("ERROR: Logicalinterface entry for domain %s nodetype %s is changed/deleted. \n", row.node.domainname,
             row.node.nodetype);
    }};

// The match is on the whole row, so the pair of service type and host type shown in the message
// need not be what differs.
constexpr Comparer VEK_validate_servicetypes{
    load_servicetypes, prservicetypes, {.equal = all_columns}, [](const auto& row) {
        warn("ERROR: Service type %s with hosttype %s is deleted.\n", row.servicetype, row.hosttype);
    }};

// Only the variable's name and type within its service type matter here; a differing value passes.
constexpr Comparer VEK_validate_servicetypevars{load_servicetypevars,
                                                prservicetypevars,
                                                {.equal = "servicetype variablename variabletype"},
                                                [](const auto& row) {
                                                    warn("ERROR: Variable %s of servicetype %s is deleted.\n",
                                                         row.variable.variablename, row.servicetype);
                                                }};

// Network variables have no owner to compare, so name and type alone identify them.
constexpr Comparer VEK_validate_networkvars{
    load_networkvars, prnetworkvars, {.equal = "variablename variabletype"}, [](const auto& row) {
        warn("ERROR: Network variable %s is deleted.\n", row.variablename);
    }};

constexpr Comparer VEK_validate_pooltypes{
    load_pooltypes, prpooltypes, {.equal = all_columns}, [](const auto& row) {
        warn("ERROR: Pooltype for service %s :hosttype %s is changed/deleted.\n", row.servicetype, row.hosttype);
    }};

constexpr Comparer VEK_validate_pooltypemap{
    load_pooltypemap, prpooltypemap, {.equal = all_columns}, [](const auto& row) {
        warn("ERROR: Pooltypemap for service %s :communication type %s is changed/deleted.\n", row.servicetype,
             row.communicationtype);
    }};

// The name is left out, so a class may be renamed if the rest of its row stays; the message
// therefore shows the value.
constexpr Comparer VEK_validate_poolclass{
    load_poolclass, prpoolclass, {.equal = all_but("name")}, [](const auto& row) {
        warn("ERROR: Poolclass  %s  changed/deleted.\n", row.value);
    }};

// Without the sequence in the match, the variables of a pool may be put in another order, but none
// may be dropped.
constexpr Comparer VEK_validate_poolsequence{
    load_poolsequence, prpoolsequence, {.equal = all_but("sequence")}, [](const auto& row) {
        warn("ERROR: Poolsequence  variable %s for service %s :hosttype %s is changed/deleted.\n", row.variablename,
             row.servicetype, row.hosttype);
    }};

constexpr Comparer VEK_validate_connapsmember{
    load_connapsmember, prconnapsdatalist, {.equal = all_columns}, [](const auto& row) {
        warn("ERROR: APSmember for connection no %d , domain:%s nodetype:%s is changed/deleted\n", row.connectionno,
             row.node.domainname, row.node.nodetype);
    }};

// The connection number is left out, so an entry still matches after its connection is renumbered,
// provided that the connection name and the remaining columns are unchanged.
constexpr Comparer VEK_validate_vcclass{
    load_vcclass, prlogconntypes, {.equal = all_but("connectionno")}, [](const auto& row) {
        warn("ERROR: VCCLASS entry for Connection '%s': is modified/deleted. \n", row.connectionname);
    }};

// Members may change places, since the sequence does not count; a changed node or connection name
// does.
constexpr Comparer VEK_validate_vcmemberclass{
    load_vcmembers, prvcmembers, {.equal = all_but("sequence")}, [](const auto& row) {
        warn("ERROR: member %s-%s entry for Connection '%s': is modified/deleted. \n", row.node.domainname,
             row.node.nodetype, row.connectionname);
    }};

// CUSTOMER

// For records with a sub-list: the first parsed record that equals a stored one must also hold all of its entries,
// in any order.
template <class Record>
bool keeps_records_and_entries(bool (&load)(std::deque<Record>&), const RecordList<Record>& parsed,
                               const auto& record, const auto& entry, Format<std::string> record_changed,
                               Format<std::string> entry_changed) {
    // Suppose A is stored with the entries p and q. Parsed as A with q, p and r it passes; as A
    // with p alone it gives the entry message; without any A it gives the record message.
    std::deque<Record> stored;
    // A failed load counts as a failed check, and no message is given here.
    if (!load(stored)) return false;

    std::unordered_map<std::string, const Record*> first_equal;
    // emplace keeps what is already there, so of several parsed records with the same key the
    // first one counts. The map points into the parsed list, which must not change while the map
    // is in use.
    for (const Record& each : parsed) first_equal.emplace(record.traits_of(each).key, &each);

    for (const Record& each : stored) {
        // Both keys come from the same column rule, so columns left out of it cannot prevent a
        // match.
        const auto match = first_equal.find(record.traits_of(each).key);
        const bool found = match != first_equal.end();
        // The entries are compared only for a matched record. The parsed record comes first and
        // must cover the stored one; its additional entries do no harm.
        if (found && entry.covers_all(*match->second, each)) continue;
        warn(found ? entry_changed : record_changed, each.conntypename);
        // Ends at the first loss, so one run names one record even if several are affected.
        return false;
    }
    return true;
}

// The three scopes may change freely. The sequence is left out for the policies, so a policy that
// moves from first to third place is still found, while one that is dropped or altered is not.
bool VEK_validate_custconntypes() {
    constexpr Comparison record{custconntype_rows, {.equal = all_but("scope1 scope2 scope3")}};
    constexpr Comparison entry{load_custconnqospolicies, {.equal = all_but("sequence")}};
    return keeps_records_and_entries(
        load_custconntypes, prcustconntypes, record, entry,
        "ERROR: Customer connectiontype '%s' is modified/deleted. \n",
        "ERROR: Qospolicy list for Customer connectiontype '%s' is modified/deleted. \n");
}

// The service type and the connection type are both part of the match, so each customer type must
// keep its own variables.
constexpr Comparer VEK_validate_custvars{load_custvars,
                                         prcustvars,
                                         {.equal = "servicetype conntypename variablename variabletype"},
                                         [](const auto& row) {
                                             warn(
                                                 "ERROR: Variable '%s' is modified/deleted for customertype '%s'\n",
                                                 row.variable.variablename, row.conntypename);
                                         }};

// The order of the address types may change, but each stored type must still be there for its
// connection type.
constexpr Comparer VEK_validate_custaddrtypes{
    load_custaddrtypes, prcustconnaddrtypes, {.equal = all_but("sequence")}, [](const auto& row) {
        warn("ERROR: Customer connectiontype '%s'  nataddresstype '%s'is modified/deleted. \n", row.conntypename,
             row.addrtype);
    }};

// All columns count for the nodes and for their loopback entries alike, so any altered value in
// either is a loss; only additions pass.
bool VEK_validate_custconnnodes() {
    constexpr Comparison record{custconnnode_rows, {.equal = all_columns}};
    constexpr Comparison entry{load_custconnnodesloopback, {.equal = all_columns}};
    return keeps_records_and_entries(
        load_custconnnodes, prcustconnnodes, record, entry,
        "ERROR: Customer connectiontype '%s' has nodetype/nodeinstances  modified/deleted. \n",
        "ERROR: loopback list for Customer connectiontype '%s' is modified/deleted. \n");
}

// Encapsulation and the remote end may change; the interface itself must remain under the same
// connection and connection type.
constexpr Comparer VEK_validate_custconninterfaces{
    load_custconninterfaces,
    prcustconninterfaces,
    {.equal = all_but("encapsulationtype remotedomain remotenodetype")},
    [](const auto& row) {
        warn("ERROR: Customer connectiontype '%s': Connection:%s: interface %s is modified/deleted. \n",
             row.connection.node.conntypename, row.connection.connectionname, row.interfacetype);
    }};

// No column is exempt, so mapping a host type to another class is reported just as a removed
// mapping is.
constexpr Comparer VEK_validate_poolclassmap{
    load_poolclassmap, prpoolclassmap, {.equal = all_columns}, [](const auto& row) {
        warn("ERROR: Poolclassmapping for Connectiontype '%s': hostype %s-- nattype %s is modified/deleted. \n",
             row.conntypename, row.hosttype, row.nattype);
    }};

}  // namespace

// The chain stops at the first failed check: the later ones neither load their tables nor warn.
// One call therefore shows the first problem only, and others may appear once that one is
// resolved.
bool VEK_validateTopology() {
    return VEK_validate_network() && VEK_validate_domains() && VEK_validate_domainvariables() &&
           VEK_validate_domainconnections() && VEK_validate_domainconntypes() && VEK_validate_domainfixedconn() &&
           VEK_validate_domainconnvars() && VEK_validate_domainnodes() && VEK_validate_domainnodevars() &&
           VEK_validate_domainservice() && VEK_validate_domainintnames() && VEK_validate_domainremotetypes() &&
           VEK_validate_domaininttypes() && VEK_validate_domaininstancevars() && VEK_validate_hsrpmember() &&
           VEK_validate_hsrpconnections() && VEK_validate_ipaddresspools() && VEK_validate_addressassign() &&
           VEK_validate_domainnodelogint() && VEK_validate_servicetypes() && VEK_validate_servicetypevars() &&
           VEK_validate_networkvars() && VEK_validate_pooltypes() && VEK_validate_pooltypemap() &&
           VEK_validate_poolclass() && VEK_validate_poolsequence() && VEK_validate_connapsmember() &&
           VEK_validate_vcclass() && VEK_validate_vcmemberclass();
}

// Works as the topology chain does. The order of the checks decides which problem is reported when
// there are several, so connection types come before their variables, nodes and interfaces.
bool VEK_validateCustomer() {
    return VEK_validate_custconntypes() && VEK_validate_custvars() && VEK_validate_custaddrtypes() &&
           VEK_validate_custconnnodes() && VEK_validate_custconninterfaces() && VEK_validate_poolclassmap();
}

}  // namespace vek
