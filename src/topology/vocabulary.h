// The value tables that several TOPOLOGY and CUSTOMER blocks use.
#pragma once

#include <string_view>

#include "core/value_table.h"

namespace vek {

inline constexpr ValueTable RemoteAddrTypes{"STATIC", "DYNAMIC", "NONE"};
inline constexpr ValueTable NatTypes{"STATIC", "DYNAMIC", "BOTH", "NONE"};
inline constexpr ValueTable Scope{"INTERNAL", "EXTERNAL"};
inline constexpr ValueTable RoutedProtocols{"IP", "IPX", "BOTH"};

// How a word of `RoutedProtocols` is stored.
constexpr int routed_protocols_code(std::string_view word) {
    if (word == "IP") return 0;
    return word == "IPX" ? 1 : 2;
}

}  // namespace vek
