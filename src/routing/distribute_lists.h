// The items that apply a list to the routes which pass an interface. The list may be defined later in the section.
#pragma once

#include "routing/frame.h"

namespace vek {

// DISTRIBUTE = ( LIST-NAME = "…", DIRECTION = in, INTERFACE = "…", PROTOCOL = ospf, … )
void extract_distribute(const ProtocolBlock& block, int sequence);

// OFFSET = ( LIST-NAME = "…", DIRECTION = out, OFFSET = 2, INTERFACE = "…", CONTEXT = "…" )
void extract_offset(const ProtocolBlock& block, int sequence);

}  // namespace vek
