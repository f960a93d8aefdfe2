// Finds the entries of a sequence by their hashes.
//
// This is a flat table, probed linearly. An unordered_map allocates a node for each key and visits several at each
// lookup and all of them as it grows, which on a large network took longer than storing the rows.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace vek {

class HashedPositions {
public:
    // Among the positions added with this hash, one that `matches`.
    std::optional<std::size_t> find(std::size_t hash, auto&& matches) const {
        if (slots_.empty()) return std::nullopt;
        const std::uint32_t tag = tag_of(hash);
        for (std::size_t at = wrapped(tag); slots_[at].position != vacant; at = wrapped(at + 1)) {
            if (slots_[at].tag == tag && matches(slots_[at].position)) return slots_[at].position;
        }
        return std::nullopt;
    }

    void add(std::size_t hash, std::size_t position);

private:
    static constexpr std::uint32_t vacant = UINT32_MAX;

    struct Slot {
        std::uint32_t tag = 0;
        std::uint32_t position = vacant;
    };

    // The hash of a number is that number. Multiplying by 2^64 over the golden ratio spreads such hashes out.
    static std::uint32_t tag_of(std::uint64_t hash) {
        return static_cast<std::uint32_t>(hash * 0x9E3779B97F4A7C15 >> 32);
    }

    std::size_t wrapped(std::size_t at) const { return at & (slots_.size() - 1); }

    void place(Slot slot);
    void grow();

    std::vector<Slot> slots_;  // a power of two of them, of which a quarter or more are vacant
    std::size_t taken_ = 0;
};

}  // namespace vek
