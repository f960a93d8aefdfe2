// Access lists, in a block of their own or within a QoS policy:
//
//     ACCESSLIST domain . nodetype BEGIN  DESCRIPTION = ( … )  FORMAT = ( … )  …  END
#pragma once

#include <optional>
#include <string>

#include "core/keywords.h"
#include "core/tokenizer.h"
#include "filters/accesslist_entry.h"
#include "model/common.h"
#include "model/section.h"

namespace vek {

inline constexpr KeywordTable accesstokens{"BEGIN END", {subblock("DESCRIPTION"), subblock("FORMAT")}};

void parse_accesslist(Input& file, Section section);

// What a QoS policy lays down for the lists written within it. Each list adds to its own copy of the contexts.
struct EnclosingPolicy {
    Node node;
    Contexts contexts;
    std::string name, direction;
};

// Reads the  = ( … )  that describes such a list, and stores the list under the next number of its node type.
OpenAccessList extract_description(Input& file, const EnclosingPolicy& policy);

// Abandons the block if a list was begun and has no entry.
void require_formats(const std::optional<OpenAccessList>& list);

}  // namespace vek
