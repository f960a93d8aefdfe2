/*
 * Inserts positions by probing from the slot their tag selects, doubling the table before it gets
 * too full for searches to end at a vacant slot.
 */
#include "model/hashed_positions.h"

#include <algorithm>
#include <utility>

namespace vek {

void HashedPositions::add(std::size_t hash, std::size_t position) {
    // An empty table grows here before its first use. With 16 slots, the thirteenth add finds 4 *
    // 12 >= 3 * 16 and doubles to 32.
    if (4 * taken_ >= 3 * slots_.size()) grow();
    place({tag_of(hash), static_cast<std::uint32_t>(position)});
    ++taken_;
}

void HashedPositions::place(Slot slot) {
    std::size_t at = wrapped(slot.tag);
    while (slots_[at].position != vacant) at = wrapped(at + 1);
    slots_[at] = slot;
}

void HashedPositions::grow() {
    const std::size_t size = std::max<std::size_t>(16, 2 * slots_.size());
    // place() needs the new size, so the new slots go in before the old ones are walked. The
    // stored tags suffice to place them again.
    for (const Slot slot : std::exchange(slots_, std::vector<Slot>(size))) {
        if (slot.position != vacant) place(slot);
    }
}

}  // namespace vek
