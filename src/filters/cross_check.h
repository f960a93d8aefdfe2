#pragma once

namespace vek {

// Warns of each filter that a routing item or a MATCH names and that its node type lacks. A filter may be defined
// after its use, so this waits for the end of a ROUTING section.
void validate_filters();

}  // namespace vek
