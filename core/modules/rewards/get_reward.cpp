/*
 * Grants a reward in one pass: the config makes a new item, the user takes it, and the user is
 * saved.
 */
#include "core/modules/rewards/get_reward.h"

#include "core/contracts/i_analytics.h"
#include "core/modules/rewards/reward_config.h"
#include "core/modules/user/user.h"
#include "platform/di/container.h"
#include "platform/engine/game_object.h"
#include "platform/log/log.h"

namespace core {

void GetReward::Construct(platform::di::Container& container) {
    m_user = container.TryResolve<User>();
    m_analytics = container.TryResolve<IAnalytics>();
}

void GetReward::Apply(const RewardConfig& config) {
    if (!m_user) {
        platform::Log::Error(platform::Str("GetReward: no user to grant ", config.ToString(), " to"));
        return;
    }
    auto item = config.GetRewardItem();
    if (!item) {
        platform::Log::Error(platform::Str("GetReward: ", config.ToString(), " gives no item"));
        return;
    }
    m_user->AddItem(item, true, true);
    // Saved after AddItem, so the saved state includes the new item.
    m_user->Save();
}

void GetReward::Apply(const RewardConfig& config, std::string_view /*placement*/) { Apply(config); }

// Adds a bare component: the service pointers are not carried over, so Apply on the copy only logs
// until Construct or SetServices has run.
bool GetReward::CloneInto(platform::GameObject& target) const {
    target.AddComponent<GetReward>();
    return true;
}

}  // namespace core
