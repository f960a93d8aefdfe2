// The readers of the records that hold a sub-list. Each reads its tables once, and returns false after a failure,
// which has been reported.
#pragma once

#include <deque>

#include "model/customers.h"
#include "model/network.h"
#include "model/qos.h"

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

}  // namespace vek
