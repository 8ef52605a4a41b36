#pragma once
// Coins as a reward: grants that many coins (the "Coins" item).
//
// JSON (embedded where a config names a RewardConfig):
//   {"$type": "Modules.Rewards.CoinsRewardConfig", "m_name": "coins_300", "m_value": 300}

#include <memory>

#include "core/modules/rewards/reward_config.h"

namespace core {

class CoinsRewardConfig final : public RewardConfig {
public:
    // A new CoinsCurrency holding Value().
    std::shared_ptr<IItem> GetRewardItem() const override;

    double Value() const { return m_value; }
    void SetValue(double value) { m_value = value; }

    template <class V>
    void Visit(V& v) {
        RewardConfig::Visit(v);
        v("m_value", m_value);
    }

private:
    double m_value = 0.0;
};

}  // namespace core
