// Counts the calls of an environment, and knows which of them are to fail.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "oci_host.h"

namespace oci {

class Faults {
public:
    // Forgets the faults whose call has passed, which every count would otherwise look at again.
    void plan(Call kind, std::size_t nth, int status) {
        std::erase_if(planned_, [this](const Fault& fault) { return fault.number <= calls(fault.kind); });
        planned_.push_back({kind, calls(kind) + nth, status});
    }

    std::size_t calls(Call kind) const { return calls_[index(kind)]; }

    // Counts a call. Returns the status planned for it, or OCI_SUCCESS.
    int count(Call kind) {
        ++calls_[index(kind)];
        ++calls_[index(Call::any)];
        for (const Fault& fault : planned_) {
            const bool applies = fault.kind == kind || fault.kind == Call::any;
            if (applies && fault.number == calls(fault.kind)) return fault.status;
        }
        return OCI_SUCCESS;
    }

private:
    struct Fault {
        Call kind;
        std::size_t number;
        int status;
    };

    static std::size_t index(Call kind) { return static_cast<std::size_t>(kind); }

    std::array<std::size_t, static_cast<std::size_t>(Call::lob_write) + 1> calls_{};
    std::vector<Fault> planned_;
};

}  // namespace oci
