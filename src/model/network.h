// The network itself: its lists, variables, services, pools, domains and node types.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/common.h"
#include "model/record_list.h"

namespace vek {

// The NETWORK block. There is at most one.
struct network_rec {
    // Nothing in the type itself stops a second record, so whoever fills the list has to keep to
    // the limit of one.
    std::string networkname, organization, address, city, country, networkzonename, exportedzonename;
    std::string securitygroup;
};

// Each member has its column here. A new member would compile without one and then be missing from
// the table, so add both together.
inline constexpr Table network_table{
    "NETWORKS",
    text<&network_rec::networkname>("networkname", 30),
    text<&network_rec::organization>("organization", 300),
    text<&network_rec::address>("address", 300),
    text<&network_rec::city>("city", 300),
    text<&network_rec::country>("country", 300),
    text<&network_rec::networkzonename>("networkzonename", 300),
    text<&network_rec::exportedzonename>("exportedzonename", 300),
    text<&network_rec::securitygroup>("securitygroup", 300),
};

extern RecordList<network_rec> prnetwork;

// PROJECT belongs to the database's other users. The loader holds no records of it, and only gives each network
// its first row.
inline constexpr std::array<ColumnLayout, 9> project_columns{{
    {"version", ColumnKind::number},
    {"versionlabel", ColumnKind::text},
    {"versiondesc", ColumnKind::text},
    {"versionstate", ColumnKind::number},
    {"createdby", ColumnKind::text},
    {"createdate", ColumnKind::date},
    {"updatedate", ColumnKind::date},
    {"versionflag", ColumnKind::number},
    {"remarks", ColumnKind::text},
}};

// One element of a LIST of a LISTDEFS block.
struct listvalues_rec {
    // The list has no record of its own: its name is repeated in each element, so a list without
    // elements leaves nothing here. There is no sequence either, so the order of the elements is
    // not part of the data.
    std::string listname, elementvalue;
};

inline constexpr Table listvalues_table{
    "LISTVALUES",
    text<&listvalues_rec::listname>("listname", 30),
    text<&listvalues_rec::elementvalue>("elementvalue", 300),
};

extern RecordList<listvalues_rec> prlistvalues;

// One DOMAIN block.
struct domains_rec {
    // domainvariables_rec refers to its domain by repeating this name as text. Nothing here checks
    // that the two match, so a rename must reach both.
    std::string domainname;
};

inline constexpr Table domains_table{
    "DOMAIN",
    text<&domains_rec::domainname>("domainname", 30),
};

extern RecordList<domains_rec> prdomains;

// One VARIABLE of a DOMAIN block.
struct domainvariables_rec {
    std::string domainname;
    // Distinguishes variables that share a domainname, as the name is the same on each of them.
    int sequence = 0;
    Variable variable;
};

// Any change to variable_columns reaches this table and also DOMAINNODEVARS, SERVICETYPEVARS and
// SERVICEENROLLVARS.
inline constexpr Table domainvariables_table{
    "DOMAINVARIABLES",
    text<&domainvariables_rec::domainname>("domainname", 30),
    number<&domainvariables_rec::sequence>("sequence"),
    variable_columns<&domainvariables_rec::variable>(300),
};

extern RecordList<domainvariables_rec> prdomainvariables;

// A node type: one NODES block.
struct domainnodes_rec {
    Node node;
    // All three start at 0, so a node type that gives no limits looks like one that gives 0. The
    // type does not check minnode against maxnode.
    int nodeidstart = 0, maxnode = 0, minnode = 0;
    std::string hostname, devicetype;
    // Plain ints bound with number, so nothing here limits them to 0 and 1.
    int iscpe = 0, remoteaccess = 0;
    std::string remoteaddrtype;
    int natinside = 0;
    std::string nataddrtype;
    int routedprotocols = 0, controller = 0;
};

// remoteaddrtype and nataddrtype are columns in their own right, so a row can hold an address type
// while remoteaccess or natinside is 0; a reader has to look at both.
inline constexpr Table domainnodes_table{
    "DOMAINNODES",
    node_columns<&domainnodes_rec::node>(),
    number<&domainnodes_rec::nodeidstart>("nodeidstart"),
    number<&domainnodes_rec::maxnode>("maxnode"),
    number<&domainnodes_rec::minnode>("minnode"),
    text<&domainnodes_rec::hostname>("hostname", 300),
    text<&domainnodes_rec::devicetype>("devicetype", 300),
    number<&domainnodes_rec::iscpe>("iscpe"),
    number<&domainnodes_rec::remoteaccess>("remoteaccess"),
    text<&domainnodes_rec::remoteaddrtype>("remoteaddrtype", 300),
    number<&domainnodes_rec::natinside>("natinside"),
    text<&domainnodes_rec::nataddrtype>("nataddrtype", 300),
    number<&domainnodes_rec::routedprotocols>("routedprotocols"),
    number<&domainnodes_rec::controller>("controller"),
};

extern RecordList<domainnodes_rec> prdomainnodes;

// A VARIABLE of a NODES block, unless it only sets a field of the node type.
struct domainnodevars_rec {
    Node node;
    int sequence = 0;
    Variable variable;
};

// variable_columns is given 30 here and in SERVICETYPEVARS, but 300 in DOMAINVARIABLES and
// SERVICEENROLLVARS, so its line cannot simply be copied from one table to another.
inline constexpr Table domainnodevars_table{
    "DOMAINNODEVARS",
    node_columns<&domainnodevars_rec::node>(),
    number<&domainnodevars_rec::sequence>("sequence"),
    variable_columns<&domainnodevars_rec::variable>(30),
};

extern RecordList<domainnodevars_rec> prdomainnodevars;

// One service named in the EXTSERVICES list of a NODES block.
struct domainservices_rec {
    Node node;
    // The service is named by text and not by a link to a record. A node type that names two
    // services needs two records with the same Node.
    std::string servicename, sourceaddress;
};

// There is no sequence column, so the order of the EXTSERVICES list cannot be read back from these
// columns.
inline constexpr Table domainservices_table{
    "DOMAINSERVICES",
    node_columns<&domainservices_rec::node>(),
    text<&domainservices_rec::servicename>("servicename", 30),
    text<&domainservices_rec::sourceaddress>("sourceaddress", 300),
};

extern RecordList<domainservices_rec> prdomainservices;

// One pool entry of an ADDRESSPOOL block.
struct addresspools_rec {
    // A pool with two ranges takes two records with the same addresspoolname. Start and end are
    // text, and nothing here checks that they are in order.
    std::string addresspoolname, protocoltype, startaddress, endaddress;
};

inline constexpr Table addresspools_table{
    "IPADDRESSPOOLS",
    text<&addresspools_rec::addresspoolname>("addresspoolname", 300),
    text<&addresspools_rec::protocoltype>("protocoltype", 29),
    text<&addresspools_rec::startaddress>("startaddress", 30),
    text<&addresspools_rec::endaddress>("endaddress", 30),
};

extern RecordList<addresspools_rec> praddresspools;

// One VARIABLE of a NETWORKVARS block.
struct networkvars_rec {
    int sequence = 0;
    // Three strings of its own in place of the shared Variable, so a change to that type does not
    // reach these records.
    std::string variablename, variabletype, variablevalue;
};

inline constexpr Table networkvars_table{
    "NETWORKVARS",
    number<&networkvars_rec::sequence>("sequence"),
    text<&networkvars_rec::variablename>("variablename", 30),
    text<&networkvars_rec::variabletype>("variabletype", 300),
    text<&networkvars_rec::variablevalue>("variablevalue", 300),
};

extern RecordList<networkvars_rec> prnetworkvars;

// One SERVICE-TYPE block.
struct servicetypenames_rec {
    // The records of host types, variables and pools below repeat this servicetype as text, so it
    // must be spelt the same in all of them to relate them.
    std::string servicetype, servicename;
};

inline constexpr Table servicetypenames_table{
    "SERVICETYPENAMES",
    text<&servicetypenames_rec::servicetype>("servicetype", 30),
    text<&servicetypenames_rec::servicename>("servicename", 30),
};

extern RecordList<servicetypenames_rec> prservicetypenames;

// One element of the HOSTTYPE list of a SERVICE-TYPE block.
struct servicetypes_rec {
    // A block with three host types needs three records that repeat the servicetype. An empty list
    // makes none, which leaves the servicetypenames_rec as the sign that the type exists.
    std::string servicetype, hosttype;
};

inline constexpr Table servicetypes_table{
    "SERVICETYPES",
    text<&servicetypes_rec::servicetype>("servicetype", 30),
    text<&servicetypes_rec::hosttype>("hosttype", 30),
};

extern RecordList<servicetypes_rec> prservicetypes;

// One VARIABLE of a SERVICE-TYPE block.
struct servicetypevars_rec {
    std::string servicetype;
    int sequence = 0;
    Variable variable;
};

inline constexpr Table servicetypevars_table{
    "SERVICETYPEVARS",
    text<&servicetypevars_rec::servicetype>("servicetype", 30),
    number<&servicetypevars_rec::sequence>("sequence"),
    variable_columns<&servicetypevars_rec::variable>(30),
};

extern RecordList<servicetypevars_rec> prservicetypevars;

// One host type of a TYPE entry of a POOL-TYPE block.
struct pooltypes_rec {
    // One record has room for one host type, so an entry that names two needs two records, each
    // with its own copy of poolowner and validation.
    std::string servicetype, hosttype, poolowner, validation;
};

inline constexpr Table pooltypes_table{
    "POOLTYPES",
    text<&pooltypes_rec::servicetype>("servicetype", 30),
    text<&pooltypes_rec::hosttype>("hosttype", 30),
    text<&pooltypes_rec::poolowner>("poolowner", 300),
    text<&pooltypes_rec::validation>("validation", 30),
};

extern RecordList<pooltypes_rec> prpooltypes;

// One POOLTYPEMAP entry of a POOL-TYPE block.
struct pooltypemap_rec {
    // servicetype and hosttype are the members that this type shares with pooltypes_rec, so they
    // are what can relate a mapping to a pool type.
    std::string servicetype, communicationtype, hosttype, addressmode;
};

inline constexpr Table pooltypemap_table{
    "COMPOOLTYPES",
    text<&pooltypemap_rec::servicetype>("servicetype", 30),
    text<&pooltypemap_rec::communicationtype>("communicationtype", 300),
    text<&pooltypemap_rec::hosttype>("hosttype", 30),
    text<&pooltypemap_rec::addressmode>("addressmode", 300),
};

extern RecordList<pooltypemap_rec> prpooltypemap;

// A sub-pool of a pool type.
struct poolsequence_rec {
    // These names also occur in pooltypes_rec, but there hosttype comes before poolowner. All are
    // strings, so an initialiser by position written in the wrong order still compiles.
    std::string servicetype, poolowner, hosttype;
    int sequence = 0;
    std::string variablename;
};

inline constexpr Table poolsequence_table{
    "POOLSEQUENCE",
    text<&poolsequence_rec::servicetype>("servicetype", 30),
    text<&poolsequence_rec::poolowner>("poolowner", 30),
    text<&poolsequence_rec::hosttype>("hosttype", 30),
    number<&poolsequence_rec::sequence>("sequence"),
    text<&poolsequence_rec::variablename>("variablename", 30),
};

extern RecordList<poolsequence_rec> prpoolsequence;

// A CLASS of a POOL-CLASS block: `name` holds its DISPLAYNAME and `value` its NAME.
struct poolclass_rec {
    std::string name, value;
    // Nothing here keeps the default unique: several classes, or none, can have it set.
    int isdefault = 0;
};

// The columns follow the member names, so a query for the block's NAME has to read the column
// value, and one for its DISPLAYNAME the column name.
inline constexpr Table poolclass_table{
    "POOLCLASS",
    text<&poolclass_rec::name>("name", 30),
    text<&poolclass_rec::value>("value", 30),
    number<&poolclass_rec::isdefault>("isdefault"),
};

extern RecordList<poolclass_rec> prpoolclass;

// One variable of a system list. It does not know which list it belongs to; systemlist_row adds
// that when the list is flattened.
struct systemlist_listvariable_rec {
    std::string displayname, elementvalue;
};

// A SYSTEMLIST block.
struct systemlist_rec {
    std::string listname;
    // The vector keeps the variables in order and rows_of follows it, but no column records a
    // position.
    std::vector<systemlist_listvariable_rec> variables;
};

// The shape of one row of SYSTEMLISTVALUES. rows_of fills it by position, so the two members must
// stay in this order.
struct systemlist_row {
    std::string listname;
    systemlist_listvariable_rec variable;
};

// Needed because systemlist_table reads members of systemlist_row and cannot be applied to a
// systemlist_rec directly. The record type of the argument selects the overload.
std::vector<systemlist_row> rows_of(const systemlist_rec& list);

// A path of two pointers steps into the nested struct: the displayname column is read as
// row.variable.displayname.
inline constexpr Table systemlist_table{
    "SYSTEMLISTVALUES",
    text<&systemlist_row::listname>("listname", 300),
    text<&systemlist_row::variable, &systemlist_listvariable_rec::displayname>("displayname", 300),
    text<&systemlist_row::variable, &systemlist_listvariable_rec::elementvalue>("elementvalue", 300),
};

extern RecordList<systemlist_rec> pr_systemlist;

}  // namespace vek
