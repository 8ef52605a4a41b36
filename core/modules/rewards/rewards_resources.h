#pragma once
// The rewards with their icons, as settings data: a resources asset holds groups of
// rows, a row one reward with its icon and optional small icon (sprite keys of the
// catalogue). Lookups go through the groups in order, then their rows in order; the
// first match wins.
//
// JSON of one resources asset (a row either carries its reward or names one the project
// binds elsewhere, such as the game's pencil skins; named ones are linked when the asset
// is bound, see RewardsResourcesManager):
//   {"m_rewardsResourcesGroups": [{"m_rewardResourcesDatas": [
//       {"m_rewardConfigId": "crayon_red", "m_rewardIconSprite": "Rewards/crayon_red"},
//       {"m_rewardConfig": {"$type": "Modules.Rewards.CoinsRewardConfig", "m_name": "coins_300", "m_value": 300},
//        "m_rewardIconSprite": "Rewards/coins", "m_rewardSmallIconSprite": "Rewards/coins_small"}]}]}

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/modules/rewards/reward_config.h"
#include "platform/assets/asset_handle.h"

namespace platform::di {
class Container;
}  // namespace platform::di

namespace core {

class AssetsProvider;

namespace rewards {

// Empty or only white space.
bool IsBlank(std::string_view id);
// "Gifts/ui_" + "Coins" for an id starting with "coin" (exact case), else the id.
std::string ModelForUIKey(std::string_view itemId);

// How a model load ended: `succeeded` with the handle (null for a blank id: nothing to
// load), or not (the handle failed, or null when there was no asset provider).
using ModelLoaded = std::function<void(bool succeeded, const platform::assets::AssetHandlePtr& handle)>;
// Loads the asset named `key` through `provider`, then runs `done` (at once when there is
// no key or no provider, the latter logged). Null when nothing was loaded.
platform::assets::AssetHandlePtr LoadModel(AssetsProvider* provider, const std::optional<std::string>& key,
                                           ModelLoaded done);

}  // namespace rewards

class RewardResourcesData {
public:
    RewardResourcesData() = default;
    RewardResourcesData(std::shared_ptr<RewardConfig> config, std::string icon,
                        std::optional<std::string> smallIcon = std::nullopt)
        : m_rewardConfig(std::move(config)), m_rewardIconSprite(std::move(icon)), m_rewardSmallIconSprite(std::move(smallIcon)) {}

    // The row's reward: the one it carries, else the linked one it names; null when none.
    const RewardConfig* Config() const { return m_rewardConfig ? m_rewardConfig.get() : m_linked; }
    const std::string& IconSprite() const { return m_rewardIconSprite; }
    const std::optional<std::string>& SmallIconSprite() const { return m_rewardSmallIconSprite; }
    // The icon; none when the row has none.
    std::optional<std::string> Icon() const;
    // The small icon when the row has one, else the icon.
    std::optional<std::string> SmallIconOrIcon() const;

    // "[RewardResourcesData rewardConfig=<config's text> rewardIconSprite=<key>
    // rewardSmallIconSprite=<key>]", empty for what the row lacks.
    std::string ToString() const;

    // Finds the reward the row names among `rewards` (by id, the first one); a row that
    // names one no reward has is logged under `source` and keeps no reward.
    void Link(const std::vector<RewardConfig*>& rewards, std::string_view source);
    void SetLinkedConfigId(std::string id) { m_rewardConfigId = std::move(id); }

    template <class V>
    void Visit(V& v) {
        v("m_rewardConfig", m_rewardConfig);
        v("m_rewardConfigId", m_rewardConfigId);
        v("m_rewardIconSprite", m_rewardIconSprite);
        v("m_rewardSmallIconSprite", m_rewardSmallIconSprite);
    }

private:
    std::shared_ptr<RewardConfig> m_rewardConfig;
    std::optional<std::string> m_rewardConfigId;
    // Owned by the container that binds the rewards, which also holds this row's asset.
    const RewardConfig* m_linked = nullptr;
    std::string m_rewardIconSprite;
    std::optional<std::string> m_rewardSmallIconSprite;
};

struct RewardsResourcesGroup {
    std::vector<RewardResourcesData> m_rewardResourcesDatas;

    template <class V>
    void Visit(V& v) {
        v("m_rewardResourcesDatas", m_rewardResourcesDatas);
    }
};

class RewardsResources {
public:
    // A single resources asset names models as template files.
    static constexpr const char* TemplateFileExtension = ".template";

    // The first row's reward whose id equals the name exactly; rows without one are skipped.
    const RewardConfig* GetRewardConfig(std::string_view rewardName) const;
    // None for a blank id or when no row's reward has the id.
    std::optional<std::string> GetItemIconSprite(std::string_view itemId) const;
    // As above, the row's small icon when it has one, else its icon.
    std::optional<std::string> GetItemSmallIconSprite(std::string_view itemId) const;
    // "Models/" + id + TemplateFileExtension; none for a blank id.
    std::optional<std::string> GetItemModelPrefabPath(std::string_view itemId) const;
    // "Gifts/ui_" + ("Coins" for ids starting with "coin", else the id) + TemplateFileExtension.
    std::optional<std::string> GetItemModelForUIPrefabPath(std::string_view itemId) const;

    // Loads the model by name; `done` runs when it has loaded or failed (at once for a
    // blank id or without an asset provider). The handle is the caller's to release.
    platform::assets::AssetHandlePtr GetItemModelPrefab(std::string_view itemId, rewards::ModelLoaded done = {});
    // The pending load of the UI model, to wait on in a routine; null for a blank id or
    // without an asset provider.
    platform::assets::AssetHandlePtr GetItemModelForUIPrefab(std::string_view itemId);

    // Calls `fn` with every row's reward in search order (rows without one skipped).
    void ForEachRewardConfig(const std::function<void(const RewardConfig&)>& fn) const;

    // The asset provider (taken from the project container when the asset is linked).
    void Construct(AssetsProvider* provider) { m_provider = provider; }
    // Links the rows that name a reward to the rewards bound in `container` and takes
    // its asset provider when none was given.
    void Link(platform::di::Container& container, std::string_view source);
    void Link(const std::vector<RewardConfig*>& rewards, std::string_view source);

    std::vector<RewardsResourcesGroup>& Groups() { return m_rewardsResourcesGroups; }
    const std::vector<RewardsResourcesGroup>& Groups() const { return m_rewardsResourcesGroups; }

    template <class V>
    void Visit(V& v) {
        v("m_rewardsResourcesGroups", m_rewardsResourcesGroups);
    }

    // The first row whose reward has the id; null when none has it.
    const RewardResourcesData* FindRow(std::string_view itemId) const;

private:
    std::vector<RewardsResourcesGroup> m_rewardsResourcesGroups;
    AssetsProvider* m_provider = nullptr;
};

}  // namespace core
