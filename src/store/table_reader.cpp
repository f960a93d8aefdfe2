#include "store/table_reader.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/messages.h"
#include "core/session.h"
#include "core/text.h"

namespace vek {
namespace {

constexpr std::size_t longest_numeral = 300;

// The buffer of one selected column, and what its content stands for.
class Cell {
public:
    Cell(const Query& query, const ColumnLayout& column, std::size_t position)
        : column_{column}, mapped_{query.mapped.contains(position)} {
        if (column.kind == ColumnKind::text) {
            text_.resize(column.stored_width() + 1);
            if_null_ = std::string_view{};
        }
        if (query.converted.contains(position)) text_.resize(longest_numeral + 1);
        if (query.zero_if_null.contains(position)) if_null_ = 0;
        if (query.with_fallback.contains(position)) if_null_ = query.quirks.fallback.value;
    }

    // Without an indicator the database itself refuses a NULL, and can say so.
    int define(std::uint32_t position) {
        std::int16_t* indicator = if_null_ ? &indicator_ : nullptr;
        return text_.empty() ? stmthp.define(position, number_, indicator)
                             : stmthp.define(position, text_, indicator);
    }

    // What was fetched, or nothing if it could not be stored again as it is.
    std::optional<Value> value() const {
        if (indicator_ == OCI_IND_NULL) return if_null_;
        if (indicator_ != OCI_IND_NOTNULL) return std::nullopt;  // the database has cut it
        if (text_.empty()) return number_;

        const std::string_view text = text_.data();
        if (column_.kind == ColumnKind::number) return leading_number(text);
        if (!column_.fits(text)) return std::nullopt;
        return mapped_ && text == null_text ? std::string_view{} : text;
    }

private:
    const ColumnLayout& column_;
    bool mapped_;
    std::optional<Value> if_null_;

    std::vector<char> text_;  // empty when a number is fetched
    int number_ = 0;
    std::int16_t indicator_ = OCI_IND_NOTNULL;
};

// A column of an owner's key as compared. In a text NULL, the empty text and "IS NULL" are one, as all three read
// as the empty text.
std::string compared(const ColumnLayout& column) {
    if (column.kind != ColumnKind::text) return std::string{column.name};
    return formatted("NVL(CASE WHEN LENGTH(%s)>0 THEN %s END,'%s')", column.name, column.name, null_text);
}

// " AND (key) IN (SELECT key FROM owners WHERE networkid=…)"
std::string owned_only(const Query& query, const TableLayout& table) {
    if (query.quirks.owners.table.empty()) return {};
    std::string key;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        if (query.owner_key.contains(i)) key.append(key.empty() ? "" : ",").append(compared(table.columns[i]));
    }
    return formatted(" AND (%s) IN (SELECT %s FROM %s WHERE networkid=%d)", key, key, query.quirks.owners.table,
                     networkid);
}

std::string statement_of(const Query& query, const TableLayout& table) {
    std::string columns, order;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        columns.append(i == 0 ? "" : ",").append(table.columns[i].name);
        if (query.order_by.contains(i)) order = formatted(" ORDER BY %s", table.columns[i].name);
    }
    return formatted("SELECT %s FROM %s WHERE networkid=%d%s%s", columns, table.name, networkid,
                     owned_only(query, table), order);
}

bool define_all(std::span<Cell> cells) {
    std::uint32_t position = 0;
    for (Cell& cell : cells) {
        if (const int status = cell.define(++position); status != OCI_SUCCESS) {
            checkerr(status);
            return false;
        }
    }
    return true;
}

bool execute(const Query& query) {
    const int status = stmthp.execute(0);
    if (status == OCI_SUCCESS || status == OCI_NO_DATA) return true;
    addtooutput(query.table_line);
    checkerr(status);
    return false;
}

bool read_row(std::span<const Cell> cells, std::vector<Value>& values) {
    values.clear();
    for (const Cell& cell : cells) {
        const std::optional<Value> value = cell.value();
        if (!value) return false;
        values.push_back(*value);
    }
    return true;
}

bool fetch_all(const Query& query, std::span<const Cell> cells, const RowVisitor& visit) {
    std::vector<Value> values;
    int status = stmthp.fetch();
    for (; succeeded(status) && read_row(cells, values); status = stmthp.fetch()) visit(values);
    if (status == OCI_NO_DATA) return true;

    addtooutput(query.quirks.fetch_line.empty() ? query.table_line : query.quirks.fetch_line);
    if (query.quirks.explains_fetch) checkerr(status);
    warn("Error in loading data.\n");
    return false;
}

}  // namespace

bool Query::run(const TableLayout& table, const RowVisitor& visit) const {
    std::vector<Cell> cells;
    cells.reserve(table.columns.size());
    for (const ColumnLayout& column : table.columns) cells.emplace_back(*this, column, cells.size());

    const bool complete = accepted(stmthp.prepare(statement_of(*this, table))) && define_all(cells) &&
                          execute(*this) && fetch_all(*this, cells, visit);
    if (!complete) g_loaderror = true;
    return complete;
}

}  // namespace vek
