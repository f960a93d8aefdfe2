/*
 * Defines the record lists that the header declares extern, one for each record type, so that the
 * whole program shares a single copy of each. Each list is built from its constexpr table, which
 * is ready before any run-time initialisation. The order in which these lists and the globals of
 * other source files are constructed is not fixed, so a global constructor elsewhere must not rely
 * on them.
 */
#include "model/connections.h"

namespace vek {

RecordList<domainconnections_rec> prdomainconnections{domainconnections_table};
RecordList<domainfixedconn_rec> prdomainfixedconn{domainfixedconn_table};
RecordList<domainintnames_rec> prdomainintnames{domainintnames_table};
RecordList<domainconnvars_rec> prdomainconnvars{domainconnvars_table};
RecordList<domainconntypes_rec> prdomainconntypes{domainconntypes_table};
RecordList<domaininstancevars_rec> prdomaininstancevars{domaininstancevars_table};
RecordList<domainremotetypes_rec> prdomainremotetypes{domainremotetypes_table};
RecordList<domaininttypes_rec> prdomaininttypes{domaininttypes_table};
RecordList<hsrpmember_rec> prhsrpmember{hsrpmember_table};
RecordList<hsrpconnections_rec> prhsrpconnections{hsrpconnections_table};
RecordList<domconnfilters_rec> prdomconnfilters{domconnfilters_table};
RecordList<addressassign_rec> praddressassign{addressassign_table};
RecordList<addressdependency_rec> praddressdependency{addressdependency_table};
RecordList<domainnodeconnbkp_rec> prdomainnodeconnbkp{domainnodeconnbkp_table};
RecordList<domainnodelogint_rec> prdomainnodelogint{domainnodelogint_table};
RecordList<connapsdatalist_rec> prconnapsdatalist{connapsdatalist_table};
RecordList<logconntypes_rec> prlogconntypes{logconntypes_table};
RecordList<vcconnfilters_rec> prvcconnfilters{vcconnfilters_table};
RecordList<vcmembers_rec> prvcmembers{vcmembers_table};

}  // namespace vek
