// Multicast routing: PIM, MSDP, IGMP and DVMRP.
#pragma once

#include <string>

#include "model/common.h"
#include "model/record_list.h"

namespace vek {

// One RP item of a ROUTING-PIM block.
struct pimrp_rec {
    Node node;
    // Stays 0 until something sets it, so 0 cannot be told from a sequence that was never given.
    int sequence = 0;
    Contexts contexts;
    // All three are plain text: nothing in this type parses or checks them, and an unset one is an
    // empty string.
    std::string mcastmode, rpaddress, rpacl;
};

// Each column is bound to its member by a pointer, so renaming a member without its column fails
// to compile, while a misspelt column name in quotes does not. Column order comes from this
// argument list and not from the struct, so reordering the members leaves the table unchanged.
// Being inline, the table is one object however many source files include the header.
inline constexpr Table pimrp_table{
    "PIMRPCLASS",
    node_columns<&pimrp_rec::node>(),
    number<&pimrp_rec::sequence>("sequence"),
    context_columns<&pimrp_rec::contexts>(),
    text<&pimrp_rec::mcastmode>("mcastmode", 30),
    text<&pimrp_rec::rpaddress>("rpaddress", 300),
    text<&pimrp_rec::rpacl>("rpacl", 300),
};

// Without extern, each source file that includes this header would define its own list and the
// link would fail. Globals in other source files should not rely on the list during their own
// initialisation, since the language does not fix that order between files.
extern RecordList<pimrp_rec> prpimrp;

// One RPACCEPT item.
struct pimacceptrp_rec {
    Node node;
    int sequence = 0;
    Contexts contexts;
    std::string acceptrpaddr, acceptrpacl;
    // Held as an int and bound with number; an item that never sets it looks the same as one that
    // sets 0.
    int autorp = 0;
};

inline constexpr Table pimacceptrp_table{
    "PIMACCEPTCLASS",
    node_columns<&pimacceptrp_rec::node>(),
    number<&pimacceptrp_rec::sequence>("sequence"),
    context_columns<&pimacceptrp_rec::contexts>(),
    text<&pimacceptrp_rec::acceptrpaddr>("acceptrpaddr", 300),
    text<&pimacceptrp_rec::acceptrpacl>("acceptrpacl", 300),
    number<&pimacceptrp_rec::autorp>("autorp"),
};

extern RecordList<pimacceptrp_rec> prpimacceptrp;

// One BSR item.
struct pimbsr_rec {
    Node node;
    int sequence = 0;
    Contexts contexts;
    // All three are text, bsrcandmasklen and priority included, so an unset one is empty and not
    // 0, and code that needs a number has to convert it first.
    std::string bsrcandint, bsrcandmasklen, priority;
};

inline constexpr Table pimbsr_table{
    "PIMBSRCLASS",
    node_columns<&pimbsr_rec::node>(),
    number<&pimbsr_rec::sequence>("sequence"),
    context_columns<&pimbsr_rec::contexts>(),
    text<&pimbsr_rec::bsrcandint>("bsrcandint", 300),
    text<&pimbsr_rec::bsrcandmasklen>("bsrcandmasklen", 300),
    text<&pimbsr_rec::priority>("priority", 300),
};

extern RecordList<pimbsr_rec> prpimbsr;

// One REGISTER item.
struct pimregister_rec {
    // There is no sequence and no Contexts here, so two records for the same node differ in
    // nothing but the four texts below.
    Node node;
    std::string registersource, registerrate, acceptregisteracl, acceptregisterrate;
};

// The columns mirror the record by hand. Adding Contexts to the struct alone would compile and
// leave the table without those columns.
inline constexpr Table pimregister_table{
    "PIMREGISTERCLASS",
    node_columns<&pimregister_rec::node>(),
    text<&pimregister_rec::registersource>("registersource", 300),
    text<&pimregister_rec::registerrate>("registerrate", 300),
    text<&pimregister_rec::acceptregisteracl>("acceptregisteracl", 300),
    text<&pimregister_rec::acceptregisterrate>("acceptregisterrate", 300),
};

extern RecordList<pimregister_rec> prpimregister;

// One RATE item.
struct pimrate_rec {
    Node node;
    // This type puts the interface before the sequence. An initialiser by position such as {node,
    // name, 10} fits here, while pimmember_rec wants the sequence second.
    std::string namedinterface;
    int sequence = 0;
    Contexts contexts;
    std::string direction, rate, grouplist, sourcelist;
};

// Rate items and member items have separate tables, this one and PIMMEMBERCLASS. Both carry an
// interface name and a sequence, but nothing in the two types links one row to the other.
inline constexpr Table pimrate_table{
    "PIMMEMBERRATECLASS",
    node_columns<&pimrate_rec::node>(),
    text<&pimrate_rec::namedinterface>("namedinterface", 300),
    number<&pimrate_rec::sequence>("sequence"),
    context_columns<&pimrate_rec::contexts>(),
    text<&pimrate_rec::direction>("direction", 30),
    text<&pimrate_rec::rate>("rate", 300),
    text<&pimrate_rec::grouplist>("grouplist", 300),
    text<&pimrate_rec::sourcelist>("sourcelist", 300),
};

extern RecordList<pimrate_rec> prpimrate;

// One MEMBER item.
struct pimmember_rec {
    Node node;
    int sequence = 0;
    Contexts contexts;
    // inrate is a text of the member itself, separate from the rate of a pimrate_rec; setting one
    // leaves the other untouched.
    std::string namedinterface, mcastmode, neighborfilter, inrate, boundaryacl;
};

inline constexpr Table pimmember_table{
    "PIMMEMBERCLASS",
    node_columns<&pimmember_rec::node>(),
    number<&pimmember_rec::sequence>("sequence"),
    context_columns<&pimmember_rec::contexts>(),
    text<&pimmember_rec::namedinterface>("namedinterface", 300),
    text<&pimmember_rec::mcastmode>("mcastmode", 30),
    text<&pimmember_rec::neighborfilter>("neighborfilter", 300),
    text<&pimmember_rec::inrate>("inrate", 300),
    text<&pimmember_rec::boundaryacl>("boundaryacl", 300),
};

extern RecordList<pimmember_rec> prpimmember;

// One AUTORPFILTER item.
struct autorpfilter_rec {
    Node node;
    int sequence = 0;
    Contexts contexts;
    std::string rpfilter, rpgroupfilter;
};

// The list is called after autorpfilter but the table is PIMRPFILTERCLASS, so a query for these
// records has to use the latter name.
inline constexpr Table autorpfilter_table{
    "PIMRPFILTERCLASS",
    node_columns<&autorpfilter_rec::node>(),
    number<&autorpfilter_rec::sequence>("sequence"),
    context_columns<&autorpfilter_rec::contexts>(),
    text<&autorpfilter_rec::rpfilter>("rpfilter", 300),
    text<&autorpfilter_rec::rpgroupfilter>("rpgroupfilter", 300),
};

extern RecordList<autorpfilter_rec> prautorpfilter;

// One MAPPINGAGENT item.
struct mappingagent_rec {
    Node node;
    int sequence = 0;
    Contexts contexts;
    std::string discoverint;
};

// PIMAUTORPCLASS takes the mapping agents. The AUTORPFILTER items go to PIMRPFILTERCLASS instead,
// despite the similar name.
inline constexpr Table mappingagent_table{
    "PIMAUTORPCLASS",
    node_columns<&mappingagent_rec::node>(),
    number<&mappingagent_rec::sequence>("sequence"),
    context_columns<&mappingagent_rec::contexts>(),
    text<&mappingagent_rec::discoverint>("discoverint", 300),
};

extern RecordList<mappingagent_rec> prmappingagent;

// One ROUTING-MSDP block.
struct msdpclass_rec {
    Node node;
    // The block does not hold its peers. They are separate msdppeer_rec records, and the Node is
    // the one member that both types have in common.
    std::string redistacl, redistasnpathacl, redistroutemap, originatorid, borderasaddr;
};

inline constexpr Table msdpclass_table{
    "MSDPCLASS",
    node_columns<&msdpclass_rec::node>(),
    text<&msdpclass_rec::redistacl>("redistacl", 300),
    text<&msdpclass_rec::redistasnpathacl>("redistasnpathacl", 300),
    text<&msdpclass_rec::redistroutemap>("redistroutemap", 300),
    text<&msdpclass_rec::originatorid>("originatorid", 300),
    text<&msdpclass_rec::borderasaddr>("borderasaddr", 300),
};

extern RecordList<msdpclass_rec> prmsdpclass;

// One PEER item of a ROUTING-MSDP block.
struct msdppeer_rec {
    Node node;
    int sequence = 0;
    // Stands before the contexts, unlike in the PIM records, so an initialiser by position needs
    // the neighbor third.
    std::string neighbor;
    Contexts contexts;
    std::string connectsource, remoteas, description, safilterinacl, safilteroutacl, safilterinmap;
    std::string safilteroutmap;
    // The type does not tie this number to defprefixlist, so a record can hold either one without
    // the other.
    int defaultpeer = 0;
    std::string defprefixlist, meshgroup;
};

// The four safilter columns differ only in in or out and acl or map. All four members are strings,
// so the compiler would accept a swapped pair; check each member against the quoted name beside
// it.
inline constexpr Table msdppeer_table{
    "MSDPNEIGHBORCLASS",
    node_columns<&msdppeer_rec::node>(),
    number<&msdppeer_rec::sequence>("sequence"),
    text<&msdppeer_rec::neighbor>("neighbor", 300),
    context_columns<&msdppeer_rec::contexts>(),
    text<&msdppeer_rec::connectsource>("connectsource", 300),
    text<&msdppeer_rec::remoteas>("remoteas", 300),
    text<&msdppeer_rec::description>("description", 300),
    text<&msdppeer_rec::safilterinacl>("safilterinacl", 300),
    text<&msdppeer_rec::safilteroutacl>("safilteroutacl", 300),
    text<&msdppeer_rec::safilterinmap>("safilterinmap", 300),
    text<&msdppeer_rec::safilteroutmap>("safilteroutmap", 300),
    number<&msdppeer_rec::defaultpeer>("defaultpeer"),
    text<&msdppeer_rec::defprefixlist>("defprefixlist", 300),
    text<&msdppeer_rec::meshgroup>("meshgroup", 300),
};

extern RecordList<msdppeer_rec> prmsdppeer;

// One MEMBER item of a ROUTING-IGMP block.
struct igmpmember_rec {
    Node node;
    int sequence = 0;
    Contexts contexts;
    std::string namedinterface, accessgroup;
};

// Takes the MEMBER items, while the GROUP items go to IGMPINTADDRCLASS. Each record names its
// interface for itself, so neither needs the other to be read.
inline constexpr Table igmpmember_table{
    "IGMPINTCLASS",
    node_columns<&igmpmember_rec::node>(),
    number<&igmpmember_rec::sequence>("sequence"),
    context_columns<&igmpmember_rec::contexts>(),
    text<&igmpmember_rec::namedinterface>("namedinterface", 300),
    text<&igmpmember_rec::accessgroup>("accessgroup", 300),
};

extern RecordList<igmpmember_rec> prigmpmember;

// One GROUP item of a ROUTING-IGMP block.
struct igmpgroup_rec {
    Node node;
    Contexts contexts;
    std::string namedinterface;
    // Follows the contexts and the interface here, while igmpmember_rec has it right after the
    // node. The table keeps the same order as the struct.
    int sequence = 0;
    std::string addrtype, groupaddress;
};

inline constexpr Table igmpgroup_table{
    "IGMPINTADDRCLASS",
    node_columns<&igmpgroup_rec::node>(),
    context_columns<&igmpgroup_rec::contexts>(),
    text<&igmpgroup_rec::namedinterface>("namedinterface", 300),
    number<&igmpgroup_rec::sequence>("sequence"),
    text<&igmpgroup_rec::addrtype>("addrtype", 300),
    text<&igmpgroup_rec::groupaddress>("groupaddress", 300),
};

extern RecordList<igmpgroup_rec> prigmpgroup;

// One MEMBER item of a ROUTING-DVMRP block.
struct dvmrpmember_rec {
    Node node;
    int sequence = 0;
    Contexts contexts;
    // Metrics, offsets and the mask are text too, so an unset metric is empty and distinct from
    // one given as 0.
    std::string namedinterface, metric, metricacl, acceptfilter, neighborfilter, summaryaddr, summarymask;
    std::string summarymetric, inoffset, outoffset;
};

// The summary values are columns on the member's own row, so one record has room for one set of
// them; a second set needs another record.
inline constexpr Table dvmrpmember_table{
    "DVMRPINTCLASS",
    node_columns<&dvmrpmember_rec::node>(),
    number<&dvmrpmember_rec::sequence>("sequence"),
    context_columns<&dvmrpmember_rec::contexts>(),
    text<&dvmrpmember_rec::namedinterface>("namedinterface", 300),
    text<&dvmrpmember_rec::metric>("metric", 300),
    text<&dvmrpmember_rec::metricacl>("metricacl", 300),
    text<&dvmrpmember_rec::acceptfilter>("acceptfilter", 300),
    text<&dvmrpmember_rec::neighborfilter>("neighborfilter", 300),
    text<&dvmrpmember_rec::summaryaddr>("summaryaddr", 300),
    text<&dvmrpmember_rec::summarymask>("summarymask", 300),
    text<&dvmrpmember_rec::summarymetric>("summarymetric", 300),
    text<&dvmrpmember_rec::inoffset>("inoffset", 300),
    text<&dvmrpmember_rec::outoffset>("outoffset", 300),
};

extern RecordList<dvmrpmember_rec> prdvmrpmember;

}  // namespace vek
