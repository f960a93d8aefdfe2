// Route maps, access lists, prefix and filter lists, queues and map classes.
#pragma once

#include <string>
#include <string_view>

#include "model/common.h"
#include "model/record_list.h"

namespace vek {

// One TYPE entry of a ROUTEMAP block.
struct domainroutemap_rec {
    // The record is flat: a block with three TYPE entries gives three records, and each repeats
    // the node, contexts, routemap, usage and owner. A change to one of these for the whole route
    // map must be made in all of its records.
    Node node;
    Contexts contexts;
    std::string routemap, usage, owner;
    int sequence = 0;
    std::string type, repeatby;
    int mapseqinc = 0;
};

// All tables in this header start with node_columns, and several call context_columns. A change to
// either helper therefore alters the layout of every table that calls it, not just this one.
inline constexpr Table domainroutemap_table{
    "DOMAINROUTEMAP",
    node_columns<&domainroutemap_rec::node>(),
    context_columns<&domainroutemap_rec::contexts>(),
    text<&domainroutemap_rec::routemap>("routemap", 300),
    text<&domainroutemap_rec::usage>("usage", 300),
    text<&domainroutemap_rec::owner>("owner", 300),
    number<&domainroutemap_rec::sequence>("sequence"),
    text<&domainroutemap_rec::type>("type", 30),
    text<&domainroutemap_rec::repeatby>("repeatby", 300),
    number<&domainroutemap_rec::mapseqinc>("mapseqinc"),
};

// A new list needs three parts that agree on the record type: the table, this kind of declaration
// after it, and the definition in filters.cpp that passes the table to the constructor.
extern RecordList<domainroutemap_rec> prdomainroutemap;

// One MATCH entry of a ROUTEMAP block.
struct routemapmatchlist_rec {
    // Relates to domainroutemap_rec through node, routemap and sequence, the fields that both
    // have. Since nothing is nested, renaming a route map or renumbering one of its sequences has
    // to be carried through the match and set lists as well.
    Node node;
    std::string routemap;
    // matchsequence counts within a sequence. Both are plain ints side by side, so swapping them
    // in a positional initializer would still compile.
    int sequence = 0, matchsequence = 0;
    std::string matchtype, matchvalue;
};

inline constexpr Table routemapmatchlist_table{
    "ROUTEMAPMATCHLIST",
    node_columns<&routemapmatchlist_rec::node>(),
    text<&routemapmatchlist_rec::routemap>("routemap", 300),
    number<&routemapmatchlist_rec::sequence>("sequence"),
    number<&routemapmatchlist_rec::matchsequence>("matchsequence"),
    text<&routemapmatchlist_rec::matchtype>("matchtype", 300),
    text<&routemapmatchlist_rec::matchvalue>("matchvalue", 300),
};

extern RecordList<routemapmatchlist_rec> prroutemapmatchlist;

// One SET entry of a ROUTEMAP block.
struct routemapsetlist_rec {
    // Has the shape of routemapmatchlist_rec, with setsequence in place of matchsequence. The two
    // are numbered in separate lists, so match 1 and set 1 can stand under the same sequence.
    Node node;
    std::string routemap;
    int sequence = 0, setsequence = 0;
    // The value is text whatever the settype, so a number is kept as its digits and compares as a
    // string: "10" sorts before "9".
    std::string settype, setvalue;
};

inline constexpr Table routemapsetlist_table{
    "ROUTEMAPSETLIST",
    node_columns<&routemapsetlist_rec::node>(),
    text<&routemapsetlist_rec::routemap>("routemap", 300),
    number<&routemapsetlist_rec::sequence>("sequence"),
    number<&routemapsetlist_rec::setsequence>("setsequence"),
    text<&routemapsetlist_rec::settype>("settype", 300),
    text<&routemapsetlist_rec::setvalue>("setvalue", 300),
};

extern RecordList<routemapsetlist_rec> prroutemapsetlist;

// An access list. Its entries name it by node type and sequence.
struct domainaccesslist_rec {
    // The entries are spread over domainextacl_rec and domainacllist_rec according to their form.
    // Neither has an aclname, so the name, direction and usage of a list can be read only from
    // this record, and a full walk of its entries has to visit both lists.
    Node node;
    int sequence = 0;
    std::string acltype, nametype, aclname;
    int aclstart = 0, aclinc = 0;
    std::string owner;
    Contexts contexts;
    std::string direction, usage;
};

// A list written inside a QoS policy has a usage of its own until it is stored.
inline Value stored_usage(const domainaccesslist_rec& list) {
    // Only an exact "QOSPOLICY" is changed, to "QOS"; any other usage, even an empty one, passes
    // through. Both arms become a string_view, so the record's text is viewed without a copy. With
    // a plain literal instead, the expression would be a temporary std::string, and a view of it
    // would dangle.
    return list.usage == "QOSPOLICY" ? std::string_view{"QOS"} : list.usage;
}

// The usage column goes through stored_usage, which takes the record as const. The record in
// memory thus keeps QOSPOLICY, and code that looks for such lists before they are stored must
// compare with that value, not with QOS.
inline constexpr Table domainaccesslist_table{
    "DOMAINACCESSLIST",
    node_columns<&domainaccesslist_rec::node>(),
    number<&domainaccesslist_rec::sequence>("sequence"),
    text<&domainaccesslist_rec::acltype>("acltype", 300),
    text<&domainaccesslist_rec::nametype>("nametype", 300),
    text<&domainaccesslist_rec::aclname>("aclname", 300),
    number<&domainaccesslist_rec::aclstart>("aclstart"),
    number<&domainaccesslist_rec::aclinc>("aclinc"),
    text<&domainaccesslist_rec::owner>("owner", 300),
    context_columns<&domainaccesslist_rec::contexts>(),
    text<&domainaccesslist_rec::direction>("direction", 30),
    text<&domainaccesslist_rec::usage>("usage", 300).written_as(stored_usage),
};

extern RecordList<domainaccesslist_rec> prdomainaccesslist;

// An access-list entry in the network form.
struct domainextacl_rec {
    Node node;
    // sequence is the number of the access list and subsequence that of the entry within it.
    // Renumbering a list means changing sequence here, in domainacllist_rec and in
    // domainaccesslist_rec together.
    int sequence = 0, subsequence = 0;
    std::string repeatby, type, protocol, hostnetworkno;
    // These default to 0, so the record cannot tell a mask that was never given from a mask of 0.
    int hostdncb = 0, mask = 0, maskdncb = 0;
};

inline constexpr Table domainextacl_table{
    "DOMAINEXTACL",
    node_columns<&domainextacl_rec::node>(),
    number<&domainextacl_rec::sequence>("sequence"),
    number<&domainextacl_rec::subsequence>("subsequence"),
    text<&domainextacl_rec::repeatby>("repeatby", 300),
    text<&domainextacl_rec::type>("type", 300),
    text<&domainextacl_rec::protocol>("protocol", 300),
    text<&domainextacl_rec::hostnetworkno>("hostnetworkno", 300),
    number<&domainextacl_rec::hostdncb>("hostdncb"),
    number<&domainextacl_rec::mask>("mask"),
    number<&domainextacl_rec::maskdncb>("maskdncb"),
};

extern RecordList<domainextacl_rec> prdomainextacl;

// An access-list entry in the extended form, with a source and a destination.
struct domainacllist_rec {
    // Source and destination have the same six fields, from the address and its prefix to the
    // port, so a field added to one side usually belongs on the other too. Strings and ints
    // alternate in the declarations to keep the members in the order of the table's columns.
    Node node;
    int sequence = 0, subsequence = 0;
    std::string repeatby, type, protocoltype, protocol, source;
    int sourceprefix = 0;
    std::string sourceportoptype, sourceportop, sourceporttype, sourceport, dest;
    int destprefix = 0;
    std::string destportoptype, destportop, destporttype, destport, precedence, tos;
    int established = 0, log = 0;
};

// source, dest and protocol have a width of 300, while protocoltype and the port fields have 30.
// Code that moves text from a wide field to a narrow one has to allow for the difference.
inline constexpr Table domainacllist_table{
    "DOMAINACLLIST",
    node_columns<&domainacllist_rec::node>(),
    number<&domainacllist_rec::sequence>("sequence"),
    number<&domainacllist_rec::subsequence>("subsequence"),
    text<&domainacllist_rec::repeatby>("repeatby", 300),
    text<&domainacllist_rec::type>("type", 300),
    text<&domainacllist_rec::protocoltype>("protocoltype", 30),
    text<&domainacllist_rec::protocol>("protocol", 300),
    text<&domainacllist_rec::source>("source", 300),
    number<&domainacllist_rec::sourceprefix>("sourceprefix"),
    text<&domainacllist_rec::sourceportoptype>("sourceportoptype", 30),
    text<&domainacllist_rec::sourceportop>("sourceportop", 30),
    text<&domainacllist_rec::sourceporttype>("sourceporttype", 30),
    text<&domainacllist_rec::sourceport>("sourceport", 30),
    text<&domainacllist_rec::dest>("dest", 300),
    number<&domainacllist_rec::destprefix>("destprefix"),
    text<&domainacllist_rec::destportoptype>("destportoptype", 30),
    text<&domainacllist_rec::destportop>("destportop", 30),
    text<&domainacllist_rec::destporttype>("destporttype", 30),
    text<&domainacllist_rec::destport>("destport", 30),
    text<&domainacllist_rec::precedence>("precedence", 30),
    text<&domainacllist_rec::tos>("tos", 30),
    number<&domainacllist_rec::established>("established"),
    number<&domainacllist_rec::log>("log"),
};

extern RecordList<domainacllist_rec> prdomainacllist;

// A prefix list. Its entries name it by node type and sequence.
struct domainprefixhdr_rec {
    // Holds what the list's entries share. listname and contexts appear only here, so going from a
    // domainprefixlist_rec to its name takes a lookup in this list.
    Node node;
    int sequence = 0;
    Contexts contexts;
    std::string listname;
};

inline constexpr Table domainprefixhdr_table{
    "DOMAINPREFIXHDR",
    node_columns<&domainprefixhdr_rec::node>(),
    number<&domainprefixhdr_rec::sequence>("sequence"),
    context_columns<&domainprefixhdr_rec::contexts>(),
    text<&domainprefixhdr_rec::listname>("listname", 300),
};

extern RecordList<domainprefixhdr_rec> prdomainprefixhdr;

// One FORMAT entry of a PREFIXLIST block.
struct domainprefixlist_rec {
    Node node;
    int sequence = 0, subsequence = 0;
    std::string repeatby, type, network;
    // An entry that gives no bound leaves it at 0. lelen comes before gelen in both the record and
    // the table; as all three are ints, a positional initializer in another order would compile
    // and exchange the bounds.
    int length = 0, lelen = 0, gelen = 0;
};

inline constexpr Table domainprefixlist_table{
    "DOMAINPREFIXLIST",
    node_columns<&domainprefixlist_rec::node>(),
    number<&domainprefixlist_rec::sequence>("sequence"),
    number<&domainprefixlist_rec::subsequence>("subsequence"),
    text<&domainprefixlist_rec::repeatby>("repeatby", 300),
    text<&domainprefixlist_rec::type>("type", 300),
    text<&domainprefixlist_rec::network>("network", 300),
    number<&domainprefixlist_rec::length>("length"),
    number<&domainprefixlist_rec::lelen>("lelen"),
    number<&domainprefixlist_rec::gelen>("gelen"),
};

extern RecordList<domainprefixlist_rec> prdomainprefixlist;

// One FORMAT entry of an ASNLIST or COMMUNITYLIST block.
struct domainfilterlist_rec {
    // There is no header record as there is for prefix lists: each entry carries the contexts
    // itself, and entries of both kinds of block share this one list. A search for one kind has to
    // select on the record's fields.
    Node node;
    int sequence = 0, aclseqstart = 0, aclseqinc = 0;
    Contexts contexts;
    std::string filtertype, type, substring;
};

inline constexpr Table domainfilterlist_table{
    "DOMAINFILTERLIST",
    node_columns<&domainfilterlist_rec::node>(),
    number<&domainfilterlist_rec::sequence>("sequence"),
    number<&domainfilterlist_rec::aclseqstart>("aclseqstart"),
    number<&domainfilterlist_rec::aclseqinc>("aclseqinc"),
    context_columns<&domainfilterlist_rec::contexts>(),
    text<&domainfilterlist_rec::filtertype>("filtertype", 30),
    text<&domainfilterlist_rec::type>("type", 300),
    text<&domainfilterlist_rec::substring>("substring", 300),
};

extern RecordList<domainfilterlist_rec> prdomainfilterlist;

// A custom queue. No block builds one; stored ones are read back and written again.
struct domainqueues_rec {
    // Sub-queues are kept in domaincustsubq_rec and share node and queuename with this record, so
    // a change to either field here has to be made there too.
    Node node;
    std::string queuetype, queuename, classifiertype, usage, owner;
};

inline constexpr Table domainqueues_table{
    "DOMAINQUEUES",
    node_columns<&domainqueues_rec::node>(),
    text<&domainqueues_rec::queuetype>("queuetype", 300),
    text<&domainqueues_rec::queuename>("queuename", 300),
    text<&domainqueues_rec::classifiertype>("classifiertype", 300),
    text<&domainqueues_rec::usage>("usage", 300),
    text<&domainqueues_rec::owner>("owner", 300),
};

extern RecordList<domainqueues_rec> prdomainqueues;

// A sub-queue of a custom queue.
struct domaincustsubq_rec {
    Node node;
    std::string queuename, subqueuename, classifier;
    int isdefault = 0;
    // Text and not a number, so an absent count stays an empty string, distinct from "0". Code
    // that calculates with it must convert it and handle the empty case.
    std::string bytecount;
};

inline constexpr Table domaincustsubq_table{
    "DOMAINCUSTSUBQ",
    node_columns<&domaincustsubq_rec::node>(),
    text<&domaincustsubq_rec::queuename>("queuename", 300),
    text<&domaincustsubq_rec::subqueuename>("subqueuename", 300),
    text<&domaincustsubq_rec::classifier>("classifier", 300),
    number<&domaincustsubq_rec::isdefault>("isdefault"),
    text<&domaincustsubq_rec::bytecount>("bytecount", 300),
};

extern RecordList<domaincustsubq_rec> prdomaincustsubq;

// A map class.
struct domainmapclass_rec {
    Node node;
    std::string mapclassname;
    Contexts contexts;
    // The burst sizes, excesses and cir values come in pairs for in and out, and are text like the
    // rest. A value that was never set is therefore empty, not 0.
    std::string usage, owner, burstsizein, burstexcessin, cirin, burstsizeout, burstexcessout, cirout;
    std::string customqueue, priorityqueue, average, peak;
};

// contexts come after mapclassname here, but directly after the node in domainroutemap_table and
// after owner in domainaccesslist_table. The order of one table is no guide to that of another.
inline constexpr Table domainmapclass_table{
    "DOMAINMAPCLASS",
    node_columns<&domainmapclass_rec::node>(),
    text<&domainmapclass_rec::mapclassname>("mapclassname", 300),
    context_columns<&domainmapclass_rec::contexts>(),
    text<&domainmapclass_rec::usage>("usage", 300),
    text<&domainmapclass_rec::owner>("owner", 300),
    text<&domainmapclass_rec::burstsizein>("burstsizein", 300),
    text<&domainmapclass_rec::burstexcessin>("burstexcessin", 300),
    text<&domainmapclass_rec::cirin>("cirin", 300),
    text<&domainmapclass_rec::burstsizeout>("burstsizeout", 300),
    text<&domainmapclass_rec::burstexcessout>("burstexcessout", 300),
    text<&domainmapclass_rec::cirout>("cirout", 300),
    text<&domainmapclass_rec::customqueue>("customqueue", 300),
    text<&domainmapclass_rec::priorityqueue>("priorityqueue", 300),
    text<&domainmapclass_rec::average>("average", 300),
    text<&domainmapclass_rec::peak>("peak", 300),
};

extern RecordList<domainmapclass_rec> prdomainmapclass;

}  // namespace vek
