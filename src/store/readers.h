// The readers of the tables that hold one record a row, by section.
#pragma once

#include "model/connections.h"
#include "model/customers.h"
#include "model/filters.h"
#include "model/multicast.h"
#include "model/network.h"
#include "model/qos.h"
#include "model/routing.h"
#include "store/table_reader.h"

namespace vek {

// Selects every column but these two, so a column added to a table later is included without a
// change here. If they are columns 0 and 1, ColumnSet sets the bits 0b11 and inverts them, which
// leaves bits 2 to 63. The bits past the last column have no effect in traits_of(), which asks
// only about positions that a row has. A table that lacks either name does not compile with this
// set.
inline constexpr ColumnNames all_but_node = all_but("domainname nodetype");

// TOPOLOGY

inline constexpr TableReader load_network{network_table, "Table : networks\n"};
// The readers are constants at namespace scope because others refer to them: stored<> in
// read_back.cpp takes one as a template argument, and a Comparer keeps a reference to the one it
// was given.
inline constexpr TableReader load_domains{domains_table, "Table : Domain\n"};
inline constexpr TableReader load_listvalues{listvalues_table, "Table : Listvalues\n"};
// minvalue and maxvalue are in both sets, since mapped excepts domainname alone. In a comparison,
// traits_of() consults mapped for text only and writes a number as its digits, so mapping a
// numeric column has no effect there.
inline constexpr TableReader load_domainvariables{
    domainvariables_table,
    "Table : Domainvariables\n",
    {.mapped = all_but("domainname"), .zero_if_null = "minvalue maxvalue"}};
inline constexpr TableReader load_domainconnvars{
    domainconnvars_table,
    "Table : Domainconnvars\n",
    {.mapped = all_but("variablename"), .zero_if_null = "minvalue maxvalue"}};
// If hostname is compared, a parsed record that holds null_text adds just the closing zero byte to
// the key, the same as a stored row that was read back empty. Were the column not mapped, the two
// keys would differ and an unchanged row would count as lost.
inline constexpr TableReader load_domainnodes{domainnodes_table, "Table : Domainnodes\n", {.mapped = "hostname"}};
// The exceptions are one string that is split at spaces. Their order does not matter, because each
// name just sets the bit of its own column.
inline constexpr TableReader load_domainnodevars{
    domainnodevars_table,
    "Table : Domainnodevars\n",
    {.mapped = all_but("domainname nodetype variablename"), .zero_if_null = "minvalue maxvalue"}};
inline constexpr TableReader load_domainservice{
    domainservices_table, "Table : Domainservices\n", {.mapped = "sourceaddress"}};
inline constexpr TableReader load_domainconnections{domainconnections_table, "Table : Domainconnections\n"};
inline constexpr TableReader load_domainfixedconn{
    domainfixedconn_table, "Table : Domainfixedconn\n", {.mapped = "authserver", .zero_if_null = "secondaryip"}};
inline constexpr TableReader load_domainintnames{domainintnames_table, "Table : domainintnames\n"};
inline constexpr TableReader load_domainconntypes{
    domainconntypes_table, "Table : Domainconntypes\n", {.mapped = "prefix"}};
inline constexpr TableReader load_domainremotetypes{domainremotetypes_table, "Table : Domainremotetypes\n"};
inline constexpr TableReader load_domaininttypes{
    domaininttypes_table, "Table : Domaininttypes\n", {.mapped = "authenticationtype conntype"}};
inline constexpr TableReader load_domaininstancevars{domaininstancevars_table, "Table : Domaininstvars\n"};
inline constexpr TableReader load_hsrpmember{
    hsrpmember_table, "Table : Hsrpmember\n", {.mapped = "trackinterface", .zero_if_null = "trackpriority"}};
inline constexpr TableReader load_hsrpconnections{
    hsrpconnections_table, "Table : Hsrpconnections\n", {.mapped = "hsrppriority"}};
inline constexpr TableReader load_ipaddresspools{addresspools_table, "Table : Ipaddresspools\n"};
inline constexpr TableReader load_addressassign{
    addressassign_table, "Table : Addressassign\n", {.mapped = all_but("namedendpoint addresspoolname")}};
// minvalue and maxvalue are converted here, while load_domainvariables and others list columns of
// the same names under zero_if_null. The options belong to the table and not to the column name,
// so they cannot be copied from a reader that looks alike.
inline constexpr TableReader load_addressdependency{
    addressdependency_table, "Table : Addressdependency\n", {.converted = "minvalue maxvalue"}};
inline constexpr TableReader load_domainnodeconnbkp{domainnodeconnbkp_table, "Table : Domainnodeconnbkp\n"};
inline constexpr TableReader load_domainnodelogint{domainnodelogint_table, "Table : Domainnodelogint\n"};
inline constexpr TableReader load_servicetypes{servicetypes_table, "Table : Servicetypes\n"};
inline constexpr TableReader load_servicetypenames{servicetypenames_table, "Table : Servicetypenames\n"};
// The mapped columns are listed one by one, unlike in load_domainvariables, so a column added to
// this table stays unmapped until it is named here.
inline constexpr TableReader load_servicetypevars{
    servicetypevars_table,
    "Table : Servicetypevars\n",
    {.mapped = "defaultvalue listname variablevalue uniquec", .zero_if_null = "minvalue maxvalue"}};
inline constexpr TableReader load_networkvars{networkvars_table, "Table : Networkvars\n"};
inline constexpr TableReader load_pooltypes{pooltypes_table, "Table : Pooltypes\n"};
// The text calls the table Compooltypes. It is written by hand and tied to neither the reader's
// name nor the table's, so renaming one leaves the other as it is. The same goes for Apsmember and
// Vcclass below.
inline constexpr TableReader load_pooltypemap{pooltypemap_table, "Table : Compooltypes\n"};
inline constexpr TableReader load_poolsequence{poolsequence_table, "Table : Poolsequence\n"};
inline constexpr TableReader load_connapsmember{connapsdatalist_table, "Table : Apsmember\n"};
inline constexpr TableReader load_domainconnfilters{domconnfilters_table, "Table : Domainconnfilters\n"};
inline constexpr TableReader load_poolclass{poolclass_table, "Table : Poolclass\n"};
inline constexpr TableReader load_vcclass{logconntypes_table, "Table : Vcclass\n"};
inline constexpr TableReader load_vcmembers{
    vcmembers_table, "Table : Vcmemberclass\n", {.mapped = "interface connectionname tunnelsource"}};
inline constexpr TableReader load_vcconnfilters{vcconnfilters_table, "Table : Vcmemberfilters\n"};

// CUSTOMER

inline constexpr TableReader load_custvars{
    custvars_table,
    "Table : Custvars\n",
    {.mapped = all_columns, .converted = "sequence", .zero_if_null = "minvalue maxvalue"}};
// all_columns excepts nothing: its list of names is empty, so ColumnSet skips the loop and inverts
// zero into all ones. In a comparison, null_text then counts as empty in whichever text column of
// this table it stands.
inline constexpr TableReader load_custaddrtypes{
    custconnaddrtypes_table, "Table : Custconnaddrtypes\n", {.mapped = all_columns}};
inline constexpr TableReader load_custconninterfaces{
    custconninterfaces_table, "Table : Custconninterfaces\n", {.mapped = all_columns}};
inline constexpr TableReader load_custnodevars{custnodevars_table, "Table : Custnodevars\n"};
inline constexpr TableReader load_custconnvars{custconnvars_table, "Table : Custconnvars\n"};
// The two lines differ: the first says Custconnhsrpvars, fetch_line says Custhsrpvars. A search
// for one does not find the other.
inline constexpr TableReader load_custhsrpvars{
    custhsrpvars_table, "Table : Custconnhsrpvars\n", {.fetch_line = "Table : Custhsrpvars\n"}};
inline constexpr TableReader load_custconnfilters{custconnfilters_table, "Table : Custconnfilters\n"};
inline constexpr TableReader load_poolclassmap{poolclassmap_table, "Table : Poolclassmapping\n"};

// ROUTING

inline constexpr TableReader load_domainprotocols{
    domainprotocols_table, "Table : Domainprotocols\n", {.mapped = "routerid clusterid usagecondition"}};
inline constexpr TableReader load_domainaddrsummary{
    domainaddrsummary_table, "Table : Domainaddrsummary\n", {.mapped = "tag"}};
// networkmask has a fallback of its own, -1, and is not in zero_if_null as summarmask is in
// load_domainnodeareas. Code that uses this mask has to be ready for the negative value.
inline constexpr TableReader load_domainbgpnetwork{domainbgpnetwork_table,
                                                   "Table : Domainbgpnetwork\n",
                                                   {.mapped = "routemapname", .fallback = {"networkmask", -1}}};
inline constexpr TableReader load_domainnodeareas{domainnodeareas_table,
                                                  "Table : Domainnodeareas\n",
                                                  {.mapped = "summaryaddr stubtype", .zero_if_null = "summarmask"}};
inline constexpr TableReader load_domainconnareas{
    domainconnareas_table, "Table : Domainconnareas\n", {.mapped = "summaryaddr", .zero_if_null = "summarmask"}};
inline constexpr TableReader load_domainredist{
    domainredist_table, "Table : Domainredist\n", {.mapped = "metric metrictype route_map tag weight match"}};
// The column is routemap in this table and route_map in load_domainredist. Each has to be spelled
// as its own table declares it.
inline constexpr TableReader load_ospfdefault{
    domainospfdefault_table, "Table : Domainospfdefault\n", {.mapped = "metric metrictype routemap"}};
inline constexpr TableReader load_domaindistlist{
    domaindistlist_table,
    "Table : Domaindistlist\n",
    {.mapped = "asn context1 context2 context3 redistprotocol redistasn", .zero_if_null = "type"}};
// supressmap is the declared spelling of the column. ColumnSet compares whole names exactly, so
// changing it here alone stops the build.
inline constexpr TableReader load_domainbgpaddragrr{
    domainbgpaddragrr_table, "Table : Domainbgpaddragrr\n", {.mapped = "advertisemap supressmap attributemap"}};
// peername is excepted besides the two columns of all_but_node, so that constant would not do
// here. The four columns in zero_if_null are mapped as well, as they are not among the exceptions.
inline constexpr TableReader load_domainbgppeer{
    domainbgppeer_table,
    "Table : Domainbgppeer\n",
    {.mapped = all_but("domainname nodetype peername"),
     .zero_if_null = "routereflector nexthopself defaultoriginate sendcommunity"}};
inline constexpr TableReader load_domainbgpinfo{
    domainbgpinfo_table,
    "Table : Domainbgpinfo\n",
    {.mapped = all_but_node,
     .zero_if_null = "passwordreqd routereflector nexthopself defaultoriginate sendcommunity sequence"}};
inline constexpr TableReader load_domainbgppeerrule{domainbgppeerrule_table, "Table : Domainbgppeerrule\n"};
inline constexpr TableReader load_domainnodearearanges{domainnodearearanges_table,
                                                       "Table : Domainnodearearanges\n",
                                                       {.mapped = "summaryaddr", .zero_if_null = "summarmask"}};
inline constexpr TableReader load_domainprefixhdr{
    domainprefixhdr_table, "Table : Domainprefixhdr\n", {.mapped = "context1 context2 context3"}};
inline constexpr TableReader load_domainprefixlist{domainprefixlist_table,
                                                   "Table : Domainprefixlist\n",
                                                   {.mapped = "repeatby", .zero_if_null = "length lelen gelen"}};
// sequence is converted and not mapped, whereas the column of that name in load_domainbgpinfo is
// mapped and in zero_if_null.
inline constexpr TableReader load_domainroutemap{
    domainroutemap_table,
    "Table : Domainroutemap\n",
    {.mapped = "context1 context2 context3 repeatby", .converted = "sequence"}};
inline constexpr TableReader load_domainroutemapmatchlist{
    routemapmatchlist_table, "Table : Routemapmatchlist\n", {.converted = "sequence matchsequence"}};
inline constexpr TableReader load_domainroutemapsetlist{
    routemapsetlist_table, "Table : Routemapsetlist\n", {.converted = "sequence setsequence"}};
inline constexpr TableReader load_domainmapclass{
    domainmapclass_table, "Table : Domainmapclass\n", {.mapped = all_but_node}};
inline constexpr TableReader load_domainfilterlist{
    domainfilterlist_table, "Table : Domainfilterlist\n", {.mapped = all_but_node, .zero_if_null = "aclseqinc"}};
// sourcemask comes under all three options: it is converted, it is in zero_if_null, and it is
// mapped because it is not among the exceptions. sourceaddr is excepted and so stays unmapped.
inline constexpr TableReader load_domainstaticroute{
    domainstaticroute_table,
    "Table : Domainstaticroute\n",
    {.mapped = all_but("domainname nodetype sourceaddr"), .converted = "sourcemask", .zero_if_null = "sourcemask"}};
inline constexpr TableReader load_domainoffsetlist{
    domainoffsetlist_table, "Table : Domainoffsetlist\n", {.mapped = "context1 context2 context3 interfacename"}};
inline constexpr TableReader load_domainpassiveint{domainpassiveint_table, "Table : Domainpassiveint\n"};
inline constexpr TableReader load_pimrp{pimrp_table, "Table : Pimrpclass\n", {.mapped = all_but_node}};
// explains_fetch is set from here through load_dvmrpmember, while load_pimrp goes without it. A
// reader added within this run does not inherit the option and has to set it itself.
inline constexpr TableReader load_pimacceptrp{
    pimacceptrp_table,
    "Table : Pimacceptclass\n",
    {.mapped = all_but_node, .zero_if_null = "autorp", .explains_fetch = true}};
inline constexpr TableReader load_pimbsr{
    pimbsr_table, "Table : Pimbsrclass\n", {.mapped = all_but_node, .explains_fetch = true}};
inline constexpr TableReader load_pimregister{
    pimregister_table, "Table : Pimregisterclass\n", {.mapped = all_but_node, .explains_fetch = true}};
inline constexpr TableReader load_pimrate{
    pimrate_table, "Table : Pimmemberrateclass\n", {.mapped = all_but_node, .explains_fetch = true}};
inline constexpr TableReader load_pimmember{
    pimmember_table, "Table : Pimmemberclass\n", {.mapped = all_but_node, .explains_fetch = true}};
inline constexpr TableReader load_autorpfilter{
    autorpfilter_table, "Table : Pimrpfilterclass\n", {.mapped = all_but_node, .explains_fetch = true}};
// The name with its triple p is the one that read_back.cpp uses, so a change has to be made in
// both places.
inline constexpr TableReader load_mapppingagent{
    mappingagent_table, "Table : Pimautorpclass\n", {.mapped = all_but_node, .explains_fetch = true}};
inline constexpr TableReader load_msdpclass{
    msdpclass_table, "Table : Msdpclass\n", {.mapped = all_but_node, .explains_fetch = true}};
// neighbor is left unmapped too, which all_but_node would not do; load_dvmrpmember does the same
// for namedinterface.
inline constexpr TableReader load_msdppeer{
    msdppeer_table,
    "Table : Msdpneighborclass\n",
    {.mapped = all_but("domainname nodetype neighbor"), .zero_if_null = "defaultpeer", .explains_fetch = true}};
inline constexpr TableReader load_igmpmember{
    igmpmember_table, "Table : Igmpintclass\n", {.mapped = all_but_node, .explains_fetch = true}};
inline constexpr TableReader load_igmpgroup{
    igmpgroup_table, "Table : Igmpintaddrclass\n", {.mapped = all_but_node, .explains_fetch = true}};
inline constexpr TableReader load_dvmrpmember{
    dvmrpmember_table,
    "Table : Dvmrpintclass\n",
    {.mapped = all_but("domainname nodetype namedinterface"), .explains_fetch = true}};

// FIREWALL

inline constexpr TableReader load_domainaccesslist{
    domainaccesslist_table,
    "Table : Domainaccesslist\n",
    {.mapped = "owner context1 context2 context3 direction", .zero_if_null = "aclinc"}};
// Other sections have access lists too, so these rows are read back even for a file that begins
// with FIREWALL, and the header of that section does not drop them.
inline constexpr TableReader load_domainacllist{
    domainacllist_table,
    "Table : Domainacllist\n",
    {.mapped = all_but_node, .zero_if_null = "sourceprefix destprefix established log"}};
inline constexpr TableReader load_domainextacl{
    domainextacl_table, "Table : Domainextacl\n", {.mapped = "repeatby", .zero_if_null = "hostdncb mask maskdncb"}};
// With load_domaincustsubq this fills the group that clear_structures() does empty at a FIREWALL
// header.
inline constexpr TableReader load_domainqueues{
    domainqueues_table, "Table : Domainqueues\n", {.mapped = all_but_node}};
inline constexpr TableReader load_domaincustsubq{
    domaincustsubq_table, "Table : Domaincustsubq\n", {.mapped = all_but_node}};

// QOS

inline constexpr TableReader load_markruletable{
    markrule_table, "Table : Qosmarkruleclass\n", {.mapped = all_columns}};
inline constexpr TableReader load_shaperuletable{
    shaperule_table, "Table : Qosshaperuleclass\n", {.mapped = all_columns}};
// The two lines differ in one capital: ServiceEnrollvars here, Serviceenrollvars in fetch_line. A
// search that minds the case finds only one of them.
inline constexpr TableReader load_servenrollvars{
    qosservenrollvar_table,
    "Table : ServiceEnrollvars\n",
    {.mapped = all_columns, .zero_if_null = "minvalue maxvalue", .fetch_line = "Table : Serviceenrollvars\n"}};

}  // namespace vek
