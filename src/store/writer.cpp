#include "store/writer.h"

#include <algorithm>
#include <array>
#include <exception>
#include <initializer_list>
#include <span>

#include "core/session.h"
#include "model/connections.h"
#include "model/customers.h"
#include "model/filters.h"
#include "model/multicast.h"
#include "model/network.h"
#include "model/qos.h"
#include "model/routing.h"
#include "store/table_writer.h"

namespace vek {
namespace {

// In a script, the ";" of such a statement stands on the next line.
constexpr Format<std::string, int> deletion_on_own_line = "DELETE %s WHERE networkid=%d\n";

const TableWriter print_listvalues{listvalues_table, prlistvalues};
const TableWriter print_domain{domains_table, prdomains, {.deletion = deletion_on_own_line}};
const TableWriter print_domainvariables{domainvariables_table, prdomainvariables};
const TableWriter print_domainnodes{domainnodes_table, prdomainnodes};
const TableWriter print_domainnodevars{domainnodevars_table, prdomainnodevars};
const TableWriter print_domainservice{domainservices_table, prdomainservices};
const TableWriter print_domainconnections{domainconnections_table, prdomainconnections};
const TableWriter print_domainfixedconn{domainfixedconn_table, prdomainfixedconn, {.word = "domainfixedconns"}};
const TableWriter print_domainintnames{domainintnames_table, prdomainintnames};
const TableWriter print_domainconnvars{domainconnvars_table, prdomainconnvars};
const TableWriter print_domainconntypes{domainconntypes_table, prdomainconntypes};
const TableWriter print_domaininstancevars{
    domaininstancevars_table, prdomaininstancevars, {.word = "domaininstancevars"}};
const TableWriter print_domainremotetypes{domainremotetypes_table, prdomainremotetypes};
const TableWriter print_domaininttypes{domaininttypes_table, prdomaininttypes};
const TableWriter print_hsrpmember{hsrpmember_table, prhsrpmember};
const TableWriter print_hsrpconnections{hsrpconnections_table, prhsrpconnections};
const TableWriter print_domainconnfilters{domconnfilters_table, prdomconnfilters};
const TableWriter print_ipaddresspools{addresspools_table, praddresspools};
const TableWriter print_addressassign{addressassign_table, praddressassign};
const TableWriter print_addressdependency{addressdependency_table, praddressdependency};
const TableWriter print_domainnodeconnbkp{domainnodeconnbkp_table, prdomainnodeconnbkp};
const TableWriter print_domainnodelogint{domainnodelogint_table, prdomainnodelogint};
const TableWriter print_domainstaticroute{domainstaticroute_table, prdomainstaticroute};
const TableWriter print_domainprotocols{domainprotocols_table, prdomainprotocols};
const TableWriter print_domainpassiveint{domainpassiveint_table, prdomainpassiveint};
const TableWriter print_domainaddrsummary{domainaddrsummary_table, prdomainaddrsummary};
const TableWriter print_domainbgpnetwork{domainbgpnetwork_table, prdomainbgpnetwork};
const TableWriter print_domainredist{domainredist_table, prdomainredist};
const TableWriter print_domainospfdefault{domainospfdefault_table, prdomainospfdefault};
const TableWriter print_domainnodeareas{domainnodeareas_table, prdomainnodeareas};
const TableWriter print_domainnodearearanges{domainnodearearanges_table, prdomainnodearearanges};
const TableWriter print_domainconnareas{
    domainconnareas_table, prdomainconnareas, {.deletion = "DELETE  %s WHERE networkid=%d"}};
const TableWriter print_domaindistlist{domaindistlist_table, prdomaindistlist};
const TableWriter print_domainbgpaddragrr{domainbgpaddragrr_table, prdomainbgpaddragrr};
const TableWriter print_domainbgppeer{domainbgppeer_table, prdomainbgppeer};
const TableWriter print_domainbgpinfo{domainbgpinfo_table, prdomainbgpinfo};
const TableWriter print_domainbgppeerrule{domainbgppeerrule_table, prdomainbgppeerrule};
const TableWriter print_domainroutemap{domainroutemap_table, prdomainroutemap};
const TableWriter print_routemapmatchlist{routemapmatchlist_table, prroutemapmatchlist};
const TableWriter print_routemapsetlist{routemapsetlist_table, prroutemapsetlist};
const TableWriter print_domainaccesslist{domainaccesslist_table, prdomainaccesslist};
const TableWriter print_domainextacl{domainextacl_table, prdomainextacl};
const TableWriter print_domainacllist{domainacllist_table, prdomainacllist};
const TableWriter print_domainprefixhdr{domainprefixhdr_table, prdomainprefixhdr};
const TableWriter print_domainprefixlist{domainprefixlist_table, prdomainprefixlist};
const TableWriter print_domainfilterlist{domainfilterlist_table, prdomainfilterlist};
const TableWriter print_domainqueues{domainqueues_table, prdomainqueues};
const TableWriter print_domaincustsubq{domaincustsubq_table, prdomaincustsubq};
const TableWriter print_domainmapclass{domainmapclass_table, prdomainmapclass, {.word = "domainnmapclass"}};
const TableWriter print_networkvars{networkvars_table, prnetworkvars};
const TableWriter print_custconnqospolicy{custconnqospolicy_table, prcustconntypes};
const TableWriter print_custconntypes{custconntypes_table, prcustconntypes, {.then = &print_custconnqospolicy}};
const TableWriter print_custconnaddrtypes{custconnaddrtypes_table, prcustconnaddrtypes};
const TableWriter print_connapsdata{connapsdatalist_table, prconnapsdatalist};
const TableWriter print_custconnnodeslb{custconnnodeslb_table, prcustconnnodes, {.word = "CUSTCONNNODESLB"}};
const TableWriter print_custconnnodes{custconnnodes_table, prcustconnnodes, {.then = &print_custconnnodeslb}};
const TableWriter print_custconninterfaces{custconninterfaces_table, prcustconninterfaces};
const TableWriter print_custvars{custvars_table, prcustvars};
const TableWriter print_servicetypenames{servicetypenames_table, prservicetypenames, {.word = "servicenametypes"}};
const TableWriter print_servicetypes{servicetypes_table, prservicetypes};
const TableWriter print_servicetypevars{servicetypevars_table, prservicetypevars};
const TableWriter print_pooltypes{pooltypes_table, prpooltypes};
const TableWriter print_pooltypemap{pooltypemap_table, prpooltypemap};
const TableWriter print_poolsequence{poolsequence_table, prpoolsequence};
const TableWriter print_poolclasses{poolclass_table, prpoolclass};
const TableWriter print_poolclassmap{poolclassmap_table, prpoolclassmap};
const TableWriter print_systemlistvalues{
    systemlist_table, pr_systemlist, {.deletion = "DELETE %s  WHERE networkid=%d"}};
const TableWriter print_servenrollvar{qosservenrollvar_table, prqosservenrollvar};
const TableWriter print_qospoliceactions{
    policeaction_table, prpoliceruledesclist, {.word = "policeactionrule", .deletion = deletion_on_own_line}};
const TableWriter print_qospolicelist{
    policerule_table,
    prpoliceruledesclist,
    {.word = "policerule", .deletion = deletion_on_own_line, .then = &print_qospoliceactions}};
const TableWriter print_droprules{
    droprule_table, prdropruledesclist, {.word = "QOSDROPRULECLASS", .deletion = deletion_on_own_line}};
const TableWriter print_shaperules{
    shaperule_table, prshaperuledesclist, {.word = "QOSSHAPERULECLASS", .deletion = deletion_on_own_line}};
const TableWriter print_qosmarktable{
    markrule_table, prmarkruledesclist, {.word = "markrule", .deletion = deletion_on_own_line}};
const TableWriter print_matchruletable{
    matchrule_table, prmatchruledesclist, {.word = "matchrule", .deletion = deletion_on_own_line}};
const TableWriter print_qospolicyclasstable{
    qospolicy_table, prqospolicydesclist, {.word = "QOSPOLICYCLASS", .deletion = deletion_on_own_line}};
const TableWriter print_qossubqueuetable{
    subqueue_table, prqospolicydesclist, {.word = "QOSSUBQUEUECLASS", .deletion = deletion_on_own_line}};
const TableWriter print_custnodevars{custnodevars_table, prcustnodevars};
const TableWriter print_custconnvars{custconnvars_table, prcustconnvars};
const TableWriter print_custhsrpvars{custhsrpvars_table, prcusthsrpvars};
const TableWriter print_custconnfilters{custconnfilters_table, prcustconnfilters};
const TableWriter print_domainoffsetlist{domainoffsetlist_table, prdomainoffsetlist};
const TableWriter print_vcclass{logconntypes_table, prlogconntypes};
const TableWriter print_vcconnfilters{vcconnfilters_table, prvcconnfilters};
const TableWriter print_vcmembers{vcmembers_table, prvcmembers};
const TableWriter print_pimrpclass{pimrp_table, prpimrp, {.word = "Pimrpclass"}};
const TableWriter print_pimacceptrpclass{pimacceptrp_table, prpimacceptrp, {.word = "Pimacceptclass"}};
const TableWriter print_pimbsr{pimbsr_table, prpimbsr, {.word = "Pimbsrclass"}};
const TableWriter print_pimregister{pimregister_table, prpimregister, {.word = "Pimregisterclass"}};
const TableWriter print_pimrate{pimrate_table, prpimrate, {.word = "Pimmemberrateclass"}};
const TableWriter print_pimmember{pimmember_table, prpimmember, {.word = "Pimmemberclass"}};
const TableWriter print_autorpfilter{autorpfilter_table, prautorpfilter, {.word = "Pimrpfilterclass"}};
const TableWriter print_mappingagent{mappingagent_table, prmappingagent, {.word = "Pimautorpclass"}};
const TableWriter print_msdpclass{msdpclass_table, prmsdpclass, {.word = "Msdpclass"}};
const TableWriter print_msdppeer{msdppeer_table, prmsdppeer, {.word = "MsdpNEIGHBORCLASS"}};
const TableWriter print_igmpmember{igmpmember_table, prigmpmember, {.word = "Igmpintclass"}};
const TableWriter print_igmpgroup{igmpgroup_table, prigmpgroup, {.word = "Igmpintaddrclass"}};
const TableWriter print_dvmrpmember{dvmrpmember_table, prdvmrpmember, {.word = "DVMRPINTCLASS"}};

// The order of writing, after NETWORKS and PROJECT.
constexpr std::array all_writers{&print_listvalues,
                                 &print_domain,
                                 &print_domainvariables,
                                 &print_domainnodes,
                                 &print_domainnodevars,
                                 &print_domainservice,
                                 &print_domainconnections,
                                 &print_domainfixedconn,
                                 &print_domainintnames,
                                 &print_domainconnvars,
                                 &print_domainconntypes,
                                 &print_domaininstancevars,
                                 &print_domainremotetypes,
                                 &print_domaininttypes,
                                 &print_hsrpmember,
                                 &print_hsrpconnections,
                                 &print_domainconnfilters,
                                 &print_ipaddresspools,
                                 &print_addressassign,
                                 &print_addressdependency,
                                 &print_domainnodeconnbkp,
                                 &print_domainnodelogint,
                                 &print_domainstaticroute,
                                 &print_domainprotocols,
                                 &print_domainpassiveint,
                                 &print_domainaddrsummary,
                                 &print_domainbgpnetwork,
                                 &print_domainredist,
                                 &print_domainospfdefault,
                                 &print_domainnodeareas,
                                 &print_domainnodearearanges,
                                 &print_domainconnareas,
                                 &print_domaindistlist,
                                 &print_domainbgpaddragrr,
                                 &print_domainbgppeer,
                                 &print_domainbgpinfo,
                                 &print_domainbgppeerrule,
                                 &print_domainroutemap,
                                 &print_routemapmatchlist,
                                 &print_routemapsetlist,
                                 &print_domainaccesslist,
                                 &print_domainextacl,
                                 &print_domainacllist,
                                 &print_domainprefixhdr,
                                 &print_domainprefixlist,
                                 &print_domainfilterlist,
                                 &print_domainqueues,
                                 &print_domaincustsubq,
                                 &print_domainmapclass,
                                 &print_networkvars,
                                 &print_custconntypes,
                                 &print_custconnaddrtypes,
                                 &print_connapsdata,
                                 &print_custconnnodes,
                                 &print_custconninterfaces,
                                 &print_custvars,
                                 &print_servicetypenames,
                                 &print_servicetypes,
                                 &print_servicetypevars,
                                 &print_pooltypes,
                                 &print_pooltypemap,
                                 &print_poolsequence,
                                 &print_poolclasses,
                                 &print_poolclassmap,
                                 &print_systemlistvalues,
                                 &print_servenrollvar,
                                 &print_qospolicelist,
                                 &print_droprules,
                                 &print_shaperules,
                                 &print_qosmarktable,
                                 &print_matchruletable,
                                 &print_qospolicyclasstable,
                                 &print_qossubqueuetable,
                                 &print_custnodevars,
                                 &print_custconnvars,
                                 &print_custhsrpvars,
                                 &print_custconnfilters,
                                 &print_domainoffsetlist,
                                 &print_vcclass,
                                 &print_vcconnfilters,
                                 &print_vcmembers,
                                 &print_pimrpclass,
                                 &print_pimacceptrpclass,
                                 &print_pimbsr,
                                 &print_pimregister,
                                 &print_pimrate,
                                 &print_pimmember,
                                 &print_autorpfilter,
                                 &print_mappingagent,
                                 &print_msdpclass,
                                 &print_msdppeer,
                                 &print_igmpmember,
                                 &print_igmpgroup,
                                 &print_dvmrpmember};

constexpr std::array customer_writers{&print_custconntypes, &print_connapsdata, &print_custconnnodes,
                                      &print_custconninterfaces, &print_custvars};

constexpr std::array qos_writers{&print_qospolicelist,   &print_droprules,      &print_shaperules,
                                 &print_qosmarktable,    &print_matchruletable, &print_qospolicyclasstable,
                                 &print_qossubqueuetable};

constexpr std::array firewall_writers{&print_domainroutemap,   &print_routemapmatchlist, &print_routemapsetlist,
                                      &print_domainaccesslist, &print_domainextacl,      &print_domainacllist,
                                      &print_domainprefixhdr,  &print_domainprefixlist,  &print_domainfilterlist,
                                      &print_domainqueues,     &print_domaincustsubq,    &print_domainmapclass};

constexpr std::array routing_writers{&print_domainstaticroute, &print_domainprotocols,  &print_domainpassiveint,
                                     &print_domainaddrsummary, &print_domainbgpnetwork, &print_domainredist,
                                     &print_domainospfdefault, &print_domainnodeareas,  &print_domainnodearearanges,
                                     &print_domainconnareas,   &print_domaindistlist,   &print_domainbgpaddragrr,
                                     &print_domainbgppeer,     &print_domainbgpinfo,    &print_domainbgppeerrule};

// Should several NETWORKS rows have been read back, only the first is written again.
bool print_network(std::FILE* script) {
    const auto first = prnetwork.empty() ? std::span<const network_rec>{} : std::span{&prnetwork.front(), 1};
    return TableWriter{network_table, first, {.word = "network"}}(script) && print_project(script);
}

using Writers = std::span<const TableWriter* const>;

// A partial writer has no way to tell of a failure, and goes on with the next table.
void print_each(std::initializer_list<Writers> groups, std::FILE* script) noexcept {
    for (const Writers writers : groups) {
        for (const TableWriter* writer : writers) {
            try {
                (*writer)(script);
            } catch (const std::exception&) {
                g_loaderror = true;
            }
        }
    }
    cleanup();
}

}  // namespace

bool print_info(std::FILE* script) {
    return print_network(script) &&
           std::ranges::all_of(all_writers, [script](const TableWriter* writer) { return (*writer)(script); });
}

std::vector<TableLayout> table_layouts() {
    std::vector<TableLayout> tables{network_table.layout(),
                                    {"PROJECT", {project_columns.begin(), project_columns.end()}}};
    for (const TableWriter* writer : all_writers) {
        for (; writer; writer = writer->then()) tables.push_back(writer->layout());
    }
    return tables;
}

}  // namespace vek

void print_customerdata(FILE* script) { vek::print_each({vek::customer_writers}, script); }

void print_qosdata(FILE* script) { vek::print_each({vek::qos_writers}, script); }

void print_firewalldata(FILE* script) { vek::print_each({vek::firewall_writers}, script); }

void print_routingdata(FILE* script) { vek::print_each({vek::routing_writers, vek::firewall_writers}, script); }
