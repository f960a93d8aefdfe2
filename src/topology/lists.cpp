/*
 * Reads two kinds of named list. In a LISTDEFS block each item names a list and gives its elements
 * in one quoted text, which is split into a row of prlistvalues for each element. A SYSTEMLIST
 * block fills one list from a fixed set of names with pairs of name and value, gathered under a
 * single record of pr_systemlist. Both check for duplicates while reading.
 */
#include "topology/lists.h"

#include <string>
#include <unordered_set>
#include <utility>

#include "checks/lookups.h"
#include "core/reader.h"
#include "core/value_table.h"
#include "model/network.h"
#include "syntax/comma_list.h"

namespace vek {
namespace {

constexpr KeywordTable listtokens{"BEGIN END", {subblock("LIST")}};
constexpr KeywordTable listelemtokens{"( ) =", {attribute("ELEMENT", 30), attribute("NAME", 30)}};
constexpr KeywordTable systemlisttokens{"BEGIN END ( ) =", {subblock("LISTVARIABLE")}};
constexpr KeywordTable systemlistdatatokens{"( ) =", {attribute("NAME", 30), attribute("VALUE", 30)}};

// The names are in capitals, so parse_systemlist converts the name it has read before looking it
// up.
constexpr ValueTable systemlists{"COMPRESSION", "BANDWIDTH", "APPL-PRIORITY", "HSRPPRIORITY", "LINE-ENCODING",
                                 "CHECKSUM",    "DSUMODE",   "DSUBANDWIDTH",  "CLOCKSOURCE",  "FRAMING"};

// For the list L and the text "a, b, c", add runs for three elements and files three rows under L.
// A duplicate is reported and still filed. The lookup stands before the append, so that it
// concerns earlier elements and not the one in hand.
void extract_listelements(const Reader& in, std::string_view text, const std::string& listname) {
    const auto add = [&](std::string_view element) {
        in.check_length("ELEMENT", element, too_long_for_column);
        if (validate_listelements(listname, element)) {
            report("ERROR : Duplicate element value for list :%s %s  @ %d\n", listname, element, Line);
        }
        prlistvalues.append({.listname = listname, .elementvalue = std::string{element}});
    };
    // This test, handed to split_list, refuses the apostrophe and accepts every other character.
    const auto is_no_quote = [](char c) { return c != '\''; };
    if (!split_list(text, is_no_quote, add))
        fail("ERROR :Invalid format for list attribute : %s @%d\n", text, Line);
}

void extract_lists(Input& file) {
    constexpr Wording no_equals = "ERROR : Syntax error '=' expected : %s @%d\n";
    Reader in{file, listelemtokens};
    in.expect(TokenId::equals, no_equals);
    in.expect(TokenId::open, "ERROR : Syntax error '(' expected : %s @%d\n");

    in.expect_attribute("NAME", "ERROR :Syntax error NAME expected': %s @%d\n");
    in.expect(TokenId::equals, no_equals);
    std::string listname = in.next().text;
    // An overlong name is reported and then emptied. Reading goes on, and the elements are filed
    // under the empty name.
    if (!in.check_length("NAME", listname, reports(too_long_for_column))) listname.clear();
    in.expect_text(",", "ERROR : Syntax error ','  expected :%s @%d\n");

    in.expect_attribute("ELEMENT", "ERROR :Syntax error ELEMENT expected': %s @%d\n");
    in.expect(TokenId::equals, no_equals);
    extract_listelements(in, in.expect(TokenId::quoted, "ERROR : Quoted string expected :%s @%d\n").text, listname);
    in.expect_text(")", "ERROR : Syntax error ')'  expected :%s @%d\n");
}

// Begins at the opening parenthesis, as the caller has taken the '='; extract_lists reads its own.
// NAME must come before VALUE.
systemlist_listvariable_rec extract_systemlist(Input& file) {
    Reader in{file, systemlistdatatokens};
    const auto value_of = [&in](std::string_view keyword) {
        Token value = in.next_name("ERROR : Unexpected end of file @ %d \n");
        in.check_length(keyword, value.text, too_long_for_column);
        // A member of a local object is not moved by a plain return, hence std::move. The deduced
        // return type is a string, not a reference, so nothing refers to the token afterwards.
        return std::move(value.text);
    };
    systemlist_listvariable_rec variable;
    in.expect(TokenId::open, "ERROR : openparenthesis '(' expected @ %d \n");

    in.expect_attribute("NAME", "ERROR : NAME expected @ %d \n");
    in.expect(TokenId::equals, "ERROR : EQUAL operator expected: %s @ %d \n");
    variable.displayname = value_of("NAME");
    in.expect_text(",", "ERROR : Syntax error ','  expected :%s @%d\n");

    in.expect_attribute("VALUE", "ERROR : Unexpected end of file @ %d \n");
    in.expect(TokenId::equals, "ERROR : EQUAL expected : %s @ %d \n");
    variable.elementvalue = value_of("VALUE");
    in.expect(TokenId::close, "ERROR : Syntax error ')'  expected :%s @%d\n");
    return variable;
}

}  // namespace

void parse_listdefs(Input& file) {
    Reader in{file, listtokens};
    in.expect(TokenId::begin, "ERROR : Invalid token,  'BEGIN' expected : '%s' @ %d \n");
    for (Token item = in.next_in_capitals(); item.id != TokenId::end; item = in.next_in_capitals()) {
        // LIST is the one subblock in listtokens, so this test is enough to know that a list
        // follows.
        if (item.id != TokenId::subblock)
            fail("ERROR : Invalid Input %s @%d %d\n", item.text, Line, item.id_number());
        extract_lists(file);
    }
}

void parse_systemlist(Input& file) {
    Reader in{file, systemlisttokens};
    const std::string name = converttocap(in.next_name("ERROR : Unexpected end of file @ %d \n").text);
    // This complaint and the next do not stop the block, so its entries are still read and stored
    // under the name as given.
    if (!validate_var(systemlists, name))
        report("ERROR: list '%s' is not a system defined list: @ %d\n", name, Line);
    if (validate_systemlist(name)) report("ERROR: System list already exists %s @ %d \n", name, Line);
    in.expect(TokenId::begin, "ERROR : Keyword 'BEGIN' expected: %s @ %d \n");

    systemlist_rec* list = nullptr;  // a block without entries defines no list
    // Made anew for each block, so the same variable may stand in two system lists.
    std::unordered_set<std::string> names;
    while (const auto item = in.next_item()) {
        if (item->id != TokenId::subblock) {
            fail("ERROR : Keyword 'LISTVARIABLE' expected: %s @ %d \n", file.last_token().text, Line);
        }
        in.expect(TokenId::equals, "ERROR : EQUAL expected : %s @ %d \n");
        systemlist_listvariable_rec variable = extract_systemlist(file);
        // The name is copied into the set, which leaves the record whole for the move below. A
        // duplicate is reported and kept.
        if (!names.insert(variable.displayname).second) {
            report("ERROR: Duplicate variable '%s' in the System list %s @ %d \n", variable.displayname, name,
                   Line);
        }
        // The first entry creates the record, and later entries reach it through the same pointer.
        if (!list) list = &pr_systemlist.append({.listname = name});
        list->variables.push_back(std::move(variable));
    }
}

}  // namespace vek
