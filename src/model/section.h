// The five sections of a description, and the access-list usages that belong to each.
#pragma once

#include "core/value_table.h"

namespace vek {

enum class Section { topology, qos, firewall, routing, customer };

// In the order of Section.
inline constexpr ValueTable sectionnames{"TOPOLOGY", "QOS", "FIREWALL", "ROUTING", "CUSTOMER"};

inline constexpr ValueTable RoutingAccessUsages{"route-filter"};
inline constexpr ValueTable QosAccessUsages{"QOS"};
inline constexpr ValueTable FirewallAccessUsages{"snmp",    "vty",       "aux",         "tftp",
                                                 "console", "interface", "dynamicpool", "distributelist"};

constexpr Vocabulary access_usages(Section section) {
    switch (section) {
    case Section::routing: return RoutingAccessUsages;
    case Section::qos: return QosAccessUsages;
    case Section::firewall: return FirewallAccessUsages;
    default: return {};
    }
}

}  // namespace vek
