/*
 * Searches a region's flags for free slots, treating any non-zero flag as taken. Only ReserveSlots
 * writes to the flags, and it marks each slot before searching again, so the same slot is not
 * found twice.
 */
#include "game/coloring/slot_rules.h"

#include <cstdlib>

namespace game::coloring {

int NearestFreeSlot(const std::vector<int>& reserved, int index) {
    int best = -1;
    int bestDistance = 0;
    // Ascending order, and only a strictly nearer slot replaces: ties go to the lower.
    for (int k = 0; k < static_cast<int>(reserved.size()); ++k) {
        // The index itself may lie outside the list: with -1 the lowest free slot is the nearest.
        if (k == index || reserved[static_cast<size_t>(k)] != 0) continue;
        const int distance = std::abs(index - k);
        if (best < 0 || distance < bestDistance) {
            best = k;
            bestDistance = distance;
        }
    }
    return best;
}

int FirstFreeSlot(const std::vector<int>& reserved) {
    for (size_t k = 0; k < reserved.size(); ++k)
        if (reserved[k] == 0) return static_cast<int>(k);
    return -1;
}

bool HasFreeSlot(const std::vector<int>& reserved) { return FirstFreeSlot(reserved) >= 0; }

// With flags 0 0 0 1 0, index 2 and count 3, the result is [2, 1, 0]: slot 1 is nearest, then 0
// and 4 tie at distance 2.
std::vector<int> ReserveSlots(std::vector<int>& reserved, int index, int count) {
    std::vector<int> slots{index};
    if (count <= 0 || index < 0 || index >= static_cast<int>(reserved.size())) return slots;
    reserved[static_cast<size_t>(index)] = 1;
    for (int i = 1; i < count; ++i) {
        const int next = NearestFreeSlot(reserved, index);
        if (next < 0) break;
        reserved[static_cast<size_t>(next)] = 1;
        slots.push_back(next);
    }
    return slots;
}

}  // namespace game::coloring
