// The readers of the records that hold a sub-list. Each reads its tables once, and returns false after a failure,
// which has been reported.
#pragma once

#include <deque>

#include "model/customers.h"
#include "model/network.h"
#include "model/qos.h"
#include "store/table_reader.h"

namespace vek {

// One table, in which every entry repeats the columns of its record.
bool load_systemlistvalues(std::deque<systemlist_rec>& lists);
bool load_matchruletable(std::deque<matchruledesclist_rec>& rules);
bool load_dropruletable(std::deque<dropruledesclist_rec>& rules);

// A table of records and a table of their entries.
bool load_policeruletable(std::deque<policeruledesclist_rec>& rules);
bool load_policyruletable(std::deque<qospolicydesclist_rec>& policies);
bool load_custconntypes(std::deque<custconntypes_rec>& types);
bool load_custconnnodes(std::deque<custconnnodes_rec>& nodes);

// The tables behind the last two, which the change check compares.
inline constexpr TableReader custconntype_rows{custconntypes_table,
                                               "Table : Custconntypes\n",
                                               {.mapped = all_but("custsitetype"),
                                                .zero_if_null = "routingenabled directconnect",
                                                .fallback = {"addressmode", std::string_view{"AUTOMATIC"}}}};
inline constexpr TableReader load_custconnqospolicies{
    custconnqospolicy_table,
    "Table : Custconnqospolicy\n",
    {.mapped = all_columns,
     .order_by = "sequence",
     .owners = {custconntypes_table.name, "servicetype conntypename"}}};

inline constexpr TableReader custconnnode_rows{
    custconnnodes_table, "Table : Custconnnodes\n", {.mapped = all_columns, .zero_if_null = "noofnodeinstance"}};
inline constexpr TableReader load_custconnnodesloopback{
    custconnnodeslb_table,
    "Table : Custconnnodeslb\n",
    {.mapped = "servicetype conntypename nodetype",
     .owners = {custconnnodes_table.name, "servicetype conntypename nodetype"}}};

}  // namespace vek
