// The measurements of one shape.
#pragma once

#include <cstddef>
#include <limits>

#include "shapes.h"

namespace vek::bench {

// How many times larger the network is than the one that its growth is judged by.
inline constexpr std::size_t growth_factor = 8;

inline constexpr double unmeasured = std::numeric_limits<double>::infinity();

// Seconds of the processor, each the least of all runs.
struct Times {
    double load = unmeasured, reload = unmeasured;
};

struct Figures {
    std::size_t rows = 0;
    std::size_t peak_bytes = 0;  // the most of any load or reload
    double floor = unmeasured;
    Times full, fraction;  // of the network, and of one that is `growth_factor` times smaller
    Times alone, beside;   // of a small network, in an empty database and in that of the large one
};

// Works in a temporary folder. Throws if a load fails or gives a message.
Figures measure(const Shape& shape, std::size_t rows, std::size_t runs);

}  // namespace vek::bench
