#include "syntax/item_number.h"

#include <utility>

namespace vek {

ItemNumber read_number(Reader& in, Wording not_number) {
    in.expect(TokenId::hash, hash_expected);
    std::string text = in.expect(TokenId::number, not_number).text;
    return {to_number(text, not_number), std::move(text)};
}

}  // namespace vek
