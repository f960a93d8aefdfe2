#include "topology/pool_classes.h"

#include <string>

#include "core/reader.h"
#include "model/network.h"

namespace vek {
namespace {

constexpr KeywordTable poolclasstokens{
    "BEGIN END ( ) =",
    {subblock("CLASS"), attribute("NAME", 30), attribute("DISPLAYNAME", 30), attribute("DEFAULT")}};

constexpr Wording invalid_input = "ERROR : Invalid Input %s @%d \n";

// Unlike those of other lists, these attributes are known in capitals only.
void read_attribute(Reader& in, const Token& keyword, poolclass_rec& poolclass) {
    if (keyword.id != TokenId::attribute) fail_about(invalid_input, keyword.text);
    if (keyword.text != converttocap(keyword.text)) fail("ERROR : Invalid attribute %s @%d \n", keyword.text, Line);
    in.expect(TokenId::equals, "ERROR: Invalid syntax '=' expected : %s @ %d\n");

    const std::string value = in.next().text;
    if (keyword.text == "DEFAULT") {
        if (value == "TRUE") poolclass.isdefault = 1;
        return;
    }
    in.check_length(keyword.text, value, too_long_for_column);
    if (keyword.text == "DISPLAYNAME") {
        poolclass.name = value;
        return;
    }
    if (!in.set_foundflag("NAME")) fail("ERROR: Duplicate token NAME @ %d\n", Line);
    poolclass.value = value;
    if (poolclass.name.empty()) poolclass.name = value;
}

poolclass_rec read_class(Input& file) {
    Reader in{file, poolclasstokens};
    in.expect(TokenId::equals, "ERROR : Invalid syntax '=' expected : %s @ %d\n");
    in.expect(TokenId::open, "ERROR: Invalid syntax '(' expected @%s  %d\n");

    poolclass_rec poolclass;
    for (Token keyword = in.next(); keyword.id != TokenId::close; keyword = in.next()) {
        read_attribute(in, keyword, poolclass);
        const Token separator = in.next();
        if (separator.text == ")") break;
        if (separator.text != ",") {
            fail("ERROR: Invalid syntax '=' or ')' expected :%s @ %d\n", separator.text, Line);
        }
    }
    if (!in.found("NAME")) fail("ERROR : token NAME is not found in CLASS block.@%d \n", Line);
    return poolclass;
}

}  // namespace

void parse_poolclass(Input& file) {
    Reader in{file, poolclasstokens};
    in.expect(TokenId::begin, "ERROR : Unexpected end of file @ %d \n");
    while (const auto item = in.next_item()) {
        if (item->id != TokenId::subblock) fail_about(invalid_input, file.last_token().text);
        prpoolclass.append(read_class(file));
    }
}

}  // namespace vek
