// The table declarations, as the C interface shows them.
#include <exception>
#include <vector>

#include "store/writer.h"
#include "vek/vekload.h"

namespace vek {
namespace {

VEK_kind public_kind(ColumnKind kind) {
    return kind == ColumnKind::number ? VEK_NUMBER : kind == ColumnKind::text ? VEK_TEXT : VEK_DATE;
}

// Names are declared as string literals, so they end in a zero and last for ever.
struct Catalogue {
    std::vector<std::vector<VEK_column>> columns;
    std::vector<VEK_table> tables;

    Catalogue() {
        for (const TableLayout& layout : table_layouts()) {
            auto& own = columns.emplace_back(1, VEK_column{"networkid", VEK_NUMBER, 0});
            for (const ColumnLayout& column : layout.columns) {
                own.push_back({column.name.data(), public_kind(column.kind), column.stored_width()});
            }
            tables.push_back({layout.name.data(), own.data(), own.size()});
        }
    }
};

}  // namespace
}  // namespace vek

const VEK_table* VEK_tables(size_t* count) try {
    static const vek::Catalogue catalogue;
    *count = catalogue.tables.size();
    return catalogue.tables.data();
} catch (const std::exception&) {
    *count = 0;
    return nullptr;
}
