#include "schema.h"

#include <vek/vekload.h>

#include <span>
#include <string>

namespace vek::host {
namespace {

std::span<const VEK_table> tables() {
    std::size_t count = 0;
    const VEK_table* first = VEK_tables(&count);
    return {first, count};
}

std::string definition(const VEK_column& column) {
    const std::string name = column.name;
    if (column.kind == VEK_NUMBER) return name + " INTEGER";
    if (column.width == 0) return name + " TEXT";
    // The length of a text counts characters; a width counts bytes.
    return name + " TEXT CHECK (length(CAST(" + name + " AS BLOB)) <= " + std::to_string(column.width) + ")";
}

// There are no keys, because equal rows are legal.
std::string definition(const VEK_table& table) {
    const std::string name = table.name;
    std::string sql = "CREATE TABLE " + name + " (";
    const char* separator = "\n    ";
    for (const VEK_column& column : std::span{table.columns, table.column_count}) {
        sql += separator + definition(column);
        separator = ",\n    ";
    }
    return sql + "\n);\nCREATE INDEX " + name + "_networkid ON " + name + " (networkid);\n";
}

bool has_any_table(oci::Session& session) {
    std::string names;
    for (const VEK_table& table : tables()) names.append(names.empty() ? "'" : ", '").append(table.name) += '\'';
    return !session.query("SELECT 1 FROM sqlite_master WHERE name COLLATE NOCASE IN (" + names + ")").empty();
}

}  // namespace

void ensure_schema(oci::Session& session) {
    session.begin();  // before looking, or two first loads would both find nothing
    if (!has_any_table(session)) {
        for (const VEK_table& table : tables()) session.execute(definition(table));
    }
    session.commit();
}

}  // namespace vek::host
