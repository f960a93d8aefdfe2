// The attribute list that most items consist of:
//
//     = ( KEY = value , KEY = value , … )
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/reader.h"
#include "core/value_table.h"

namespace vek {

// How the filter, routing and QoS items mostly word a value longer than its keyword allows.
inline constexpr Wording over_length = "Token exceeded the max length: %s @%d\n";

struct Attribute {
    std::string name;  // in capitals
    Token value;
    int line = 0;           // just after the value was read
    bool repeated = false;  // the list has given it before; never true of CONTEXT

    // For an item that minds a repetition only once the value has been read. The complaint is about the name.
    void expect_once(Complaint otherwise) const;

    // Both complain of the value at its line, and give its text all the same if the complaint lets the block go on.
    std::string expect(TokenId id, Complaint otherwise) const;
    std::string one_of(Vocabulary words, Complaint otherwise) const;

    // The same attribute with its value in capitals or in small letters.
    Attribute in_capitals() const;
    Attribute in_small_letters() const;

    // The number that the value begins with. One outside 32 bits is complained of, and counts as 0.
    int number(Complaint out_of_range = reports(number_out_of_range)) const;

    // The value of an attribute that takes a number token within 32 bits.
    int expect_number(Complaint otherwise) const;

    // TRUE or FALSE in any case. The complaint is about the value in capitals.
    bool expect_truth(Complaint otherwise) const;
};

// Reads "=" and the value of an attribute that stands outside a list.
Attribute read_setting(Reader& in, Wording no_assignment, std::string name = {});

// Where ")" may stand.
enum class Closing {
    anywhere,            // also after "(" or ","
    after_value,         // so the list has an attribute and no final comma
    quoted_after_value,  // the same, and it may stand between quotes
    or_rejected,         // anywhere, and a key that the tokenizer has rejected ends the list as well
    or_quoted,           // anywhere, and after a value it may stand between quotes
};

// How a message quotes a word that is not the keyword expected.
enum class Spelling { capitals, as_written };

// How one item words the faults of its list.
struct ListSyntax {
    Wording no_equals;  // left empty by an item that reads the leading "=" itself
    Wording no_open;
    Complaint repeated;  // left empty where attributes may be repeated; CONTEXT always may
    Wording not_attribute;
    Wording no_assignment;  // no "=" after an attribute
    Wording no_separator;
    Closing closing = Closing::anywhere;
    Spelling spelling = Spelling::capitals;
    bool nests = false;       // a sub-block keyword is an attribute too, whose reader takes over at the "="
    bool kind_first = false;  // a key that is no attribute is refused before it can count as a repeat
};

// Hands out the attributes one by one, so that each is checked before the next is read:
//
//     AttributeList list{file, keywords, syntax};
//     while (const auto given = list.next_attribute()) …
//     list.check_mandatory(…);
class AttributeList : public Reader {
public:
    // Reads up to and including "(".
    AttributeList(Input& file, const KeywordTable& keywords, const ListSyntax& syntax);

    // Nothing once ")" has been read.
    std::optional<Attribute> next_attribute();

    // The rest of the list, for an item that checks nothing before it has read ")".
    std::vector<Attribute> read_all();

    // The two halves of `next_attribute`, for a list in which some attribute is not followed by "=" and one token.
    std::optional<Token> next_keyword();
    Attribute read_value(std::string name);

    // Whether the list had given the keyword read last before.
    bool repeated() const { return repeated_; }

    // In place of `next_keyword`, for an item that judges its keys itself: any token, as written.
    std::optional<Token> next_key();

    // For a list whose first entry the item reads itself: the attributes then begin after a comma.
    void take_first_entry() { at_start_ = false; }

    // The same for a list that must begin with a certain attribute. Reads it and its "=", but not its value.
    void expect_first(std::string_view keyword, Complaint otherwise);

    // The value's text, after a complaint if it is longer than its keyword allows.
    std::string limited(const Attribute& given, Complaint too_long) const;

private:
    bool read_separator();

    ListSyntax syntax_;
    bool at_start_ = true;
    bool repeated_ = false;  // the keyword read last
};

}  // namespace vek
