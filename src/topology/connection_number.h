#pragma once

namespace vek {

// The number of the CONNECTIONTYPE or LOGICAL-PATH block begun last. Both kinds count on it, from 1 in file order.
inline int g_connectionno = 0;

}  // namespace vek
