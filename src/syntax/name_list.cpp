#include "syntax/name_list.h"

#include "core/reader.h"
#include "model/common.h"

namespace vek {

void read_names(Input& file, const NameListSyntax& syntax, const std::function<void(const std::string&)>& take) {
    static constexpr KeywordTable punctuation{"( ) =", {}};
    Reader in{file, punctuation};
    in.expect(TokenId::equals, syntax.no_equals);
    in.expect(TokenId::open, syntax.no_open);

    for (Token name = in.next(); name.id != TokenId::close; name = in.next()) {
        if (name.id != TokenId::word) fail_about(syntax.not_name, name.text);
        if (name.text.size() > longest_name) fail_about(syntax.too_long, name.text);
        take(name.text);

        const Token separator = in.next();
        if (separator.id == TokenId::close) return;
        if (separator.text != ",") fail_about(syntax.no_separator, separator.text);
    }
}

}  // namespace vek
