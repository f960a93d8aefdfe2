/*
 * Defines the routing record lists, each bound to the table whose columns its width check walks.
 * Constructing a list registers it among all lists, which is how releasememory empties it and how
 * find_overlong_text reaches it.
 */
#include "model/routing.h"

namespace vek {

// The order of these definitions sets the ranks, so when both lists await checking, an overlong
// text in prdomainstaticroute is reported ahead of one in prdomainprotocols.
RecordList<domainstaticroute_rec> prdomainstaticroute{domainstaticroute_table};
RecordList<domainprotocols_rec> prdomainprotocols{domainprotocols_table};
RecordList<domainpassiveint_rec> prdomainpassiveint{domainpassiveint_table};
RecordList<domainaddrsummary_rec> prdomainaddrsummary{domainaddrsummary_table};
RecordList<domainbgpnetwork_rec> prdomainbgpnetwork{domainbgpnetwork_table};
RecordList<domainredist_rec> prdomainredist{domainredist_table};
RecordList<domainospfdefault_rec> prdomainospfdefault{domainospfdefault_table};
RecordList<domainnodeareas_rec> prdomainnodeareas{domainnodeareas_table};
RecordList<domainnodearearanges_rec> prdomainnodearearanges{domainnodearearanges_table};
RecordList<domainconnareas_rec> prdomainconnareas{domainconnareas_table};
RecordList<domaindistlist_rec> prdomaindistlist{domaindistlist_table};
RecordList<domainbgpaddragrr_rec> prdomainbgpaddragrr{domainbgpaddragrr_table};
RecordList<domainbgppeer_rec> prdomainbgppeer{domainbgppeer_table};
RecordList<domainbgpinfo_rec> prdomainbgpinfo{domainbgpinfo_table};
RecordList<domainbgppeerrule_rec> prdomainbgppeerrule{domainbgppeerrule_table};
RecordList<domainoffsetlist_rec> prdomainoffsetlist{domainoffsetlist_table};

}  // namespace vek
