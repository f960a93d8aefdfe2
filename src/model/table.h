// A stored table is declared once, as its name and one column for each field of its row:
//
//     inline constexpr Table domains_table{"DOMAIN", text<&domains_rec::domainname>("domainname", 30)};
//
// The schema, the statements, the script and the width check all derive from that. Every table also begins with
// the column `networkid`, which no record holds and no declaration repeats.
#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace vek {

// Follows a chain of member pointers: `member<&A::b, &B::c>(a)` is `a.b.c`.
template <auto... Path>
inline constexpr auto member = [](auto& object) -> auto& { return (object.*....*Path); };

enum class ColumnKind { number, text, date };

struct ColumnLayout {
    std::string_view name;
    ColumnKind kind = ColumnKind::number;
    std::size_t width = 0;       // the most bytes of a text
    bool ends_in_blank = false;  // a text that is stored with a blank after it
    bool quoted = false;         // a number that the script writes between quotes

    constexpr std::size_t stored_width() const { return ends_in_blank ? width + 1 : width; }

    constexpr bool fits(std::string_view value) const {
        return value.size() <= (value.ends_with(' ') ? stored_width() : width);
    }
};

struct TableLayout {
    std::string_view name;
    std::vector<ColumnLayout> columns;
};

using Value = std::variant<int, std::string_view>;

template <class Row>
struct Column : ColumnLayout {
    Value (*get)(const Row&) = nullptr;
    void (*set)(Row&, Value) = nullptr;

    constexpr Column ending_in_blank() && {
        ends_in_blank = true;
        return *this;
    }

    constexpr Column written_as(Value (*stored)(const Row&)) && {
        get = stored;
        return *this;
    }

    constexpr Column quoted_in_script() && {
        quoted = true;
        return *this;
    }
};

// Columns that recur together in several tables.
template <class Row, std::size_t Size>
using ColumnGroup = std::array<Column<Row>, Size>;

namespace detail {

template <class Row, class Field, class... Rest>
Row row_of(Field Row::*, Rest...);

template <class Row, std::size_t Size>
Row row_of(const ColumnGroup<Row, Size>&);

template <class Row>
constexpr ColumnGroup<Row, 1> as_group(const Column<Row>& column) {
    return {column};
}

template <class Row, std::size_t Size>
constexpr ColumnGroup<Row, Size> as_group(const ColumnGroup<Row, Size>& columns) {
    return columns;
}

template <class Row, std::size_t... Sizes>
constexpr auto joined(const ColumnGroup<Row, Sizes>&... groups) {
    ColumnGroup<Row, (Sizes + ...)> all;
    auto next = all.begin();
    ((next = std::copy(groups.begin(), groups.end(), next)), ...);
    return all;
}

// `Stored` is the alternative of Value that the field travels as.
template <class Stored, auto... Path>
constexpr auto column(const ColumnLayout& layout) {
    using Row = decltype(row_of(Path...));
    using Field = std::remove_cvref_t<decltype(member<Path...>(std::declval<Row&>()))>;
    return Column<Row>{
        layout, [](const Row& row) -> Value { return Stored{member<Path...>(row)}; },
        [](Row& row, Value value) { member<Path...>(row) = static_cast<Field>(std::get<Stored>(value)); }};
}

}  // namespace detail

template <auto... Path>
constexpr auto text(std::string_view name, std::size_t width) {
    return detail::column<std::string_view, Path...>({name, ColumnKind::text, width});
}

template <auto... Path>
constexpr auto number(std::string_view name) {
    return detail::column<int, Path...>({name, ColumnKind::number});
}

// Joins columns and groups of columns into one group.
constexpr auto group(const auto&... columns) { return detail::joined(detail::as_group(columns)...); }

template <class RowType, std::size_t Size>
struct Table {
    using Row = RowType;

    std::string_view name;
    ColumnGroup<Row, Size> columns;

    constexpr Table(std::string_view table_name, const auto&... declared)
        : name{table_name}, columns{group(declared...)} {}

    TableLayout layout() const { return {name, {columns.begin(), columns.end()}}; }
};

template <class First, class... Rest>
Table(std::string_view, const First& first, const Rest&... rest)
    -> Table<decltype(detail::row_of(group(first))), std::tuple_size_v<decltype(group(first, rest...))>>;

// Visits the rows that a record gives a table: the record itself or, where the table holds the record's
// sub-list, each of `rows_of(record)`.
template <class Row, std::size_t Size, class Record>
void for_each_row(const Table<Row, Size>&, const Record& record, auto&& visit) {
    if constexpr (std::same_as<Row, Record>) {
        visit(record);
    } else {
        for (const Row& row : rows_of(record)) visit(row);
    }
}

}  // namespace vek
