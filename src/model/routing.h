// Unicast routing: static routes and the OSPF, EIGRP, IGRP, RIP and BGP instances of node types.
#pragma once

#include <string>
#include <string_view>

#include "model/common.h"
#include "model/record_list.h"

namespace vek {

// One route of a ROUTING-STATIC block.
struct domainstaticroute_rec {
    Node node;
    std::string protocol;
    // The int fields start at 0, and a column has no way to say "absent", so a number that is
    // never assigned reaches the table as 0, just like a 0 that was given.
    int addrno = 0;
    Contexts contexts;
    std::string sourceaddr;
    int sourcemask = 0;
    std::string destination, weight;
};

// The row type is deduced from the first argument, and the later columns must belong to the same
// record type or the declaration does not compile. Text widths count bytes: a protocol of 30 bytes
// passes the width check and one of 31 is reported. Number columns are skipped by that check.
inline constexpr Table domainstaticroute_table{
    "DOMAINSTATICROUTE",
    node_columns<&domainstaticroute_rec::node>(),
    text<&domainstaticroute_rec::protocol>("protocol", 30),
    number<&domainstaticroute_rec::addrno>("addrno"),
    context_columns<&domainstaticroute_rec::contexts>(),
    text<&domainstaticroute_rec::sourceaddr>("sourceaddr", 300),
    number<&domainstaticroute_rec::sourcemask>("sourcemask"),
    text<&domainstaticroute_rec::destination>("destination", 300),
    text<&domainstaticroute_rec::weight>("weight", 30),
};

// Only declared here, because constructing a list registers it and there must be one per table.
// The list keeps a reference to its table, which therefore has to outlive it; an inline constexpr
// table has static storage and is constant-initialised, so it is ready before any list is
// constructed.
extern RecordList<domainstaticroute_rec> prdomainstaticroute;

// One routing protocol instance of a node type.
struct domainprotocols_rec {
    Node node;
    std::string protocol, asn, mandatory, routerid, clusterid, usagecondition;
};

// The width check walks the columns in this order and stops at the first text that does not fit:
// if asn and routerid are both too long, asn is the one reported.
inline constexpr Table domainprotocols_table{
    "DOMAINPROTOCOLS",
    node_columns<&domainprotocols_rec::node>(),
    text<&domainprotocols_rec::protocol>("protocol", 30),
    text<&domainprotocols_rec::asn>("asn", 300),
    text<&domainprotocols_rec::mandatory>("mandatory", 30),
    text<&domainprotocols_rec::routerid>("routerid", 300),
    text<&domainprotocols_rec::clusterid>("clusterid", 300),
    text<&domainprotocols_rec::usagecondition>("usagecondition", 300),
};

extern RecordList<domainprotocols_rec> prdomainprotocols;

// One passive interface of an OSPF, EIGRP, IGRP or RIP instance.
struct domainpassiveint_rec {
    Node node;
    // protocol and asn are repeated here as plain values. Nothing ties them to a
    // domainprotocols_rec, so changing the asn there leaves this copy as it was.
    std::string protocol, asn, interfacename;
};

// Reading a text column yields a view into the record's own string, not a copy, so the value is
// good only while that string stays alive and unchanged.
inline constexpr Table domainpassiveint_table{
    "DOMAINPASSIVEINT",
    node_columns<&domainpassiveint_rec::node>(),
    text<&domainpassiveint_rec::protocol>("protocol", 30),
    text<&domainpassiveint_rec::asn>("asn", 300),
    text<&domainpassiveint_rec::interfacename>("interfacename", 300),
};

extern RecordList<domainpassiveint_rec> prdomainpassiveint;

// One SUMMARY of an OSPF instance.
struct domainaddrsummary_rec {
    Node node;
    std::string protocol, asn, summary;
    int prefix = 0;
    std::string tag;
};

// Here asn is declared as stored with a blank after it. Its limit is 300 bytes, or 301 if the last
// byte is a blank: 300 characters and a blank fit, while 301 characters without one are overlong.
inline constexpr Table domainaddrsummary_table{
    "DOMAINADDRSUMMARY",
    node_columns<&domainaddrsummary_rec::node>(),
    text<&domainaddrsummary_rec::protocol>("protocol", 30),
    text<&domainaddrsummary_rec::asn>("asn", 300).ending_in_blank(),
    text<&domainaddrsummary_rec::summary>("summary", 300),
    number<&domainaddrsummary_rec::prefix>("prefix"),
    text<&domainaddrsummary_rec::tag>("tag", 300),
};

extern RecordList<domainaddrsummary_rec> prdomainaddrsummary;

// One NETWORK of a ROUTING-BGP block.
struct domainbgpnetwork_rec {
    Node node;
    std::string protocol, asn;
    int networkno = 0;
    std::string networkaddr;
    int networkmask = 0;
    std::string routemapname;
};

// The address is a text and the mask a number, so they travel as different alternatives of Value.
// Setting networkmask from a text value would throw std::bad_variant_access.
inline constexpr Table domainbgpnetwork_table{
    "DOMAINBGPNETWORK",
    node_columns<&domainbgpnetwork_rec::node>(),
    text<&domainbgpnetwork_rec::protocol>("protocol", 30),
    text<&domainbgpnetwork_rec::asn>("asn", 300),
    number<&domainbgpnetwork_rec::networkno>("networkno"),
    text<&domainbgpnetwork_rec::networkaddr>("networkaddr", 300),
    number<&domainbgpnetwork_rec::networkmask>("networkmask"),
    text<&domainbgpnetwork_rec::routemapname>("routemapname", 300),
};

extern RecordList<domainbgpnetwork_rec> prdomainbgpnetwork;

// One REDISTRIBUTION of a routing instance.
struct domainredist_rec {
    Node node;
    // Since these are strings, an empty metric and a metric of "0" stay distinct; an int field
    // would hold 0 for both.
    std::string protocol, asn, redistprotocol, redistasn, metric, metrictype, route_map, tag, weight, match;
};

// redistprotocol may take 30 bytes here but 300 in domaindistlist_table, so a value of 40 bytes
// passes there and is reported here.
inline constexpr Table domainredist_table{
    "DOMAINREDIST",
    node_columns<&domainredist_rec::node>(),
    text<&domainredist_rec::protocol>("protocol", 30),
    text<&domainredist_rec::asn>("asn", 300),
    text<&domainredist_rec::redistprotocol>("redistprotocol", 30),
    text<&domainredist_rec::redistasn>("redistasn", 300),
    text<&domainredist_rec::metric>("metric", 300),
    text<&domainredist_rec::metrictype>("metrictype", 300),
    text<&domainredist_rec::route_map>("route_map", 300),
    text<&domainredist_rec::tag>("tag", 300),
    text<&domainredist_rec::weight>("weight", 300),
    text<&domainredist_rec::match>("match", 300),
};

extern RecordList<domainredist_rec> prdomainredist;

// One DEFAULT of an OSPF instance.
struct domainospfdefault_rec {
    Node node;
    std::string protocol, asn, metric, metrictype, routemap;
};

// The column's name is the string, not the member: renaming a member leaves the stored table
// alone, while changing a string changes the schema. The route map is routemap here and route_map
// in domainredist_table.
inline constexpr Table domainospfdefault_table{
    "DOMAINOSPFDEFAULT",
    node_columns<&domainospfdefault_rec::node>(),
    text<&domainospfdefault_rec::protocol>("protocol", 30),
    text<&domainospfdefault_rec::asn>("asn", 300),
    text<&domainospfdefault_rec::metric>("metric", 300),
    text<&domainospfdefault_rec::metrictype>("metrictype", 300),
    text<&domainospfdefault_rec::routemap>("routemap", 300),
};

extern RecordList<domainospfdefault_rec> prdomainospfdefault;

// An OSPF area, or the single area of an EIGRP, IGRP or RIP instance.
struct domainnodeareas_rec {
    Node node;
    // Where domainprotocols_rec has one protocol field, the area records have two, routingprotocol
    // and routedprotocol, each with its own limit of 30 bytes.
    std::string routingprotocol, routedprotocol, asn, areaid;
    int sequenceno = 0;
    std::string summaryaddr;
    int summarmask = 0;
    std::string stubtype;
};

// The string "summarmask" is the column's name in the schema, in this table and the next two;
// another spelling would be another column.
inline constexpr Table domainnodeareas_table{
    "DOMAINNODEAREAS",
    node_columns<&domainnodeareas_rec::node>(),
    text<&domainnodeareas_rec::routingprotocol>("routingprotocol", 30),
    text<&domainnodeareas_rec::routedprotocol>("routedprotocol", 30),
    text<&domainnodeareas_rec::asn>("asn", 300),
    text<&domainnodeareas_rec::areaid>("areaid", 300),
    number<&domainnodeareas_rec::sequenceno>("sequenceno"),
    text<&domainnodeareas_rec::summaryaddr>("summaryaddr", 300),
    number<&domainnodeareas_rec::summarmask>("summarmask"),
    text<&domainnodeareas_rec::stubtype>("stubtype", 30),
};

extern RecordList<domainnodeareas_rec> prdomainnodeareas;

// One range of an OSPF area.
struct domainnodearearanges_rec {
    Node node;
    std::string routingprotocol, routedprotocol, asn, areaid;
    // A range repeats its area's fields as values and adds subsequenceno. A change to the areaid
    // or sequenceno of an area does not reach its ranges by itself.
    int sequenceno = 0, subsequenceno = 0;
    std::string summaryaddr;
    int summarmask = 0;
};

inline constexpr Table domainnodearearanges_table{
    "DOMAINNODEAREARANGES",
    node_columns<&domainnodearearanges_rec::node>(),
    text<&domainnodearearanges_rec::routingprotocol>("routingprotocol", 30),
    text<&domainnodearearanges_rec::routedprotocol>("routedprotocol", 30),
    text<&domainnodearearanges_rec::asn>("asn", 300),
    text<&domainnodearearanges_rec::areaid>("areaid", 300),
    number<&domainnodearearanges_rec::sequenceno>("sequenceno"),
    number<&domainnodearearanges_rec::subsequenceno>("subsequenceno"),
    text<&domainnodearearanges_rec::summaryaddr>("summaryaddr", 300),
    number<&domainnodearearanges_rec::summarmask>("summarmask"),
};

extern RecordList<domainnodearearanges_rec> prdomainnodearearanges;

// An interface that takes part in a routing area.
struct domainconnareas_rec {
    Node node;
    std::string routingprotocol, routedprotocol, asn;
    // The record has no areaid. sequenceno, summaryaddr and summarmask are the area fields that it
    // shares with domainnodeareas_rec.
    int sequenceno = 0;
    std::string namedinterface, summaryaddr;
    int summarmask = 0, authenticated = 0;
};

// A number column needs a field that converts to int without narrowing. Making authenticated a
// wider integer would not compile, because the getter brace-initialises an int from it.
inline constexpr Table domainconnareas_table{
    "DOMAINCONNAREAS",
    node_columns<&domainconnareas_rec::node>(),
    text<&domainconnareas_rec::routingprotocol>("routingprotocol", 30),
    text<&domainconnareas_rec::routedprotocol>("routedprotocol", 30),
    text<&domainconnareas_rec::asn>("asn", 300),
    number<&domainconnareas_rec::sequenceno>("sequenceno"),
    text<&domainconnareas_rec::namedinterface>("namedinterface", 300),
    text<&domainconnareas_rec::summaryaddr>("summaryaddr", 300),
    number<&domainconnareas_rec::summarmask>("summarmask"),
    number<&domainconnareas_rec::authenticated>("authenticated"),
};

extern RecordList<domainconnareas_rec> prdomainconnareas;

// One DISTRIBUTE item of a routing instance.
struct domaindistlist_rec {
    Node node;
    std::string protocol;
    int sequence = 0;
    std::string asn;
    Contexts contexts;
    int listtype = 0;
    std::string acl, direction;
    // Separate from listtype, with a column of its own. Both are ints of the same record, so the
    // compiler does not notice if they are swapped.
    int type = 0;
    std::string interfacename, redistprotocol, redistasn;
};

// Single columns and groups such as context_columns are copied into one flat array, sized at
// compile time as the sum of their sizes. A column added to a shared group therefore appears in
// every table that uses the group.
inline constexpr Table domaindistlist_table{
    "DOMAINDISTLIST",
    node_columns<&domaindistlist_rec::node>(),
    text<&domaindistlist_rec::protocol>("protocol", 30),
    number<&domaindistlist_rec::sequence>("sequence"),
    text<&domaindistlist_rec::asn>("asn", 300),
    context_columns<&domaindistlist_rec::contexts>(),
    number<&domaindistlist_rec::listtype>("listtype"),
    text<&domaindistlist_rec::acl>("acl", 300),
    text<&domaindistlist_rec::direction>("direction", 30),
    number<&domaindistlist_rec::type>("type"),
    text<&domaindistlist_rec::interfacename>("interfacename", 300),
    text<&domaindistlist_rec::redistprotocol>("redistprotocol", 300),
    text<&domaindistlist_rec::redistasn>("redistasn", 300),
};

extern RecordList<domaindistlist_rec> prdomaindistlist;

// One AGGREGATE of a ROUTING-BGP block.
struct domainbgpaddragrr_rec {
    Node node;
    // Unlike domainbgpnetwork_rec, this record has no protocol or asn, so outside the node no
    // field names the routing instance.
    int networkno = 0;
    std::string networkaddr;
    int networkprefix = 0, asset = 0, summaryonly = 0;
    std::string advertisemap, supressmap, attributemap;
};

// networkaddr follows the same blank rule as asn in domainaddrsummary_table. An address of 301
// bytes that ends in a blank fits here, but is overlong in domainbgpnetwork_table, where the
// column lacks that rule.
inline constexpr Table domainbgpaddragrr_table{
    "DOMAINBGPADDRAGRR",
    node_columns<&domainbgpaddragrr_rec::node>(),
    number<&domainbgpaddragrr_rec::networkno>("networkno"),
    text<&domainbgpaddragrr_rec::networkaddr>("networkaddr", 300).ending_in_blank(),
    number<&domainbgpaddragrr_rec::networkprefix>("networkprefix"),
    number<&domainbgpaddragrr_rec::asset>("asset"),
    number<&domainbgpaddragrr_rec::summaryonly>("summaryonly"),
    text<&domainbgpaddragrr_rec::advertisemap>("advertisemap", 300),
    text<&domainbgpaddragrr_rec::supressmap>("supressmap", 300),
    text<&domainbgpaddragrr_rec::attributemap>("attributemap", 300),
};

extern RecordList<domainbgpaddragrr_rec> prdomainbgpaddragrr;

// What a BGP peer group and a neighbour can both set.
struct BgpSettings {
    // Peers and neighbours each hold their own settings by value, and nothing here merges the two.
    // A field added to this struct is stored only once bgp_columns has a column for it, and then
    // both tables gain that column.
    std::string updatesource, remoteas;
    int passwordreqd = 0;
    std::string routemapin, routemapout, filterlistin, filterlistout, distlistin, distlistout, prefixlistin;
    std::string prefixlistout;
    int routereflector = 0, nexthopself = 0;
    std::string weight, ebgpmultihop;
    int defaultoriginate = 0;
    std::string defaultoriginate_rm;
    int sendcommunity = 0;
};

// The two tables spell one column differently.
template <auto... Path>
constexpr auto bgp_columns(std::string_view multihop) {
    // Path is the chain of member pointers from the row to its BgpSettings. With
    // &domainbgppeer_rec::settings, the weight column reads row.settings.weight, and the row type
    // comes from the first pointer, so one list of 18 columns serves two record types. multihop is
    // kept as a view, so its characters must outlive the table, as a string literal does.
    return group(text<Path..., &BgpSettings::updatesource>("updatesource", 300),
                 text<Path..., &BgpSettings::remoteas>("remoteas", 30),
                 number<Path..., &BgpSettings::passwordreqd>("passwordreqd"),
                 text<Path..., &BgpSettings::routemapin>("routemapin", 300),
                 text<Path..., &BgpSettings::routemapout>("routemapout", 300),
                 text<Path..., &BgpSettings::filterlistin>("filterlistin", 300),
                 text<Path..., &BgpSettings::filterlistout>("filterlistout", 300),
                 text<Path..., &BgpSettings::distlistin>("distlistin", 300),
                 text<Path..., &BgpSettings::distlistout>("distlistout", 300),
                 text<Path..., &BgpSettings::prefixlistin>("prefixlistin", 300),
                 text<Path..., &BgpSettings::prefixlistout>("prefixlistout", 300),
                 number<Path..., &BgpSettings::routereflector>("routereflector"),
                 number<Path..., &BgpSettings::nexthopself>("nexthopself"),
                 text<Path..., &BgpSettings::weight>("weight", 300),
                 text<Path..., &BgpSettings::ebgpmultihop>(multihop, 300),
                 number<Path..., &BgpSettings::defaultoriginate>("defaultoriginate"),
                 text<Path..., &BgpSettings::defaultoriginate_rm>("defaultoriginate_rm", 300),
                 number<Path..., &BgpSettings::sendcommunity>("sendcommunity"));
}

// One PEER of a ROUTING-BGP block.
struct domainbgppeer_rec {
    Node node;
    std::string peername;
    BgpSettings settings;
};

// The argument names the ebgpmultihop field's column, which is ebgp_multihop here and ebgpmultihop
// in domainbgpinfo_table. Swapping the two spellings would still compile, but would change both
// schemas.
inline constexpr Table domainbgppeer_table{
    "DOMAINBGPPEER",
    node_columns<&domainbgppeer_rec::node>(),
    text<&domainbgppeer_rec::peername>("peername", 300),
    bgp_columns<&domainbgppeer_rec::settings>("ebgp_multihop"),
};

extern RecordList<domainbgppeer_rec> prdomainbgppeer;

// One NEIGHBOR of a ROUTING-BGP block.
struct domainbgpinfo_rec {
    Node node;
    int sequence = 0;
    std::string neighbor;
    Contexts contexts;
    BgpSettings settings;
    // Plain text rather than a link to a domainbgppeer_rec: nothing here checks that a peer of
    // this name exists.
    std::string peername;
};

// The settings come before peername, so in a record with a remoteas of 31 bytes and a peername of
// 301, the remoteas is reported.
inline constexpr Table domainbgpinfo_table{
    "DOMAINBGPINFO",
    node_columns<&domainbgpinfo_rec::node>(),
    number<&domainbgpinfo_rec::sequence>("sequence"),
    text<&domainbgpinfo_rec::neighbor>("neighbor", 300),
    context_columns<&domainbgpinfo_rec::contexts>(),
    bgp_columns<&domainbgpinfo_rec::settings>("ebgpmultihop"),
    text<&domainbgpinfo_rec::peername>("peername", 300),
};

extern RecordList<domainbgpinfo_rec> prdomainbgpinfo;

// One PEER-MEMBER assignment of a ROUTING-BGP block.
struct domainbgppeerrule_rec {
    Node node;
    std::string peername, variablename, variablevalue;
};

// variablevalue has the same limit of 300 bytes whatever variablename holds; this table puts no
// other condition on the value.
inline constexpr Table domainbgppeerrule_table{
    "DOMAINBGPPEERRULE",
    node_columns<&domainbgppeerrule_rec::node>(),
    text<&domainbgppeerrule_rec::peername>("peername", 300),
    text<&domainbgppeerrule_rec::variablename>("variablename", 300),
    text<&domainbgppeerrule_rec::variablevalue>("variablevalue", 300),
};

extern RecordList<domainbgppeerrule_rec> prdomainbgppeerrule;

// One OFFSET item of a ROUTING-RIP block.
struct domainoffsetlist_rec {
    Node node;
    std::string protocol;
    int sequence = 0;
    Contexts contexts;
    // offset is text, so it is stored in the form it was given, within the 30 bytes that its
    // column allows.
    std::string acl, direction, offset, interfacename;
};

// The row type is the record type itself, as in the other tables of this header, so for_each_row
// visits each record once and no rows_of overload is needed.
inline constexpr Table domainoffsetlist_table{
    "DOMAINOFFSETLIST",
    node_columns<&domainoffsetlist_rec::node>(),
    text<&domainoffsetlist_rec::protocol>("protocol", 30),
    number<&domainoffsetlist_rec::sequence>("sequence"),
    context_columns<&domainoffsetlist_rec::contexts>(),
    text<&domainoffsetlist_rec::acl>("acl", 300),
    text<&domainoffsetlist_rec::direction>("direction", 30),
    text<&domainoffsetlist_rec::offset>("offset", 30),
    text<&domainoffsetlist_rec::interfacename>("interfacename", 300),
};

// Also defined last in routing.cpp, so its overlong texts are reported after those of the other
// routing lists checked in the same call.
extern RecordList<domainoffsetlist_rec> prdomainoffsetlist;

}  // namespace vek
