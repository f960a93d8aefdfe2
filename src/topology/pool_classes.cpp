#include "topology/pool_classes.h"

#include <string>

#include "core/reader.h"
#include "model/network.h"
#include "syntax/attribute_list.h"

namespace vek {
namespace {

constexpr KeywordTable poolclasstokens{
    "BEGIN END ( ) =",
    {subblock("CLASS"), attribute("NAME", 30), attribute("DISPLAYNAME", 30), attribute("DEFAULT")}};

constexpr Wording invalid_input = "ERROR : Invalid Input %s @%d \n";

constexpr ListSyntax class_syntax{
    .no_equals = "ERROR : Invalid syntax '=' expected : %s @ %d\n",
    .no_open = "ERROR: Invalid syntax '(' expected @%s  %d\n",
    .no_assignment = "ERROR: Invalid syntax '=' expected : %s @ %d\n",
    .no_separator = "ERROR: Invalid syntax '=' or ')' expected :%s @ %d\n",
    .closing = Closing::or_quoted,
};

// Unlike those of other lists, these attributes are known in capitals only.
void read_attribute(AttributeList& list, const Token& keyword, poolclass_rec& poolclass) {
    if (keyword.id != TokenId::attribute) fail_about(invalid_input, keyword.text);
    if (keyword.text != converttocap(keyword.text)) fail("ERROR : Invalid attribute %s @%d \n", keyword.text, Line);

    const std::string value = list.read_value(keyword.text).value.text;
    if (keyword.text == "DEFAULT") {
        if (value == "TRUE") poolclass.isdefault = 1;
        return;
    }
    list.check_length(keyword.text, value, too_long_for_column);
    if (keyword.text == "DISPLAYNAME") {
        poolclass.name = value;
        return;
    }
    if (!list.set_foundflag("NAME")) fail("ERROR: Duplicate token NAME @ %d\n", Line);
    poolclass.value = value;
    if (poolclass.name.empty()) poolclass.name = value;
}

poolclass_rec read_class(Input& file) {
    AttributeList list{file, poolclasstokens, class_syntax};
    poolclass_rec poolclass;
    while (const auto keyword = list.next_key()) read_attribute(list, *keyword, poolclass);
    if (!list.found("NAME")) fail("ERROR : token NAME is not found in CLASS block.@%d \n", Line);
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
