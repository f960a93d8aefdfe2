#pragma once

#include <set>

#include "model/section.h"

namespace vek {

// Three sections share the access-list tables. This drops the lists whose usage belongs to `section`, which is
// about to define them anew, and every entry that is left without a list.
void filter_accesslists(Section section);

// Drops all lists, with their entries, but those whose usage belongs to one of the sections.
void keep_accesslists_of(const std::set<Section>& sections);

}  // namespace vek
