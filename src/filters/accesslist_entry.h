// An entry of an access list, in the extended form or in the network form:
//
//     FORMAT = ( TYPE = permit, PROTOCOL = tcp, SOURCE = "IP(CONN.uplink)", DEST-PORTOP = "eq", DEST-PORT = "22" )
//     FORMAT = ( TYPE = deny, NETWORK = "AGGR(GLOBALPOOL)", MASK = 24 )
#pragma once

#include "core/tokenizer.h"
#include "model/common.h"

namespace vek {

// The first attribute that belongs to one form fixes it for the rest of the list.
enum class EntryForm { network = 0, extended = 1, open = 2 };

// An access list whose entries are being read.
struct OpenAccessList {
    Node node;
    int sequence = 0;
    Contexts contexts;
    int entries = 0;
    EntryForm form = EntryForm::open;
};

// Reads what follows the word FORMAT, and stores the entry.
void extract_format(Input& file, OpenAccessList& list);

}  // namespace vek
