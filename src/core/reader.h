#pragma once

#include <optional>
#include <string_view>

#include "core/keywords.h"
#include "core/messages.h"
#include "core/tokenizer.h"

namespace vek {

// Reads one block or item with its keyword table, and remembers the keywords met in it.
class Reader {
public:
    Reader(Input& file, const KeywordTable& keywords) : file_{file}, keywords_{keywords} {}

    Input& file() const { return file_; }

    // The line at which the block or item began: that is, when this reader was made.
    int start_line() const { return start_line_; }

    Token next() { return file_.get_token(keywords_); }
    Token next_in_capitals();

    // Any token that the tokenizer does not reject.
    Token next_name(Complaint rejected);

    // The word that opens a block's next item, in capitals; nothing at END or at a token that the tokenizer
    // rejected. The end of the file comes as a token, for the block to refuse in its own words.
    std::optional<Token> next_item();

    // The complaints are about the token found in place of the one expected. The token is the file's current
    // one: it holds until the next is read.
    const Token& expect(TokenId id, Complaint otherwise);
    void expect_text(std::string_view text, Complaint otherwise);
    void expect_word(std::string_view capitals, Complaint otherwise);  // in any case, keyword or not
    void expect_attribute(std::string_view keyword, Complaint otherwise);

    // Notes that a keyword, spelt as in the table, was met. False when it had been before.
    bool set_foundflag(std::string_view keyword);
    void clear_foundflag() { found_ = 0; }
    bool found(std::string_view keyword) const { return (found_ & keywords_.set_of(keyword)) != 0; }

    // The first mandatory keyword that was not met, and a complaint of it.
    std::optional<std::string_view> first_missing() const { return keywords_.validate_mandatoryfields(found_); }
    void check_mandatory(Complaint missing, int line = Line) const;

    // Complains of a value longer than its keyword allows, and says whether it is short enough.
    bool check_length(std::string_view keyword, std::string_view value, Complaint too_long, int line = Line) const;

private:
    Input& file_;
    const KeywordTable& keywords_;
    KeywordTable::RowSet found_ = 0;
    int start_line_ = Line;
};

}  // namespace vek
