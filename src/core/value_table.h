// A value table is the vocabulary of an attribute:
//
//     constexpr ValueTable Direction{"in", "out"};
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace vek {

template <std::size_t Size>
struct ValueTable : std::array<std::string_view, Size> {};

template <class... Words>
ValueTable(Words...) -> ValueTable<sizeof...(Words)>;

// A value table of any size, for passing one on.
using Vocabulary = std::span<const std::string_view>;

// Whether the word is in the table, exactly as written.
constexpr bool validate_var(Vocabulary table, std::string_view word) {
    return std::ranges::find(table, word) != table.end();
}

}  // namespace vek
