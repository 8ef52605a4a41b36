#pragma once
// The rewards' "$type" names (the reward kinds, the character item) and the rewards
// manager's settings asset, registered in their own .cpp so that the manager's reader is
// compiled once, apart from core's other types. RegisterCoreTypes calls it.

namespace core {

void RegisterRewardTypes();

}  // namespace core
