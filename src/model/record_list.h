// The model: one list of records for each stored table, in the order of the file or of the stored rows.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/table.h"

namespace vek {

// Something derived from a list's records, which the list resets when any are removed or changed.
class Derived {
public:
    virtual void reset() = 0;

protected:
    ~Derived() = default;
};

// What the model as a whole asks of each list.
class AnyList {
public:
    AnyList(const AnyList&) = delete;
    AnyList& operator=(const AnyList&) = delete;

    virtual void clear() = 0;

    // Looks at the records appended since the last call, and gives the first text too long for its column.
    virtual std::optional<std::string> check_widths() = 0;

    // Has `derived` reset, once, when records are next removed or changed.
    void watch(Derived& derived) { derived_.push_back(&derived); }

protected:
    AnyList();
    ~AnyList() = default;

    void reset_derived();

    // For a list whose records have all been checked, as it gains one: the next `find_overlong_text` looks at it.
    void await_check();

private:
    std::vector<Derived*> derived_;
    std::size_t rank_;  // in the order of declaration
};

// Empties every list.
void releasememory();

// The first text too long for its column among all records appended since the last call.
std::optional<std::string> find_overlong_text();

template <class RecordType>
class RecordList final : public AnyList {
public:
    using Record = RecordType;

    // The tables are those that hold the records and their sub-lists.
    template <class... Tables>
    explicit RecordList(const Tables&... tables)
        : overlong_text_{[&tables...](const Record& record) {
              std::optional<std::string> found;
              (find_overlong(tables, record, found), ...);
              return found;
          }} {}

    // The record keeps its address, and may be completed until its block ends. The fields that an index looks at
    // must be final, though.
    Record& append(Record record) {
        if (checked_ == records_.size()) await_check();
        return records_.emplace_back(std::move(record));
    }

    // Takes over records that were read back.
    void assign(std::deque<Record> records) {
        records_ = std::move(records);
        renewed();
    }

    void clear() override { assign({}); }

    void erase_if(auto&& unwanted) {
        std::erase_if(records_, unwanted);
        renewed();
    }

    void update(auto&& change) {
        for (Record& record : records_) change(record);
        renewed();
    }

    std::optional<std::string> check_widths() override {
        std::optional<std::string> found;
        for (; checked_ < records_.size() && !found; ++checked_) found = overlong_text_(records_[checked_]);
        return found;
    }

    bool empty() const { return records_.empty(); }
    std::size_t size() const { return records_.size(); }
    const Record& operator[](std::size_t position) const { return records_[position]; }
    const Record& front() const { return records_.front(); }
    auto begin() const { return records_.begin(); }
    auto end() const { return records_.end(); }

private:
    static void find_overlong(const auto& table, const Record& record, std::optional<std::string>& found) {
        for_each_row(table, record, [&](const auto& row) {
            for (const auto& column : table.columns) {
                if (found || column.kind != ColumnKind::text) continue;
                const auto value = std::get<std::string_view>(column.get(row));
                if (!column.fits(value)) found = value;
            }
        });
    }

    void renewed() {
        checked_ = records_.size();
        reset_derived();
    }

    std::deque<Record> records_;
    std::size_t checked_ = 0;
    std::function<std::optional<std::string>(const Record&)> overlong_text_;
};

}  // namespace vek
