// Looks for every stored row of a table among the parsed records.
#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/record_list.h"
#include "store/columns.h"
#include "store/table_reader.h"

namespace vek {

// How a parsed record must agree with a stored row. The columns that are not named may change freely.
struct Compared {
    ColumnNames equal;
    ColumnNames may_grow;    // a maximum
    ColumnNames may_shrink;  // a minimum
};

// What is compared of one row.
struct Traits {
    struct Limits {
        int maximum = 0, minimum = 0;

        bool operator==(const Limits&) const = default;
    };

    std::string key;  // all the columns that must be equal
    Limits limits;

    bool operator==(const Traits&) const = default;
};

struct ComparedColumns {
    ColumnSet equal, may_grow, may_shrink;
    ColumnSet mapped;  // where "IS NULL" reads back as empty, it must count as empty in a parsed record too

    Traits traits_of(std::span<const Value> values) const;
};

// The parsed records of a table, ready to be asked about stored rows.
class Candidates {
public:
    Candidates(const auto& rows, const auto& comparison) {
        limits_.reserve(rows.size());
        for (const auto& row : rows) add(comparison.traits_of(row));
        arrange();
    }

    // Whether one of them has the same key, and limits at least as wide.
    bool cover(const Traits& stored) const;

private:
    void add(Traits traits);
    void arrange();

    // For each key by falling maximum, each with the lowest minimum up to there.
    std::unordered_map<std::string, std::vector<Traits::Limits>> limits_;
};

template <class Row, std::size_t Size>
class Comparison {
public:
    consteval Comparison(const TableReader<Row, Size>& reader, const Compared& compared)
        : table_{reader.table()},
          columns_{{reader.table(), compared.equal},
                   {reader.table(), compared.may_grow},
                   {reader.table(), compared.may_shrink},
                   reader.mapped()} {}

    Traits traits_of(const Row& row) const { return columns_.traits_of(values_of(table_, row)); }

    // For a table of entries: whether those of one record cover those of another.
    bool covers_all(const auto& parsed, const auto& stored) const {
        const std::vector<Row> wanted = rows_of(stored);
        if (wanted.empty()) return true;
        const Candidates candidates{rows_of(parsed), *this};
        return std::ranges::all_of(wanted, [&](const Row& row) { return candidates.cover(traits_of(row)); });
    }

private:
    const Table<Row, Size>& table_;
    ComparedColumns columns_;
};

template <class Row, std::size_t Size>
class Comparer {
public:
    using Complain = void (*)(const Row& stored);

    consteval Comparer(const TableReader<Row, Size>& reader, const RecordList<Row>& parsed,
                       const Compared& compared, std::type_identity_t<Complain> complain)
        : reader_{reader}, parsed_{parsed}, comparison_{reader, compared}, complain_{complain} {}

    // Rows are compared as they are fetched, but the table is read to its end: a failed read is reported alone.
    bool operator()() const {
        auto in_step = parsed_.begin();
        std::optional<Candidates> candidates;
        std::optional<Row> lost;
        const bool read = reader_.for_each([&](Row&& stored) {
            if (lost) return;
            const Traits traits = comparison_.traits_of(stored);
            // Most tables are unchanged or have grown at the end, and need no index.
            if (in_step != parsed_.end() && comparison_.traits_of(*in_step++) == traits) return;
            if (!candidates) candidates.emplace(parsed_, comparison_);
            if (!candidates->cover(traits)) lost = std::move(stored);
        });
        if (read && lost) complain_(*lost);
        return read && !lost;
    }

private:
    const TableReader<Row, Size>& reader_;
    const RecordList<Row>& parsed_;
    Comparison<Row, Size> comparison_;
    Complain complain_;
};

}  // namespace vek
