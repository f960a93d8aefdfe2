// The frame that the filter blocks share, after their keyword:
//
//     domain . nodetype BEGIN  ITEM …  ITEM …  END
#pragma once

#include <optional>
#include <string>

#include "core/reader.h"
#include "model/common.h"
#include "syntax/attribute_list.h"

namespace vek {

struct FilterBlockSyntax {
    Weight unknown_node = Weight::report;
    Wording no_dot = "ERROR: '.' expected as a qualifer for node type @ %d\n";
    Wording no_begin = "ERROR: Keyword 'BEGIN' expected : %s @%d\n";
    Spelling unknown_item = Spelling::capitals;
};

class FilterBlock : public Reader {
public:
    // Reads up to and including BEGIN.
    FilterBlock(Input& file, const KeywordTable& keywords, const FilterBlockSyntax& syntax);

    const Node& node() const { return node_; }

    // The keyword of the next item, in capitals; nothing at the block's end.
    std::optional<std::string> next_keyword();

private:
    Node node_;
    Spelling unknown_item_;
};

}  // namespace vek
