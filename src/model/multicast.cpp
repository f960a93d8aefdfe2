/*
 * Defines the one shared object behind each list that the header declares extern, and ties it to
 * the constexpr table for its record type; those tables are constant-initialised, so they are
 * ready before any of these constructors run.
 */
#include "model/multicast.h"

namespace vek {

RecordList<pimrp_rec> prpimrp{pimrp_table};
RecordList<pimacceptrp_rec> prpimacceptrp{pimacceptrp_table};
RecordList<pimbsr_rec> prpimbsr{pimbsr_table};
RecordList<pimregister_rec> prpimregister{pimregister_table};
RecordList<pimrate_rec> prpimrate{pimrate_table};
RecordList<pimmember_rec> prpimmember{pimmember_table};
RecordList<autorpfilter_rec> prautorpfilter{autorpfilter_table};
RecordList<mappingagent_rec> prmappingagent{mappingagent_table};
RecordList<msdpclass_rec> prmsdpclass{msdpclass_table};
RecordList<msdppeer_rec> prmsdppeer{msdppeer_table};
RecordList<igmpmember_rec> prigmpmember{igmpmember_table};
RecordList<igmpgroup_rec> prigmpgroup{igmpgroup_table};
RecordList<dvmrpmember_rec> prdvmrpmember{dvmrpmember_table};

}  // namespace vek
