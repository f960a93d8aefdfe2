// The writer replaces every table of the network, so what a file does not define has to be in the model too. It is
// read back before the first section, and each section then drops what it is about to define anew.
#pragma once

#include <set>

#include "model/section.h"

namespace vek {

// Reads the stored data that a file beginning with this section keeps. False after a failure, which has been
// reported.
bool retrieve_data(Section first, bool overwritedata);

// Empties the lists of a section at its header. With `overwritedata`, the data that depends on the section goes
// too, unless it comes from the sections that the file has `carried` before.
void clear_structures(Section section, bool overwritedata, const std::set<Section>& carried);

}  // namespace vek
