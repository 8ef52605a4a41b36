#pragma once
// The slot rules a region follows, on its reserved flags (1 reserved, 0 free): which
// free slot is nearest, and which slots a throw reserves.

#include <vector>

namespace game::coloring {

// Among the free slots other than `index`, the one with the smallest |index - k|; the
// lower one on equal distance; -1 when there is none.
int NearestFreeSlot(const std::vector<int>& reserved, int index);
// The lowest free slot; -1 when every slot is taken.
int FirstFreeSlot(const std::vector<int>& reserved);
bool HasFreeSlot(const std::vector<int>& reserved);

// The slots a throw at `index` takes: the list starts with index. A count of 0 (or
// less) reserves nothing, the list is just [index] (the pencil still needs somewhere to
// land). Otherwise index is reserved and then, count - 1 times, the nearest free slot
// to index, stopping early when none is left. An index outside the region reserves
// nothing.
std::vector<int> ReserveSlots(std::vector<int>& reserved, int index, int count);

}  // namespace game::coloring
