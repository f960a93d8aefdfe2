// Other sections' data, and whatever was provisioned, rests on the stored topology and customer types. So a section
// that is loaded again may add to them, but must bring back every stored row.
#pragma once

namespace vek {

// Each compares the stored tables of its section with the model. False at the first row that is lost or changed,
// or at a failed read; either has been reported.
bool VEK_validateTopology();
bool VEK_validateCustomer();

}  // namespace vek
