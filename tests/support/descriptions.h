// Short descriptions for tests. Whatever comes before the blocks under test stands on line 1, so they begin on
// line 2.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "support/fixture.h"

namespace vek {
inline namespace fixture {

// The network NET with nothing but these TOPOLOGY blocks.
std::string bare_topology(std::string_view blocks);

// NET with the blocks of base.net, followed by these.
std::string topology(std::string_view blocks);

// The same, with these blocks in a later section.
std::string section(std::string_view name, std::string_view blocks);

struct Refusal {
    std::string text;
    std::vector<std::string> errors;
};

// Loads each text, put between `before` and `after`, and expects it to be refused with exactly its errors.
void expect_refusals(std::string_view before, std::string_view after, std::initializer_list<Refusal> cases);

}  // namespace fixture
}  // namespace vek
