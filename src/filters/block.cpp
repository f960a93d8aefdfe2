/*
 * Reads the node name and BEGIN in the constructor, then gives one item keyword per call; the
 * caller has to read that item's own list from the same input before it asks for the next.
 */
#include "filters/block.h"

#include <utility>

#include "syntax/node_name.h"

namespace vek {

FilterBlock::FilterBlock(Input& file, const KeywordTable& keywords, const FilterBlockSyntax& syntax)
    : Reader{file, keywords}, unknown_item_{syntax.unknown_item} {
    const NodeSyntax name{
        .rejected = "ERROR: Unexpected end of file @ %d \n",
        .unknown_domain = {"ERROR: Domain undefined %s \n @%d", syntax.unknown_node},
        .no_dot = syntax.no_dot,
        .unknown_nodetype = {"ERROR: Invalid node . Not defined : %s  @%d\n", syntax.unknown_node},
    };
    node_ = read_node(*this, name);
    expect(TokenId::begin, syntax.no_begin);
}

std::optional<std::string> FilterBlock::next_keyword() {
    std::optional<Token> item = next_item();
    if (!item) return std::nullopt;
    // The item's text is in capitals, so the spelling as written has to come from the input's last
    // token.
    if (item->id != TokenId::subblock) {
        fail("ERROR: Invalid attribute name : %s @%d\n",
             unknown_item_ == Spelling::capitals ? item->text : file().last_token().text, Line);
    }
    return std::move(item->text);
}

}  // namespace vek
