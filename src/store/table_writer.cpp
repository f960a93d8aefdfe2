#include "store/table_writer.h"

#include <cstdint>
#include <forward_list>
#include <utility>

#include "core/session.h"
#include "core/text.h"

int createfile = 0;

namespace vek {
namespace {

bool lacks_blank(const ColumnLayout& column, std::string_view text) {
    return column.ends_in_blank && !text.ends_with(' ');
}

// Executes the prepared statement. A status that is merely unusual is reported and passes.
bool load_data(std::string_view table) {
    const int status = stmthp.execute(1);
    if (succeeded(status)) return true;
    return checkerr(status, table) && !g_loaderror;
}

bool run(std::string_view statement, std::string_view table) {
    return accepted(stmthp.prepare(statement), table) && load_data(table);
}

std::string placeholders(std::size_t count) {
    std::string text = ":1";
    for (std::size_t position = 2; position <= count; ++position) text += ",:" + std::to_string(position);
    return text;
}

bool insert_row(std::span<const ColumnLayout> columns, std::span<const Value> values, std::string_view table) {
    std::forward_list<std::string> padded;
    const auto bind = [&](std::size_t i) {
        const auto position = static_cast<std::uint32_t>(i + 2);
        if (const int* number = std::get_if<int>(&values[i])) return stmthp.bind(position, *number);
        const auto text = std::get<std::string_view>(values[i]);
        if (lacks_blank(columns[i], text)) return stmthp.bind(position, padded.emplace_front(text) += ' ');
        return stmthp.bind(position, text);
    };
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!accepted(bind(i), table)) return false;
    }
    return load_data(table);
}

std::string literal(const ColumnLayout& column, const Value& value) {
    if (const int* number = std::get_if<int>(&value)) {
        return column.quoted ? formatted("'%d'", *number) : std::to_string(*number);
    }
    const auto text = std::get<std::string_view>(value);
    std::string quoted = "'";
    for (const char c : text) quoted.append(c == '\'' ? 2 : 1, c);
    return quoted + (lacks_blank(column, text) ? " '" : "'");
}

void put(std::FILE* script, const std::string& text) {
    if (script) static_cast<void>(std::fputs(text.c_str(), script));
}

}  // namespace

bool TableWriter::operator()(std::FILE* script) const {
    if (createfile != 0) {
        print(script);
    } else if (!execute()) {
        return false;
    }
    return !quirks_.then || (*quirks_.then)(script);
}

bool TableWriter::execute() const {
    const std::string_view name = layout_.name;
    const std::string table = formatted("table %s", name);
    const std::string insert =
        formatted("INSERT INTO %s VALUES (%s)", name, placeholders(layout_.columns.size() + 1));

    bool good = run(formatted(quirks_.deletion, name, networkid), table);
    bool prepared = false;
    visit_rows_([&](std::span<const Value> values) {
        if (good && !std::exchange(prepared, true)) {
            good = accepted(stmthp.prepare(insert), table) && accepted(stmthp.bind(1, networkid), table);
        }
        good = good && insert_row(layout_.columns, values, table);
    });
    return good;
}

void TableWriter::print(std::FILE* script) const {
    const std::string_view name = layout_.name;
    put(script, formatted("-- Delete %s\n", quirks_.word.empty() ? converttolow(name) : std::string{quirks_.word}));
    put(script, formatted(quirks_.deletion, name, networkid) + ";\n");
    visit_rows_([&](std::span<const Value> values) {
        std::string row = std::to_string(networkid);
        for (std::size_t i = 0; i < values.size(); ++i) row += "," + literal(layout_.columns[i], values[i]);
        put(script, formatted("INSERT INTO %s VALUES (%s);\n", name, row));
    });
    put(script, "\n\n");
}

bool print_project(std::FILE* script) {
    const std::string query = formatted(" SELECT version FROM project WHERE networkid = %d", networkid);
    const NumberQuery version = query_number(query, std::nullopt, "table NETWORKS");
    if (version.failed || g_loaderror) return false;
    if (version.value) return true;

    const std::string insert =
        formatted("INSERT INTO PROJECT VALUES (%d,%d,'%s','%s',%d,'%s',SYSDATE,SYSDATE,%d,'%s')", networkid, 1,
                  "ALPHA", "Initial Version", 1, "orvel", 0, "");
    if (createfile == 0) return run(insert, "table PROJECT");
    put(script, insert + ";\n\n\n");
    return true;
}

}  // namespace vek
