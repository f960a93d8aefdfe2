#pragma once

#include "model/section.h"

namespace vek {

// Three sections share the access-list tables. This drops the lists whose usage belongs to `section`, which is
// about to define them anew, and every entry that is left without a list.
void filter_accesslists(Section section);

}  // namespace vek
