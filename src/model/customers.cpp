/*
 * Defines the customer record lists and ties each to the table, or pair of tables, that describes
 * its rows. Where there is a second table, the records hold nested entries. The rows_of overloads
 * flatten those entries, repeating the owner's names in each row.
 */
#include "model/customers.h"

namespace vek {

RecordList<custconntypes_rec> prcustconntypes{custconntypes_table, custconnqospolicy_table};
RecordList<custconnaddrtypes_rec> prcustconnaddrtypes{custconnaddrtypes_table};
RecordList<custconnnodes_rec> prcustconnnodes{custconnnodes_table, custconnnodeslb_table};
RecordList<custconninterfaces_rec> prcustconninterfaces{custconninterfaces_table};
RecordList<custvars_rec> prcustvars{custvars_table};
RecordList<poolclassmap_rec> prpoolclassmap{poolclassmap_table};
RecordList<custnodevars_rec> prcustnodevars{custnodevars_table};
RecordList<custconnvars_rec> prcustconnvars{custconnvars_table};
RecordList<custhsrpvars_rec> prcusthsrpvars{custhsrpvars_table};
RecordList<custconnfilters_rec> prcustconnfilters{custconnfilters_table};

std::vector<custconnqospolicy_row> rows_of(const custconntypes_rec& type) {
    std::vector<custconnqospolicy_row> rows;
    rows.reserve(type.qospolicies.size());
    int list_number = 0;
    for (const auto& policy : type.qospolicies) {
        // Testing for empty first keeps back() valid and makes the first list number 1. Only the
        // previous row is compared: names A, A, B give 1, 1, 2, but A, B, A gives 1, 2, 3.
        if (rows.empty() || rows.back().policy.qospolicylistname != policy.qospolicylistname) ++list_number;
        rows.push_back({type.servicetype, type.conntypename, list_number, policy});
    }
    return rows;
}

std::vector<custconnnodeslb_row> rows_of(const custconnnodes_rec& node) {
    std::vector<custconnnodeslb_row> rows;
    rows.reserve(node.loopbacks.size());
    for (const auto& loopback : node.loopbacks) {
        rows.push_back({node.servicetype, node.conntypename, node.nodetype, loopback});
    }
    return rows;
}

}  // namespace vek
