/*
 * Grants a skin by building a new PencilItem on each call.
 */
#include "game/configs/pencil_reward_config.h"

namespace game {

std::shared_ptr<core::IItem> PencilRewardConfig::GetRewardItem() const {
    return std::make_shared<PencilItem>(Id(), 1.0, ColorType);
}

}  // namespace game
