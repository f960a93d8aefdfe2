// The mark, police, shape and drop rules of a policy or a class. Each is named or written in place:
//
//     POLICERULENAME = cap          SHAPERULE = ( BITRATE = 512000 )          DROPTYPE = RED
#pragma once

#include "core/reader.h"
#include "model/qos.h"
#include "qos/rule_block.h"
#include "syntax/attribute_list.h"

namespace vek {

// The policy or class being read.
struct RuleUser {
    Placement level;
    RuleNames& rules;

    // What the rules written in place start from. Those of one kind share its name, and differ by sequence.
    RuleHead head;
    int markrules = 0, policerules = 0, shaperules = 0;
};

// Any of the attributes above but DROPTYPE. A rule written in place is still to be read, from its "=" on.
void extract_commonqosdata(Input& file, RuleUser& user, const Attribute& given);

// Gives the drop rule that it made.
dropruledesclist_rec& apply_droptype(const Reader& in, RuleUser& user, const Attribute& given);

}  // namespace vek
