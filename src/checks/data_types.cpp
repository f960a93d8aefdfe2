#include "checks/data_types.h"

#include <algorithm>

#include "core/text.h"
#include "model/index.h"
#include "model/network.h"

namespace vek {
namespace {

constexpr TypedName vardatatypes[] = {
    {"NUMBER", DataType::number},           {"RANGE", DataType::number},  {"DYNAMIC-LIST", DataType::number},
    {"STATIC-LIST", DataType::static_list}, {"STRING", DataType::string}, {"BOOLEAN", DataType::boolean},
};

bool is_number(const listvalues_rec& element) { return checkisnumber(element.elementvalue); }

}  // namespace

DataType getdatatypes(std::string_view type_name) {
    return validate_systemvar(vardatatypes, type_name).value_or(DataType::none);
}

DataType check_listtype(std::string_view listname, DataType type) {
    static Index<prlistvalues, &listvalues_rec::listname, &is_number> elements;
    return type == DataType::static_list && !elements.contains(listname, false) ? DataType::number : type;
}

std::optional<DataType> validate_systemvar(std::span<const TypedName> table, std::string_view name) {
    const auto row = std::ranges::find(table, name, &TypedName::name);
    return row == table.end() ? std::nullopt : std::optional{row->type};
}

}  // namespace vek
