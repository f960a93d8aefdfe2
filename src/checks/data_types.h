// The data types of variables, and of the values that refer to them.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace vek {

enum class DataType {
    none = 0,        // an empty value, an unknown type name, an address or an interface
    expression = 8,  // a value with other text besides its references, which are all numbers
    string = 11,     // also a value with a reference that is no number
    number = 12,
    boolean = 13,
    static_list = 17,  // with an element that is no number
};

// The type that a variable's TYPE names.
DataType getdatatypes(std::string_view type_name);

// Makes a number of a static list whose elements are all numbers, and leaves any other type as it is.
DataType check_listtype(std::string_view listname, DataType type);

struct TypedName {
    std::string_view name;
    DataType type;
};

std::optional<DataType> validate_systemvar(std::span<const TypedName> table, std::string_view name);

}  // namespace vek
