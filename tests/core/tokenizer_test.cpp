/*
 * Checks how text is split into tokens, how these are classified and how lines are counted, and
 * what is refused. Most tests put the text in a temporary file, since the reader takes a path, and
 * compare what comes back; the refusals of blocks go through a whole load. The last test covers
 * the vendor rule of the keyword table alone.
 */
#include "core/tokenizer.h"

#include "core/messages.h"
#include "support/descriptions.h"

namespace vek {
namespace {

// Keywords match in either case: name is found as NAME and eNd as END in the cases below.
constexpr KeywordTable keywords{"END =", {attribute("NAME")}};

// Each token as text:id@line.
std::string tokens_of(std::string_view text) {
    const TemporaryFolder folder;
    Input file{folder.write("text", text).c_str()};
    // The count lives outside the reader, so one left by an earlier text would carry on.
    Line = 1;
    std::string all;
    while (file.get_token(keywords).id != TokenId::end_of_file) {
        all += formatted("%s:%d@%d ", file.last_token().text, file.last_token().id_number(), Line);
    }
    return all;
}

TEST(Tokenizer, SplitsClassifiesAndCountsLines) {
    // Two dashes open a comment only at the start of a word, so a--b stays whole. A quoted END is
    // no keyword, and a newline inside quotes is counted but dropped from the text.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"name=10.x", "name:29@1 =:6@1 10:3@1 .:1@1 x:1@1 "},
        {"<a>&-1;1a(", "<a:1@1 >:1@1 &:1@1 -1:1@1 ;:1@1 1a:1@1 (:1@1 "},
        {"a\nb \nc=\neNd", "a:1@2 b:1@2 c:1@3 =:6@3 eNd:7@4 "},
        {"-- one\n--\n--x=\"\na--b --last", "a--b:1@4 "},
        {"\"END\"\"a\nb\"c\"d \xC3\xA9", "END:32@1 ab:32@2 c\"d:1@2 \xC3\xA9:1@2 "},
    };
    for (const auto& [text, tokens] : cases) EXPECT_EQ(tokens_of(text), tokens);
}

TEST(Tokenizer, LooksAPushedBackTokenUpAgain) {
    const TemporaryFolder folder;
    Input file{folder.write("text", "").c_str()};
    const auto read_back = [&file](Token token) {
        // The id handed in does not bind: the text is looked up again, so a quoted end becomes the
        // keyword and BEGIN, which this table lacks, a plain word.
        file.setnexttoken(std::move(token));
        return file.get_token(keywords).id;
    };
    EXPECT_EQ(read_back({TokenId::quoted, "end"}), TokenId::end);
    EXPECT_EQ(read_back({TokenId::begin, "BEGIN"}), TokenId::word);
    EXPECT_EQ(read_back({TokenId::number, "7"}), TokenId::number);
}

TEST(Tokenizer, RefusesWhatItCannotReadWhole) {
    // The longest word has 299 characters and the longest quoted string 298. One more is refused,
    // with the first 299 characters in the message.
    const std::string longest(299, 'x');
    EXPECT_EQ(tokens_of(longest + "= \"" + longest.substr(1) + '"'),
              longest + ":1@1 =:6@1 " + longest.substr(1) + ":32@1 ");
    expect_refusals(
        bare_topology("SYSTEMLIST FRAMING BEGIN "), "",
        {{longest + "y", {"ERROR : Token length exceeds maximum token length  : " + longest + " @ 2\n"}},
         {'"' + longest + '"', {"ERROR : quoted string exceeds maximum character length : " + longest + " @ 2\n"}},
         {std::string{"END \0 LISTDEFS", 14}, {"ERROR: The file holds a zero byte @ 2 \n"}},
         {"END LISTD", {"Error: Invalid block type : LISTD @ 2\n", "Exiting due to errors \n"}}});
    EXPECT_THAT(Database{}.load_file("/").errors(), ElementsAre("ERROR: The file cannot be read @ 1 \n"));
}

TEST(Tokenizer, ReadsAMillionCommentLines) {
    std::string comments;
    for (int i = 0; i < 1'000'000; ++i) comments += "--\n";
    // The count starts at 1 and each comment adds a line, hence 1000001.
    EXPECT_EQ(tokens_of(comments + "a"), "a:1@1000001 ");
}

TEST(KeywordTable, HoldsVendorKeywordsToTheVendorMap) {
    constexpr KeywordTable table{"", {{"ACL_TYPE", TokenId::attribute, 0, Presence::by_vendor}}};
    // The set holds the very field that is returned, so the answer names a field at odds with the
    // vendor, not a missing one.
    EXPECT_EQ(table.validate_mandatoryfields(table.set_of("ACL_TYPE"), "JUNIPER", "accesslist"), "ACL_TYPE");
    constexpr KeywordTable match{"", {{"MATCHNAME", TokenId::attribute, 0, Presence::by_vendor}}};
    EXPECT_EQ(match.validate_mandatoryfields(match.set_of("MATCHNAME"), "CISCO", "matchmaptokens"), std::nullopt);
}

}  // namespace
}  // namespace vek
