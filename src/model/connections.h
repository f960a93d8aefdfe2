// How node types are connected and addressed: connection types, logical interfaces and logical paths.
#pragma once

#include <string>

#include "model/common.h"
#include "model/record_list.h"

namespace vek {

// One entry of a CONNECTIONS block.
struct domainconnections_rec {
    // Each end is a single name rather than a Node, so this record has no node type. The columns
    // are as wide as longest_name.
    std::string domainname1, domainname2, conntype;
    // The maximum comes before the minimum, the other way round than in domainfixedconn_rec and
    // vcmembers_rec. Braces fill by position: a record ending in 5, 1 has maxconn 5 and minconn 1.
    int maxconn = 0, minconn = 0;
};

// Each column ties a member to a column name. Renaming a member without its column fails to
// compile, but nothing checks the quoted name against the member.
inline constexpr Table domainconnections_table{
    "DOMAINCONNECTIONS",
    text<&domainconnections_rec::domainname1>("domainname1", 30),
    text<&domainconnections_rec::domainname2>("domainname2", 30),
    text<&domainconnections_rec::conntype>("conntype", 30),
    number<&domainconnections_rec::maxconn>("maxconn"),
    number<&domainconnections_rec::minconn>("minconn"),
};

// Only a declaration. The object is defined once in connections.cpp, and a new list needs an entry
// in both places.
extern RecordList<domainconnections_rec> prdomainconnections;

// One MEMBER sub-block of a CONNECTIONTYPE block.
struct domainfixedconn_rec {
    // The connection type is given by number alone. domainconntypes_rec is the record that holds
    // both its number and its name.
    int connectionno = 0;
    Node node;
    std::string nattype, authserver;
    // Minimum first here, unlike domainconnections_rec. All three are plain integers, so a swap in
    // a braced list compiles without complaint.
    int minconn = 0, maxconn = 0, secondaryip = 0;
};

// node_columns turns the one Node member into two columns, domainname and nodetype, so seven
// members give eight columns.
inline constexpr Table domainfixedconn_table{
    "DOMAINFIXEDCONN",
    number<&domainfixedconn_rec::connectionno>("connectionno"),
    node_columns<&domainfixedconn_rec::node>(),
    text<&domainfixedconn_rec::nattype>("nattype", 30),
    text<&domainfixedconn_rec::authserver>("authserver", 30),
    number<&domainfixedconn_rec::minconn>("minconn"),
    number<&domainfixedconn_rec::maxconn>("maxconn"),
    number<&domainfixedconn_rec::secondaryip>("secondaryip"),
};

extern RecordList<domainfixedconn_rec> prdomainfixedconn;

// One element of a MEMBER's INTERFACES list.
struct domainintnames_rec {
    // The connection number and the node repeat for each element of the list: a MEMBER with three
    // interfaces takes three records.
    int connectionno = 0;
    Node node;
    int instanceno = 0;
    std::string interfacename;
};

inline constexpr Table domainintnames_table{
    "DOMAININTNAMES",
    number<&domainintnames_rec::connectionno>("connectionno"),
    node_columns<&domainintnames_rec::node>(),
    number<&domainintnames_rec::instanceno>("instanceno"),
    text<&domainintnames_rec::interfacename>("interfacename", 80),
};

extern RecordList<domainintnames_rec> prdomainintnames;

// One VARIABLE of a CONNECTIONTYPE block.
struct domainconnvars_rec {
    int connectionno = 0, sequence = 0;
    // Must keep the name variable, because the variable_name key in common.h reaches the name
    // through Record::variable.
    Variable variable;
};

// variable_columns adds eleven columns to the two numbers, thirteen in all. The 300 is the width
// of variablename only; the other widths are fixed in common.h.
inline constexpr Table domainconnvars_table{
    "DOMAINCONNVARS",
    number<&domainconnvars_rec::connectionno>("connectionno"),
    number<&domainconnvars_rec::sequence>("sequence"),
    variable_columns<&domainconnvars_rec::variable>(300),
};

extern RecordList<domainconnvars_rec> prdomainconnvars;

// A connection type, as it stands when its first IP group closes.
struct domainconntypes_rec {
    int connectionno = 0;
    std::string connectionname, connectionscope, connectiontype;
    int networktypes = 0;
    // The prefix is text here, while domainnodelogint_rec keeps its prefix as an integer.
    std::string addresstype, prefix, valcheck;
    int maxconn = 0;
};

// The text columns are 300 wide except valcheck, which is 30.
inline constexpr Table domainconntypes_table{
    "DOMAINCONNTYPES",
    number<&domainconntypes_rec::connectionno>("connectionno"),
    text<&domainconntypes_rec::connectionname>("connectionname", 300),
    text<&domainconntypes_rec::connectionscope>("connectionscope", 300),
    text<&domainconntypes_rec::connectiontype>("connectiontype", 300),
    number<&domainconntypes_rec::networktypes>("networktypes"),
    text<&domainconntypes_rec::addresstype>("addresstype", 300),
    text<&domainconntypes_rec::prefix>("prefix", 300),
    text<&domainconntypes_rec::valcheck>("valcheck", 30),
    number<&domainconntypes_rec::maxconn>("maxconn"),
};

extern RecordList<domainconntypes_rec> prdomainconntypes;

// One INSTANCEID variable of an IP group of a connection type or logical interface.
struct domaininstancevars_rec {
    // The owner is kept by name, without a number, since it may be a connection type or a logical
    // interface.
    std::string connectionname;
    int sequenceno = 0;
    std::string variablename;
};

// The table name is shorter than the name of the record type, so a search for one does not find
// the other.
inline constexpr Table domaininstancevars_table{
    "DOMAININSTVARS",
    text<&domaininstancevars_rec::connectionname>("connectionname", 300),
    number<&domaininstancevars_rec::sequenceno>("sequenceno"),
    text<&domaininstancevars_rec::variablename>("variablename", 300),
};

extern RecordList<domaininstancevars_rec> prdomaininstancevars;

// One MEMBER of a connection type whose TYPE is "NETWORK-REMOTE".
struct domainremotetypes_rec {
    // Six integers in a row, with dialout before dialin. For example {7, 0, 1, 0, 0, 1} is
    // connection 7 with isdn and dialin set. There is no Node, so the record does not tell which
    // MEMBER it came from.
    int connectionno = 0, peruser = 0, isdn = 0, async = 0, dialout = 0, dialin = 0;
};

inline constexpr Table domainremotetypes_table{
    "DOMAINREMOTETYPES",
    number<&domainremotetypes_rec::connectionno>("connectionno"),
    number<&domainremotetypes_rec::peruser>("peruser"),
    number<&domainremotetypes_rec::isdn>("isdn"),
    number<&domainremotetypes_rec::async>("async"),
    number<&domainremotetypes_rec::dialout>("dialout"),
    number<&domainremotetypes_rec::dialin>("dialin"),
};

extern RecordList<domainremotetypes_rec> prdomainremotetypes;

// One INTERFACETYPES sub-block of a CONNECTIONTYPE block.
struct domaininttypes_rec {
    int connectionno = 0;
    std::string interfacetype, encapsulationtype;
    // Flags kept as integers that start at 0, so a flag that was never set reads the same as one
    // set to 0.
    int isauthenticated = 0, subinterface = 0;
    std::string authenticationtype, conntype;
};

// The text columns are 30 wide here, whereas VCCLASS allows 300 for its encapsulationtype.
inline constexpr Table domaininttypes_table{
    "DOMAININTTYPES",
    number<&domaininttypes_rec::connectionno>("connectionno"),
    text<&domaininttypes_rec::interfacetype>("interfacetype", 30),
    text<&domaininttypes_rec::encapsulationtype>("encapsulationtype", 30),
    number<&domaininttypes_rec::isauthenticated>("isauthenticated"),
    number<&domaininttypes_rec::subinterface>("subinterface"),
    text<&domaininttypes_rec::authenticationtype>("authenticationtype", 30),
    text<&domaininttypes_rec::conntype>("conntype", 30),
};

extern RecordList<domaininttypes_rec> prdomaininttypes;

// One MEMBER of an HSRP sub-block of a CONNECTIONTYPE block.
struct hsrpmember_rec {
    // hsrpconnections_rec carries connectionno, sequenceno and subsequenceno as well, but in other
    // positions, so a braced list for one does not suit the other.
    int connectionno = 0, sequenceno = 0;
    Node node;
    int subsequenceno = 0;
    std::string trackinterface;
    // An integer, whereas the hsrppriority of hsrpconnections_rec is text.
    int trackpriority = 0;
};

inline constexpr Table hsrpmember_table{
    "HSRPMEMBER",
    number<&hsrpmember_rec::connectionno>("connectionno"),
    number<&hsrpmember_rec::sequenceno>("sequenceno"),
    node_columns<&hsrpmember_rec::node>(),
    number<&hsrpmember_rec::subsequenceno>("subsequenceno"),
    text<&hsrpmember_rec::trackinterface>("trackinterface", 300),
    number<&hsrpmember_rec::trackpriority>("trackpriority"),
};

extern RecordList<hsrpmember_rec> prhsrpmember;

// One priority of an HSRP group.
struct hsrpconnections_rec {
    int connectionno = 0, sequenceno = 0;
    std::string addresstype;
    int authenticated = 0, subsequenceno = 0;
    std::string hsrppriority;
};

// hsrppriority is 299 wide, one less than the 300 common in this header.
inline constexpr Table hsrpconnections_table{
    "HSRPCONNECTIONS",
    number<&hsrpconnections_rec::connectionno>("connectionno"),
    number<&hsrpconnections_rec::sequenceno>("sequenceno"),
    text<&hsrpconnections_rec::addresstype>("addresstype", 30),
    number<&hsrpconnections_rec::authenticated>("authenticated"),
    number<&hsrpconnections_rec::subsequenceno>("subsequenceno"),
    text<&hsrpconnections_rec::hsrppriority>("hsrppriority", 299),
};

extern RecordList<hsrpconnections_rec> prhsrpconnections;

// One MEMBERFILTER variable of a CONNECTIONTYPE block.
struct domconnfilters_rec {
    // The same shape as vcconnfilters_rec, but a separate type with its own list, so the compiler
    // keeps the filters of connection types and logical paths apart.
    int connectionno = 0, sequence = 0;
    std::string variablename;
};

inline constexpr Table domconnfilters_table{
    "DOMAINCONNFILTERS",
    number<&domconnfilters_rec::connectionno>("connectionno"),
    number<&domconnfilters_rec::sequence>("sequence"),
    text<&domconnfilters_rec::variablename>("variablename", 300),
};

extern RecordList<domconnfilters_rec> prdomconnfilters;

// An IP group that is given an address: of a logical interface, a connection type or an HSRP group.
struct addressassign_rec {
    // The first four members, namedpointtype to sequence, also open addressdependency_rec in the
    // same order.
    int namedpointtype = 0;
    std::string namedendpoint, addresspoolname;
    int sequence = 0;
    // Nine texts in a row, offset and ipaddress among them. A value put one place off in a braced
    // list still compiles and lands in the wrong column.
    std::string scope, offset, ipaddress, poolname, servicetype, hosttype, nattype, poolowner, poolownervar;
};

inline constexpr Table addressassign_table{
    "ADDRESSASSIGN",
    number<&addressassign_rec::namedpointtype>("namedpointtype"),
    text<&addressassign_rec::namedendpoint>("namedendpoint", 300),
    text<&addressassign_rec::addresspoolname>("addresspoolname", 300),
    number<&addressassign_rec::sequence>("sequence"),
    text<&addressassign_rec::scope>("scope", 300),
    text<&addressassign_rec::offset>("offset", 300),
    text<&addressassign_rec::ipaddress>("ipaddress", 300),
    text<&addressassign_rec::poolname>("poolname", 300),
    text<&addressassign_rec::servicetype>("servicetype", 300),
    text<&addressassign_rec::hosttype>("hosttype", 300),
    text<&addressassign_rec::nattype>("nattype", 300),
    text<&addressassign_rec::poolowner>("poolowner", 300),
    text<&addressassign_rec::poolownervar>("poolownervar", 300),
};

extern RecordList<addressassign_rec> praddressassign;

// A variable of an IP group's address equation.
struct addressdependency_rec {
    // Connection types and logical interfaces have no common number in these records, so the owner
    // is given by a type and a name, as in addressassign_rec.
    int namedpointtype = 0;
    std::string namedendpoint, addresspoolname;
    int sequence = 0;
    std::string variablename;
    // Both start at 0, so bounds that were not given cannot be told from a range of 0 to 0.
    int minvalue = 0, maxvalue = 0;
};

// addresspoolname is 30 wide here and 300 in ADDRESSASSIGN. variablename is 30 wide too, against
// 300 in the filter tables.
inline constexpr Table addressdependency_table{
    "ADDRESSDEPENDENCY",
    number<&addressdependency_rec::namedpointtype>("namedpointtype"),
    text<&addressdependency_rec::namedendpoint>("namedendpoint", 300),
    text<&addressdependency_rec::addresspoolname>("addresspoolname", 30),
    number<&addressdependency_rec::sequence>("sequence"),
    text<&addressdependency_rec::variablename>("variablename", 30),
    number<&addressdependency_rec::minvalue>("minvalue"),
    number<&addressdependency_rec::maxvalue>("maxvalue"),
};

extern RecordList<addressdependency_rec> praddressdependency;

// One MEMBER of a connection type that names a BACKUPINTERFACE.
struct domainnodeconnbkp_rec {
    Node node;
    // Both the connection and its backup are kept by name, so this record has no connectionno.
    std::string scope, connectionname, backupconnname;
};

inline constexpr Table domainnodeconnbkp_table{
    "DOMAINNODECONNBKP",
    node_columns<&domainnodeconnbkp_rec::node>(),
    text<&domainnodeconnbkp_rec::scope>("scope", 30),
    text<&domainnodeconnbkp_rec::connectionname>("connectionname", 300),
    text<&domainnodeconnbkp_rec::backupconnname>("backupconnname", 300),
};

extern RecordList<domainnodeconnbkp_rec> prdomainnodeconnbkp;

// One loopback or tunnel of a LOGICALINTERFACE block.
struct domainnodelogint_rec {
    Node node;
    // intno is text despite its name, so it can hold more than digits.
    std::string devicetype, inttype, intno, addresstype;
    int prefix = 0;
    std::string dependency, valcheck;
};

// The rows start with the node instead of a connection number. intno is 29 wide, one less than the
// other short columns.
inline constexpr Table domainnodelogint_table{
    "DOMAINNODELOGINT",
    node_columns<&domainnodelogint_rec::node>(),
    text<&domainnodelogint_rec::devicetype>("devicetype", 30),
    text<&domainnodelogint_rec::inttype>("inttype", 30),
    text<&domainnodelogint_rec::intno>("intno", 29),
    text<&domainnodelogint_rec::addresstype>("addresstype", 300),
    number<&domainnodelogint_rec::prefix>("prefix"),
    text<&domainnodelogint_rec::dependency>("dependency", 30),
    text<&domainnodelogint_rec::valcheck>("valcheck", 30),
};

extern RecordList<domainnodelogint_rec> prdomainnodelogint;

// One APS sub-block of a CONNECTIONTYPE block.
struct connapsdatalist_rec {
    int connectionno = 0;
    Node node;
    int interfacemode = 0;
};

// The table name has nothing in common with the record type or the list, so look for it by this
// string.
inline constexpr Table connapsdatalist_table{
    "APSMEMBER",
    number<&connapsdatalist_rec::connectionno>("connectionno"),
    node_columns<&connapsdatalist_rec::node>(),
    number<&connapsdatalist_rec::interfacemode>("interfacemode"),
};

extern RecordList<connapsdatalist_rec> prconnapsdatalist;

// One LOGICAL-PATH block.
struct logconntypes_rec {
    int connectionno = 0;
    std::string connectionname, encapsulationtype, connectiontype, pathmode, pathtype, scope;
    // isauthenticated comes after maxconn and is an integer as well, so their order matters in a
    // braced list.
    int maxconn = 0, isauthenticated = 0;
};

// isauthenticated is a number column, yet marked as quoted in the script. It is the only column in
// this header with that mark; the one of the same name in DOMAININTTYPES goes without it.
inline constexpr Table logconntypes_table{
    "VCCLASS",
    number<&logconntypes_rec::connectionno>("connectionno"),
    text<&logconntypes_rec::connectionname>("connectionname", 300),
    text<&logconntypes_rec::encapsulationtype>("encapsulationtype", 300),
    text<&logconntypes_rec::connectiontype>("connectiontype", 30),
    text<&logconntypes_rec::pathmode>("pathmode", 300),
    text<&logconntypes_rec::pathtype>("pathtype", 30),
    text<&logconntypes_rec::scope>("scope", 30),
    number<&logconntypes_rec::maxconn>("maxconn"),
    number<&logconntypes_rec::isauthenticated>("isauthenticated").quoted_in_script(),
};

extern RecordList<logconntypes_rec> prlogconntypes;

// One MEMBERFILTER variable of a LOGICAL-PATH block.
struct vcconnfilters_rec {
    // Each variable takes a record of its own, so the connection number repeats and sequence sets
    // the entries apart.
    int connectionno = 0, sequence = 0;
    std::string variablename;
};

inline constexpr Table vcconnfilters_table{
    "VCMEMBERFILTERS",
    number<&vcconnfilters_rec::connectionno>("connectionno"),
    number<&vcconnfilters_rec::sequence>("sequence"),
    text<&vcconnfilters_rec::variablename>("variablename", 300),
};

extern RecordList<vcconnfilters_rec> prvcconnfilters;

// One MEMBER of a LOGICAL-PATH block.
struct vcmembers_rec {
    int connectionno = 0, sequence = 0;
    Node node;
    int minconn = 0, maxconn = 0;
    // interface is an ordinary name in standard C++, but Windows COM headers define it as a macro.
    // Including one of them before this header would change this member.
    std::string membertype, interface, connectionname, tunnelsource;
};

// Nine members give ten columns, because node takes two. The order follows the record, so a new
// member is easiest to check when added at the same place in both.
inline constexpr Table vcmembers_table{
    "VCMEMBERCLASS",
    number<&vcmembers_rec::connectionno>("connectionno"),
    number<&vcmembers_rec::sequence>("sequence"),
    node_columns<&vcmembers_rec::node>(),
    number<&vcmembers_rec::minconn>("minconn"),
    number<&vcmembers_rec::maxconn>("maxconn"),
    text<&vcmembers_rec::membertype>("membertype", 300),
    text<&vcmembers_rec::interface>("interface", 300),
    text<&vcmembers_rec::connectionname>("connectionname", 300),
    text<&vcmembers_rec::tunnelsource>("tunnelsource", 300),
};

extern RecordList<vcmembers_rec> prvcmembers;

}  // namespace vek
