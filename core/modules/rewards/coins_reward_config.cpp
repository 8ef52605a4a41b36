/*
 * Turns the configured amount into a fresh coins item for each grant.
 */
#include "core/modules/rewards/coins_reward_config.h"

namespace core {

std::shared_ptr<IItem> CoinsRewardConfig::GetRewardItem() const {
    auto coins = std::make_shared<CoinsCurrency>();
    coins->SetValue(m_value);
    return coins;
}

}  // namespace core
