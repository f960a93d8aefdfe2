// Work is measured in a process of its own, so that it finds no heap that earlier work has warmed or grown.
#pragma once

#include <cstddef>
#include <functional>

namespace vek::bench {

struct Cost {
    double seconds = 0;          // of the processor, in the process and in the kernel
    std::size_t peak_bytes = 0;  // resident, of the whole process
};

// What `work` costs this process.
Cost cost_of(const std::function<void()>& work);

// Calls `measure` in a new process. Throws if it does.
Cost in_own_process(const std::function<Cost()>& measure);

}  // namespace vek::bench
