// The sessions of a BGP speaker. A peer group comes before the items that name it.
#pragma once

#include "routing/frame.h"

namespace vek {

// PEER = ( PEER-NAME = clients, REMOTEAS = 64500, ROUTEMAP-OUT = "…", … )
void extract_bgppeer(const ProtocolBlock& block);

// PEER-MEMBER # clients = ( variable = value, … )
void extract_bgppeermember(const ProtocolBlock& block);

// NEIGHBOR = ( NEIGHBOR = "…", PEER-GROUP = clients, CONTEXT = "…", … )
void extract_bgpneighbor(const ProtocolBlock& block, int sequence);

}  // namespace vek
