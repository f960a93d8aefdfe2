/*
 * Ties lists of the model to the readers that fill them, and groups these pairs by section so that
 * a group can be read or emptied in one pass. retrieve_data() chooses the groups to read from the
 * section a file begins with; clear_structures() later empties a section's group before its
 * records are built anew. Both work on the same global lists and have to agree on what each
 * section keeps. A failed read ends the reading at once, with the lists read so far still filled.
 */
#include "store/read_back.h"

#include <algorithm>
#include <array>
#include <deque>
#include <span>
#include <utility>

#include "core/messages.h"
#include "store/access_filter.h"
#include "store/readers.h"
#include "store/sublist_readers.h"

namespace vek {
namespace {

// Reads into a local deque and hands it to the list after the reader has succeeded, so a read that
// fails halfway leaves the list as it was.
template <class Record>
bool fill(RecordList<Record>& list, const auto& reader) {
    std::deque<Record> records;
    if (!reader(records)) return false;
    list.assign(std::move(records));
    return true;
}

// A list of the model, and how to read it back.
struct StoredList {
    // Lists of different record types can share one array this way: clear() is reached through
    // AnyList, and the record type matters only inside load().
    AnyList* list;
    bool (*load)();
};

// Reader and list are template arguments, so the lambda captures nothing and converts to a plain
// function pointer. This is also why both must be objects with static storage.
template <auto& Reader, auto& List>
constexpr StoredList stored{&List, [] { return fill(List, Reader); }};

// Each group is in the order of reading.

constexpr std::array topology_lists{
    stored<load_network, prnetwork>,
    stored<load_domains, prdomains>,
    stored<load_listvalues, prlistvalues>,
    stored<load_domainvariables, prdomainvariables>,
    stored<load_domainconnvars, prdomainconnvars>,
    stored<load_domainnodes, prdomainnodes>,
    stored<load_domainnodevars, prdomainnodevars>,
    stored<load_domainservice, prdomainservices>,
    stored<load_domainconnections, prdomainconnections>,
    stored<load_domainfixedconn, prdomainfixedconn>,
    stored<load_domainintnames, prdomainintnames>,
    stored<load_domainconntypes, prdomainconntypes>,
    stored<load_domainremotetypes, prdomainremotetypes>,
    stored<load_domaininttypes, prdomaininttypes>,
    stored<load_domaininstancevars, prdomaininstancevars>,
    stored<load_hsrpmember, prhsrpmember>,
    stored<load_hsrpconnections, prhsrpconnections>,
    stored<load_ipaddresspools, praddresspools>,
    stored<load_addressassign, praddressassign>,
    stored<load_addressdependency, praddressdependency>,
    stored<load_domainnodeconnbkp, prdomainnodeconnbkp>,
    stored<load_domainnodelogint, prdomainnodelogint>,
    stored<load_servicetypes, prservicetypes>,
    stored<load_servicetypenames, prservicetypenames>,
    stored<load_servicetypevars, prservicetypevars>,
    stored<load_networkvars, prnetworkvars>,
    stored<load_pooltypes, prpooltypes>,
    stored<load_pooltypemap, prpooltypemap>,
    stored<load_poolsequence, prpoolsequence>,
    stored<load_connapsmember, prconnapsdatalist>,
    stored<load_systemlistvalues, pr_systemlist>,
    stored<load_domainconnfilters, prdomconnfilters>,
    stored<load_poolclass, prpoolclass>,
    stored<load_vcclass, prlogconntypes>,
    stored<load_vcmembers, prvcmembers>,
    stored<load_vcconnfilters, prvcconnfilters>,
};

// prpoolclassmap goes with the customers, while prpoolclass belongs to the topology group. The
// group decides when a list is read and when it is dropped, so moving an entry changes both.
constexpr std::array customer_lists{
    stored<load_custvars, prcustvars>,
    stored<load_custconntypes, prcustconntypes>,
    stored<load_custaddrtypes, prcustconnaddrtypes>,
    stored<load_custconninterfaces, prcustconninterfaces>,
    stored<load_custconnnodes, prcustconnnodes>,
    stored<load_custnodevars, prcustnodevars>,
    stored<load_custconnvars, prcustconnvars>,
    stored<load_custhsrpvars, prcusthsrpvars>,
    stored<load_custconnfilters, prcustconnfilters>,
    stored<load_poolclassmap, prpoolclassmap>,
};

constexpr std::array routing_lists{
    stored<load_domainprotocols, prdomainprotocols>,
    stored<load_domainaddrsummary, prdomainaddrsummary>,
    stored<load_domainbgpnetwork, prdomainbgpnetwork>,
    stored<load_domainnodeareas, prdomainnodeareas>,
    stored<load_domainconnareas, prdomainconnareas>,
    stored<load_domainredist, prdomainredist>,
    stored<load_ospfdefault, prdomainospfdefault>,
    stored<load_domaindistlist, prdomaindistlist>,
    stored<load_domainbgpaddragrr, prdomainbgpaddragrr>,
    stored<load_domainbgppeer, prdomainbgppeer>,
    stored<load_domainbgpinfo, prdomainbgpinfo>,
    stored<load_domainbgppeerrule, prdomainbgppeerrule>,
    stored<load_domainnodearearanges, prdomainnodearearanges>,
    stored<load_domainprefixhdr, prdomainprefixhdr>,
    stored<load_domainprefixlist, prdomainprefixlist>,
    stored<load_domainroutemap, prdomainroutemap>,
    stored<load_domainroutemapmatchlist, prroutemapmatchlist>,
    stored<load_domainroutemapsetlist, prroutemapsetlist>,
    stored<load_domainmapclass, prdomainmapclass>,
    stored<load_domainfilterlist, prdomainfilterlist>,
    stored<load_domainstaticroute, prdomainstaticroute>,
    stored<load_domainoffsetlist, prdomainoffsetlist>,
    stored<load_domainpassiveint, prdomainpassiveint>,
    stored<load_pimrp, prpimrp>,
    stored<load_pimacceptrp, prpimacceptrp>,
    stored<load_pimbsr, prpimbsr>,
    stored<load_pimregister, prpimregister>,
    stored<load_pimrate, prpimrate>,
    stored<load_pimmember, prpimmember>,
    stored<load_autorpfilter, prautorpfilter>,
    stored<load_mapppingagent, prmappingagent>,
    stored<load_msdpclass, prmsdpclass>,
    stored<load_msdppeer, prmsdppeer>,
    stored<load_igmpmember, prigmpmember>,
    stored<load_igmpgroup, prigmpgroup>,
    stored<load_dvmrpmember, prdvmrpmember>,
};

// Kept apart from queue_lists because a FIREWALL header drops the queues alone, whereas
// load_firewall() reads both.
constexpr std::array access_lists{
    stored<load_domainaccesslist, prdomainaccesslist>,
    stored<load_domainacllist, prdomainacllist>,
    stored<load_domainextacl, prdomainextacl>,
};

constexpr std::array queue_lists{
    stored<load_domainqueues, prdomainqueues>,
    stored<load_domaincustsubq, prdomaincustsubq>,
};

constexpr std::array qos_lists{
    stored<load_matchruletable, prmatchruledesclist>, stored<load_markruletable, prmarkruledesclist>,
    stored<load_shaperuletable, prshaperuledesclist>, stored<load_policeruletable, prpoliceruledesclist>,
    stored<load_dropruletable, prdropruledesclist>,   stored<load_policyruletable, prqospolicydesclist>,
    stored<load_servenrollvars, prqosservenrollvar>,
};

// Stops at the first reader that fails; the lists after it stay unread.
bool load(std::span<const StoredList> lists) {
    return std::ranges::all_of(lists, [](const StoredList& each) { return each.load(); });
}

void drop(std::span<const StoredList> lists) {
    for (const StoredList& each : lists) each.list->clear();
}

bool load_topology() { return load(topology_lists); }
bool load_customer() { return load(customer_lists); }
bool load_routing() { return load(routing_lists); }
bool load_firewall() { return load(access_lists) && load(queue_lists); }
bool load_qos() { return load(qos_lists); }

}  // namespace

// FIREWALL reads its own data too, since the access lists of the other sections are among it.
bool retrieve_data(Section first, bool overwritedata) {
    // A section's own group is left out, FIREWALL excepted, because the file defines it anew. For
    // example, a file beginning with CUSTOMER reads the topology alone when overwritedata is set,
    // and otherwise routing, firewall and QoS as well. For the last three sections the flag
    // changes nothing.
    switch (first) {
    case Section::topology:
        // With overwritedata the || ends the evaluation: nothing is read and the result is true.
        return overwritedata || (load_routing() && load_customer() && load_firewall() && load_qos());
    case Section::customer:
        return load_topology() && (overwritedata || (load_routing() && load_firewall() && load_qos()));
    case Section::routing: return load_topology() && load_customer() && load_firewall() && load_qos();
    case Section::firewall:
        return load_topology() && load_customer() && load_routing() && load_firewall() && load_qos();
    case Section::qos: return load_topology() && load_customer() && load_routing() && load_firewall();
    }
    // Reached only by a value that none of the cases names, since each case returns.
    warn("ERROR: wrong section name\n");
    return false;
}

void clear_structures(Section section, bool overwritedata, const std::set<Section>& carried) {
    switch (section) {
    case Section::topology: drop(topology_lists); break;
    case Section::customer: drop(customer_lists); break;
    case Section::routing: drop(routing_lists); break;
    case Section::firewall: drop(queue_lists); break;  // no block builds them again
    case Section::qos: drop(qos_lists); break;
    }
    // What depends on TOPOLOGY needs no dropping: that section comes first, so the data was never read back.
    if (section != Section::customer || !overwritedata) return;
    // A section carried earlier in the file has already put its new records into these lists, and
    // they must survive. For a file with ROUTING and then CUSTOMER, the routing lists stay while
    // the QoS lists that were read back are emptied.
    if (!carried.contains(Section::routing)) drop(routing_lists);
    if (!carried.contains(Section::qos)) drop(qos_lists);
    // The access lists of several sections share the same lists, so they cannot be dropped as a
    // group like the others.
    keep_accesslists_of(carried);
}

}  // namespace vek
