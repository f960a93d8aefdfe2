/*
 * Checks how LISTDEFS and SYSTEMLIST blocks become rows, and which messages faulty blocks draw.
 * The storing tests load a description into a new Database and query it. The refusal tests give
 * expect_refusals an opening text, a closing text and pairs of a middle part with its messages, so
 * a case has to be read between those two texts.
 */
#include "support/descriptions.h"

namespace vek {
namespace {

TEST(Lists, SplitTheirElements) {
    // Blanks around an element are dropped. Nothing after the last comma adds no element, as in
    // "a,", but a blank there adds an empty one, as in "a, ".
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}}, {" a ,b ", {"a", "b"}}, {"a,", {"a"}}, {"a, ", {"a", ""}}, {"a,,b", {"a", "", "b"}}};
    for (const auto& [text, elements] : cases) {
        Database db;
        EXPECT_TRUE(
            db.load(bare_topology("LISTDEFS BEGIN LIST = (NAME = l, ELEMENT = \"" + text + "\") END")).loaded());
        EXPECT_EQ(db.rows("SELECT elementvalue FROM listvalues"), elements) << text;
    }
}

TEST(Lists, Refusals) {
    const std::string long_text(31, 'x');
    // The opening text already gives list l the element a, so a second LIST named l collides on a
    // while b passes.
    expect_refusals(bare_topology("LISTDEFS BEGIN LIST = (NAME = l, ELEMENT = \"a\") LIST = ("), ") END",
                    {{"NAME = l, ELEMENT = \"b,a,c d\"",
                      {"ERROR : Duplicate element value for list :l a  @ 2\n",
                       "ERROR :Invalid format for list attribute : b,a,c d @2\n"}},
                     {"NAME = m, ELEMENT = \"it's\"", {"ERROR :Invalid format for list attribute : it's @2\n"}},
                     {"NAME = m, ELEMENT = \"" + long_text + '"',
                      {"ERROR: token size exceeds datbase field size :  '" + long_text + "' @ 2\n"}},
                     {"element = \"a\"", {"ERROR :Syntax error NAME expected': ELEMENT @2\n"}}});
}

TEST(SystemLists, AreDefinedByTheirFirstEntry) {
    Database db;
    // An empty block does not claim the name, so framing is still accepted after FRAMING and is
    // stored in capitals. Once a block has an entry, as in the test below, a second one is
    // refused.
    db.load(bare_topology(R"(SYSTEMLIST FRAMING BEGIN END
        SYSTEMLIST framing BEGIN LISTVARIABLE = (NAME = b, VALUE = 1) LISTVARIABLE = (name = a, value = "x y") END)"));
    EXPECT_THAT(db.rows("SELECT * FROM systemlistvalues"), ElementsAre("1|FRAMING|b|1", "1|FRAMING|a|x y"));
}

TEST(SystemLists, Refusals) {
    expect_refusals(bare_topology("SYSTEMLIST FRAMING BEGIN LISTVARIABLE = (NAME = a, VALUE = 1) "), " END",
                    {{"LISTVARIABLE = (NAME = a, VALUE = 2)",
                      {"ERROR: Duplicate variable 'a' in the System list FRAMING @ 2 \n"}},
                     {"END SYSTEMLIST FRAMING BEGIN", {"ERROR: System list already exists FRAMING @ 2 \n"}},
                     {"END SYSTEMLIST mine BEGIN list",
                      {"ERROR: list 'MINE' is not a system defined list: @ 2\n",
                       "ERROR : Keyword 'LISTVARIABLE' expected: list @ 2 \n"}}});
}

}  // namespace
}  // namespace vek
