// What the writer, the readers and the change check ask of a table's declaration.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "core/text.h"
#include "model/table.h"

namespace vek {

// Receives the values of one row, in the order of the columns. They last until it returns.
using RowVisitor = std::function<void(std::span<const Value>)>;

template <class Row, std::size_t Size>
std::array<Value, Size> values_of(const Table<Row, Size>& table, const Row& row) {
    std::array<Value, Size> values;
    for (std::size_t i = 0; i < Size; ++i) values[i] = table.columns[i].get(row);
    return values;
}

// Some columns of a table: "domainname nodetype", or all_but("sequence"), or all_columns.
struct ColumnNames {
    std::string_view names;
    bool inverted = false;

    constexpr ColumnNames(const char* text = "", bool all_others = false) : names{text}, inverted{all_others} {}
};

constexpr ColumnNames all_but(const char* names) { return {names, true}; }

inline constexpr ColumnNames all_columns = all_but("");

namespace detail {

// Not constexpr, so that reaching it stops the compiler with this name in its message.
void table_has_no_such_column();

}  // namespace detail

// The positions of the named columns, found when compiled.
class ColumnSet {
public:
    template <class Row, std::size_t Size>
    consteval ColumnSet(const Table<Row, Size>& table, ColumnNames columns) {
        static_assert(Size <= 64);
        for (std::string_view rest = columns.names; !rest.empty(); take_while(rest, is_space)) {
            const std::string_view name = take_while(rest, [](char c) { return !is_space(c); });
            std::size_t position = 0;
            while (position < Size && table.columns[position].name != name) ++position;
            if (position == Size) detail::table_has_no_such_column();
            bits_ |= std::uint64_t{1} << position;
        }
        if (columns.inverted) bits_ = ~bits_;
    }

    constexpr bool contains(std::size_t position) const { return ((bits_ >> position) & 1) != 0; }

private:
    std::uint64_t bits_ = 0;
};

}  // namespace vek
