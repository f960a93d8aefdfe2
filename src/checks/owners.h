// The owner of an address, of a customer connection or of a dynamic list:
//
//     CORE          CORE.PE          CORE.PE@EDGE.CE          CORE.PE.CONN.uplink
#pragma once

#include <string_view>

#include "checks/connection_list.h"
#include "core/messages.h"
#include "model/common.h"

namespace vek {

// After a refusal, it holds what had been found until then.
struct Owner : Verdict {
    Node node;             // the last one named; a lone domain has an empty node type
    int connectionno = 0;  // of the connection type after CONN, even if the node type is no member of it

    ConnectionList connections() const { return {.between = {}, .named = connectionno}; }
};

// The empty text passes, and names nothing.
Owner validate_owner(std::string_view text);

// Reports each DYNAMIC-LIST variable of the model whose owner is refused. An owner may be defined after the
// variable, so this waits for the end of a section.
void validateuser_vars();

}  // namespace vek
