// What a routing process takes over from other sources, and where it keeps silent.
#pragma once

#include "core/value_table.h"
#include "routing/frame.h"

namespace vek {

inline constexpr ValueTable RedistributeProtocols{"connected", "static", "ospf", "bgp", "eigrp", "rip", "igrp"};

// REDISTRIBUTION = ( PROTOCOL = ospf, PROCESSID = 1, METRIC = 20, ROUTEMAP = "…", … )
void extract_redistribute(const ProtocolBlock& block);

// PASSIVE-INTERFACE = ( "interface", "interface", … )
void extract_passiveint(const ProtocolBlock& block);

}  // namespace vek
