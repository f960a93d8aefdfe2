// The protocol blocks of the ROUTING section. Each is called just after its keyword.
#pragma once

#include <string_view>

#include "core/tokenizer.h"

namespace vek {

// ROUTING-STATIC domain.nodetype BEGIN  IP = ( … )  …  END
void parse_staticroute(Input& file);

// ROUTING-OSPF domain.nodetype PROCESS number M|O BEGIN  AREA # id . NETWORK = ( … )  …  END
void parse_ospf(Input& file);

// ROUTING-EIGRP domain.nodetype PROCESS number M|O BEGIN  NETWORK = ( … )  …  END, and ROUTING-IGRP alike
void parse_eigrp(Input& file, std::string_view protocol);

// ROUTING-RIP domain.nodetype M|O BEGIN  NETWORK = ( … )  OFFSET = ( … )  …  END
void parse_rip(Input& file);

// ROUTING-BGP domain.nodetype ASN number M|O BEGIN  PEER = ( … )  NEIGHBOR = ( … )  …  END
void parse_bgp(Input& file);

// ROUTING-PIM domain.nodetype M|O BEGIN  RP = ( … )  MEMBER = ( … )  …  END
void parse_pim(Input& file);

// ROUTING-IGMP domain.nodetype M|O BEGIN  MEMBER = ( … )  GROUP = ( … )  …  END
void parse_igmp(Input& file);

// ROUTING-MSDP domain.nodetype M|O BEGIN  ORIGINATORID = "…"  PEER = ( … )  …  END
void parse_msdp(Input& file);

// ROUTING-DVMRP domain.nodetype M|O BEGIN  MEMBER = ( … )  …  END
void parse_dvmrp(Input& file);

}  // namespace vek
