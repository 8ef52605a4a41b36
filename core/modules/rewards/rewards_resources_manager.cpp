/*
 * Spreads each lookup over the listed resources assets and stops at the first hit, so an earlier
 * asset hides later rows with the same reward id. Paths and assets are matched by position alone,
 * so whatever changes one list has to change the other. Link evens out the lists, then hands every
 * asset the provider and the container's rewards; until it has run, rows that only name a reward
 * are not found.
 */
#include "core/modules/rewards/rewards_resources_manager.h"

#include <algorithm>
#include <utility>

#include "core/addressables/assets_provider.h"
#include "platform/di/container.h"
#include "platform/log/log.h"

namespace core {

// The search ends at the first row with the id even when that row has no icon, so the icon getters
// return none then and do not try later rows.
const RewardResourcesData* RewardsResourcesManager::FindRow(std::string_view itemId) const {
    for (const auto& resources : m_rewardsResourcesConfigs)
        if (resources)
            if (const RewardResourcesData* row = resources->FindRow(itemId)) return row;
    return nullptr;
}

const RewardConfig* RewardsResourcesManager::GetGiftConfig(std::string_view itemId) const {
    for (const auto& resources : m_rewardsResourcesConfigs)
        if (resources)
            if (const RewardConfig* config = resources->GetRewardConfig(itemId)) return config;
    return nullptr;
}

void RewardsResourcesManager::ForEachRewardConfig(const std::function<void(const RewardConfig&)>& fn) const {
    for (const auto& resources : m_rewardsResourcesConfigs)
        if (resources) resources->ForEachRewardConfig(fn);
}

std::optional<std::string> RewardsResourcesManager::GetItemIconSprite(std::string_view itemId) const {
    const RewardResourcesData* row = rewards::IsBlank(itemId) ? nullptr : FindRow(itemId);
    return row ? row->Icon() : std::nullopt;
}

std::optional<std::string> RewardsResourcesManager::GetItemSmallIconSprite(std::string_view itemId) const {
    const RewardResourcesData* row = rewards::IsBlank(itemId) ? nullptr : FindRow(itemId);
    return row ? row->SmallIconOrIcon() : std::nullopt;
}

std::optional<std::string> RewardsResourcesManager::GetItemModelPrefabPath(std::string_view itemId) const {
    if (rewards::IsBlank(itemId)) return std::nullopt;
    // "robot" gives "Models/robot", where a single RewardsResources gives "Models/robot.template".
    return "Models/" + std::string(itemId);
}

std::optional<std::string> RewardsResourcesManager::GetItemModelForUIPrefabPath(std::string_view itemId) const {
    if (rewards::IsBlank(itemId)) return std::nullopt;
    return rewards::ModelForUIKey(itemId);
}

platform::assets::AssetHandlePtr RewardsResourcesManager::GetItemModelPrefab(std::string_view itemId,
                                                                            rewards::ModelLoaded done) {
    // Loads through the manager's own provider, not through one held by a resources asset.
    return rewards::LoadModel(m_provider, GetItemModelPrefabPath(itemId), std::move(done));
}

platform::assets::AssetHandlePtr RewardsResourcesManager::GetItemModelForUIPrefab(std::string_view itemId,
                                                                                 rewards::ModelLoaded done) {
    return rewards::LoadModel(m_provider, GetItemModelForUIPrefabPath(itemId), std::move(done));
}

void RewardsResourcesManager::AddRewardsResources(std::string path, std::shared_ptr<RewardsResources> resources) {
    // Paths are compared exactly. For a listed path the asset passed in is dropped and the earlier
    // one stays.
    if (std::find(m_rewardsResourcesPathes.begin(), m_rewardsResourcesPathes.end(), path) != m_rewardsResourcesPathes.end())
        return;
    m_rewardsResourcesPathes.push_back(std::move(path));
    // The asset is not linked here, so its rows that name a reward by id find it only after a
    // later Link.
    m_rewardsResourcesConfigs.push_back(std::move(resources));
}

bool RewardsResourcesManager::RemoveRewardsResources(std::string_view path) {
    const auto it = std::find(m_rewardsResourcesPathes.begin(), m_rewardsResourcesPathes.end(), path);
    if (it == m_rewardsResourcesPathes.end()) return false;
    // Taken before the erase, which invalidates the iterator.
    const auto index = it - m_rewardsResourcesPathes.begin();
    m_rewardsResourcesPathes.erase(it);
    // The lists may differ in length until PairLists has run: with three paths and two assets,
    // removing the third path (index 2) erases no asset.
    if (index < static_cast<std::ptrdiff_t>(m_rewardsResourcesConfigs.size()))
        m_rewardsResourcesConfigs.erase(m_rewardsResourcesConfigs.begin() + index);
    return true;
}

void RewardsResourcesManager::PairLists() {
    const size_t paths = m_rewardsResourcesPathes.size();
    const size_t configs = m_rewardsResourcesConfigs.size();
    if (paths == configs) return;
    const size_t paired = std::min(paths, configs);
    platform::Log::Error(platform::Str("RewardsResourcesManager lists ", paths, " paths and ", configs,
                                       " resources assets; only the first ", paired, " pairs are used"));
    // The smaller size is used for both, so resize only cuts off the tail: 3 paths and 2 assets
    // leave 2 of each.
    m_rewardsResourcesPathes.resize(paired);
    m_rewardsResourcesConfigs.resize(paired);
}

void RewardsResourcesManager::Link(platform::di::Container& container) {
    // Has to come first: the loop below indexes the paths by asset position and would read past
    // their end if there were more assets than paths.
    PairLists();
    if (!m_provider) m_provider = container.TryResolve<AssetsProvider>();
    const std::vector<RewardConfig*> rewards = container.ResolveAll<RewardConfig>();
    for (size_t i = 0; i < m_rewardsResourcesConfigs.size(); ++i)
        if (const auto& resources = m_rewardsResourcesConfigs[i]) {
            // Replaces whatever provider the asset had, even with null when the container has
            // none.
            resources->Construct(m_provider);
            resources->Link(rewards, m_rewardsResourcesPathes[i]);
        }
}

}  // namespace core
