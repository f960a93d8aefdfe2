/*
 * Defines the twelve lists for route maps, access lists, prefix and filter lists, queues and map
 * classes. Each has a single table, as no record here holds nested entries. Parents and their
 * entries are separate lists, related only by the field values they share.
 */
#include "model/filters.h"

namespace vek {

RecordList<domainroutemap_rec> prdomainroutemap{domainroutemap_table};
RecordList<routemapmatchlist_rec> prroutemapmatchlist{routemapmatchlist_table};
RecordList<routemapsetlist_rec> prroutemapsetlist{routemapsetlist_table};
RecordList<domainaccesslist_rec> prdomainaccesslist{domainaccesslist_table};
RecordList<domainextacl_rec> prdomainextacl{domainextacl_table};
RecordList<domainacllist_rec> prdomainacllist{domainacllist_table};
RecordList<domainprefixhdr_rec> prdomainprefixhdr{domainprefixhdr_table};
RecordList<domainprefixlist_rec> prdomainprefixlist{domainprefixlist_table};
RecordList<domainfilterlist_rec> prdomainfilterlist{domainfilterlist_table};
RecordList<domainqueues_rec> prdomainqueues{domainqueues_table};
RecordList<domaincustsubq_rec> prdomaincustsubq{domaincustsubq_table};
RecordList<domainmapclass_rec> prdomainmapclass{domainmapclass_table};

}  // namespace vek
