/*
 * Defines the shared lists of the network model, binding each to the table that lays out its
 * columns. Only the system lists are nested, so their table reads flat rows that rows_of makes
 * from a list and its variables.
 */
#include "model/network.h"

namespace vek {

RecordList<network_rec> prnetwork{network_table};
RecordList<listvalues_rec> prlistvalues{listvalues_table};
RecordList<domains_rec> prdomains{domains_table};
RecordList<domainvariables_rec> prdomainvariables{domainvariables_table};
RecordList<domainnodes_rec> prdomainnodes{domainnodes_table};
RecordList<domainnodevars_rec> prdomainnodevars{domainnodevars_table};
RecordList<domainservices_rec> prdomainservices{domainservices_table};
RecordList<addresspools_rec> praddresspools{addresspools_table};
RecordList<networkvars_rec> prnetworkvars{networkvars_table};
RecordList<servicetypenames_rec> prservicetypenames{servicetypenames_table};
RecordList<servicetypes_rec> prservicetypes{servicetypes_table};
RecordList<servicetypevars_rec> prservicetypevars{servicetypevars_table};
RecordList<pooltypes_rec> prpooltypes{pooltypes_table};
RecordList<pooltypemap_rec> prpooltypemap{pooltypemap_table};
RecordList<poolsequence_rec> prpoolsequence{poolsequence_table};
RecordList<poolclass_rec> prpoolclass{poolclass_table};
RecordList<systemlist_rec> pr_systemlist{systemlist_table};

// Repeats the list's name on each row, so a list A with variables x and y gives (A, x) and (A, y).
// A list without variables gives no rows, and its name is lost with them.
std::vector<systemlist_row> rows_of(const systemlist_rec& list) {
    std::vector<systemlist_row> rows;
    rows.reserve(list.variables.size());
    for (const auto& variable : list.variables) rows.push_back({list.listname, variable});
    return rows;
}

}  // namespace vek
