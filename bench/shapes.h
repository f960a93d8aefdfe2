// Valid networks of any size, each of which grows in one direction.
#pragma once

#include <cstddef>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

namespace vek::bench {

// A stretch of a description. One that holds "{n}" or "{subnet}" is written once for each unit of the network, with
// the unit's number and with an address of its own.
using Passage = std::string_view;

struct Shape {
    std::string_view name;
    std::size_t rows_per_unit;
    std::vector<Passage> passages;  // what follows the small topology that all shapes share
};

std::span<const Shape> shapes();

// Writes a description that stores about so many rows, and at least one unit.
void generate(std::ostream& out, const Shape& shape, std::string_view network, std::size_t rows);

}  // namespace vek::bench
