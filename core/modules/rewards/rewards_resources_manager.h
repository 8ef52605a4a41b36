#pragma once
// Finds a reward by id for the gallery, the pencils, the shop and the gift panels, with
// its icons, and builds the asset keys of the item models. One settings asset, bound in
// the project container by ConfigsInstaller ("$type": "RewardsResourcesManager"):
//   {"$type": "RewardsResourcesManager",
//    "m_rewardsResourcesPathes": ["Rewards/PencilSkins", "Rewards/Coins"],
//    "m_rewardsResourcesConfigs": [{"m_rewardsResourcesGroups": [...]}, {...}]}
// The two lists are parallel: path i names resources asset i (the form is in
// rewards_resources.h). When it is bound, the rows that name a reward by id are linked to
// the rewards the container already binds under RewardConfig (the game's skins), so it
// is read after the game's settings.
//
// Search order everywhere: the resources assets in list order (missing ones skipped),
// their groups, then the groups' rows; the first match wins. Unlike a single resources
// asset's, the manager's model keys carry no extension: they are catalogue names.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/modules/rewards/reward_config.h"
#include "core/modules/rewards/rewards_resources.h"
#include "platform/assets/asset_handle.h"

namespace platform::di {
class Container;
}  // namespace platform::di

namespace core {

class AssetsProvider;

class RewardsResourcesManager {
public:
    static constexpr const char* TypeName = "RewardsResourcesManager";

    // The first listed resources asset's reward with that id; null when none has it.
    const RewardConfig* GetGiftConfig(std::string_view itemId) const;
    // The same reward when it is a T, else null.
    template <class T>
    const T* GetGiftConfig(std::string_view itemId) const {
        return dynamic_cast<const T*>(GetGiftConfig(itemId));
    }
    // Every listed reward that is a T (subclasses included), in search order.
    template <class T>
    std::vector<const T*> GetGiftConfigs() const {
        std::vector<const T*> configs;
        ForEachRewardConfig([&configs](const RewardConfig& config) {
            if (const auto* typed = dynamic_cast<const T*>(&config)) configs.push_back(typed);
        });
        return configs;
    }

    // None for a blank id; else the icon of the first row whose reward has the id.
    std::optional<std::string> GetItemIconSprite(std::string_view itemId) const;
    // As above, but the row's small icon when it has one, else its icon.
    std::optional<std::string> GetItemSmallIconSprite(std::string_view itemId) const;
    // "Models/" + id; none for a blank id.
    std::optional<std::string> GetItemModelPrefabPath(std::string_view itemId) const;
    // "Gifts/ui_" + ("Coins" when the id starts with "coin", exact case, else the id);
    // none for a blank id.
    std::optional<std::string> GetItemModelForUIPrefabPath(std::string_view itemId) const;

    // Load the model named by the key above through the asset provider; `done` runs when
    // it has loaded or failed (at once for a blank id: succeeded, no handle). The handle
    // is the caller's to release.
    platform::assets::AssetHandlePtr GetItemModelPrefab(std::string_view itemId, rewards::ModelLoaded done);
    platform::assets::AssetHandlePtr GetItemModelForUIPrefab(std::string_view itemId, rewards::ModelLoaded done);

    // Nothing when the path is listed already; else appends the path and the asset.
    void AddRewardsResources(std::string path, std::shared_ptr<RewardsResources> resources);
    // Removes the path and the asset at its position; false when the path was not listed.
    bool RemoveRewardsResources(std::string_view path);
    const std::vector<std::string>& RewardsResourcesPathes() const { return m_rewardsResourcesPathes; }
    const std::vector<std::shared_ptr<RewardsResources>>& RewardsResourcesConfigs() const {
        return m_rewardsResourcesConfigs;
    }

    void ForEachRewardConfig(const std::function<void(const RewardConfig&)>& fn) const;

    void Construct(AssetsProvider* provider) { m_provider = provider; }
    // Run when the asset is bound (ConfigAssetTypes): pairs the two lists up, links every
    // resources asset's rows to the rewards `container` binds and takes its asset provider.
    void Link(platform::di::Container& container);
    // Lists of different lengths are paired up to the shorter one (logged): an entry
    // without its partner names nothing or is named by nothing.
    void PairLists();

    template <class V>
    void Visit(V& v) {
        v("m_rewardsResourcesPathes", m_rewardsResourcesPathes);
        v("m_rewardsResourcesConfigs", m_rewardsResourcesConfigs);
    }

private:
    const RewardResourcesData* FindRow(std::string_view itemId) const;

    std::vector<std::string> m_rewardsResourcesPathes;
    std::vector<std::shared_ptr<RewardsResources>> m_rewardsResourcesConfigs;
    AssetsProvider* m_provider = nullptr;
};

}  // namespace core
