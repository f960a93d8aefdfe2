// A word is a keyword only where the table of the block being read lists it:
//
//     constexpr KeywordTable servicetypestokens{"BEGIN END =", {
//         mandatory(attribute("SERVICENAME", 30)), list_attribute("HOSTTYPE", 30), subblock("VARIABLE")}};
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>

#include "core/text.h"
#include "core/token.h"

namespace vek {

enum class Presence { optional, mandatory, by_vendor };

struct token_entry {
    std::string_view keyword;
    TokenId id = TokenId::word;
    std::size_t max_length = 0;  // of the keyword's value, where its reader applies one
    Presence presence = Presence::optional;
};

constexpr token_entry attribute(std::string_view keyword, std::size_t max_length = 0) {
    return {keyword, TokenId::attribute, max_length};
}

constexpr token_entry list_attribute(std::string_view keyword, std::size_t max_length = 0) {
    return {keyword, TokenId::list_attribute, max_length};
}

constexpr token_entry subblock(std::string_view keyword, std::size_t max_length = 0) {
    return {keyword, TokenId::subblock, max_length};
}

constexpr token_entry mandatory(token_entry entry) {
    entry.presence = Presence::mandatory;
    return entry;
}

class KeywordTable {
public:
    // A set of a table's rows, one bit for each.
    using RowSet = std::uint64_t;

    // `framing` names those of BEGIN END ( ) = # that the table lists besides its own rows.
    constexpr KeywordTable(std::string_view framing, std::initializer_list<token_entry> rows) {
        for (const token_entry& row : rows) add(row);
        for (const token_entry& row : framing_rows) {
            if (framing.find(row.keyword) != std::string_view::npos) add(row);
        }
    }

    constexpr std::span<const token_entry> rows() const { return {rows_.data(), size_}; }

    // The row of a word written in any case.
    constexpr const token_entry* find(std::string_view word) const {
        for (RowSet candidates = buckets_[bucket_of(word)]; candidates != 0; candidates &= candidates - 1) {
            const token_entry& row = rows_[static_cast<std::size_t>(std::countr_zero(candidates))];
            if (equal_ignoring_case(row.keyword, word)) return &row;
        }
        return nullptr;
    }

    // The set that holds just this keyword, spelt as in the table; empty for any other text.
    constexpr RowSet set_of(std::string_view keyword) const {
        const token_entry* row = find(keyword);
        return row && row->keyword == keyword ? RowSet{1} << (row - rows_.data()) : 0;
    }

    // Whether a value is within its keyword's maximum length. With no maximum, only the empty value is.
    constexpr bool check_tokenlength(std::string_view keyword, std::string_view value) const {
        const token_entry* row = find(keyword);
        return value.size() <= (row && row->keyword == keyword ? row->max_length : 0);
    }

    // The first mandatory keyword that is not among those `found`, or that the vendor's `block` does not take.
    std::optional<std::string_view> validate_mandatoryfields(RowSet found, std::string_view vendor = "CISCO",
                                                             std::string_view block = {}) const;

private:
    static constexpr std::array<token_entry, 6> framing_rows{{{"BEGIN", TokenId::begin},
                                                              {"END", TokenId::end},
                                                              {"(", TokenId::open},
                                                              {")", TokenId::close},
                                                              {"=", TokenId::equals},
                                                              {"#", TokenId::hash}}};
    static constexpr std::size_t bucket_count = 32;

    static constexpr std::size_t bucket_of(std::string_view word) {
        return word.empty() ? 0 : (static_cast<unsigned char>(to_small(word.back())) + word.size()) % bucket_count;
    }

    constexpr void add(const token_entry& row) {
        rows_.at(size_) = row;
        buckets_[bucket_of(row.keyword)] |= RowSet{1} << size_++;
    }

    std::array<token_entry, 48> rows_{};
    std::size_t size_ = 0;
    std::array<RowSet, bucket_count> buckets_{};
};

}  // namespace vek
