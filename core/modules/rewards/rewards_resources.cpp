/*
 * Finds the row for an item id and gives its reward or icons, and builds and loads the item's
 * models. Link has to run before lookups can see rows that only name their reward, since until
 * then Config() is null and searches pass them by. Model keys are built from the id alone, so they
 * need neither a row nor linking. RewardsResourcesManager uses the same blank check, key builder
 * and loader, but leaves out the file extension.
 */
#include "core/modules/rewards/rewards_resources.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/addressables/assets_provider.h"
#include "platform/di/container.h"
#include "platform/log/log.h"

namespace core {

namespace rewards {

bool IsBlank(std::string_view id) {
    // all_of is true for an empty range, so an empty id is blank. The cast is needed because
    // isspace is undefined for negative char values other than EOF.
    return std::all_of(id.begin(), id.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

std::string ModelForUIKey(std::string_view itemId) {
    // Every coin reward shows the one coins model, whatever its amount.
    return "Gifts/ui_" + (itemId.starts_with("coin") ? std::string("Coins") : std::string(itemId));
}

platform::assets::AssetHandlePtr LoadModel(AssetsProvider* provider, const std::optional<std::string>& key,
                                           rewards::ModelLoaded done) {
    // Checked before the provider, so a blank id succeeds without a log line even when there is no
    // provider.
    if (!key) {
        if (done) done(true, nullptr);
        return nullptr;
    }
    if (!provider) {
        platform::Log::Error(platform::Str("The reward model '", *key, "' cannot be loaded: no asset provider"));
        if (done) done(false, nullptr);
        return nullptr;
    }
    auto handle = provider->LoadByName(*key);
    if (done && handle)
        // Weak: the handle keeps this callback, so a strong copy would keep the handle for ever.
        handle->WhenDone([done = std::move(done), weak = std::weak_ptr(handle)](platform::assets::AssetHandle& h) {
            done(h.Succeeded(), weak.lock());
        });
    return handle;
}

}  // namespace rewards

std::string RewardResourcesData::ToString() const {
    const RewardConfig* config = Config();
    return platform::Str("[RewardResourcesData rewardConfig=", config ? config->ToString() : std::string(),
                         " rewardIconSprite=", m_rewardIconSprite,
                         " rewardSmallIconSprite=", m_rewardSmallIconSprite.value_or(std::string()), "]");
}

std::optional<std::string> RewardResourcesData::Icon() const {
    if (m_rewardIconSprite.empty()) return std::nullopt;
    return m_rewardIconSprite;
}

std::optional<std::string> RewardResourcesData::SmallIconOrIcon() const {
    // A small icon that is present but empty counts as missing: with icon "Rewards/coins" and
    // small icon "" the result is "Rewards/coins".
    if (m_rewardSmallIconSprite && !m_rewardSmallIconSprite->empty()) return m_rewardSmallIconSprite;
    return Icon();
}

void RewardResourcesData::Link(const std::vector<RewardConfig*>& rewards, std::string_view source) {
    // A carried reward wins over a named one, so a row with both is never linked and its id is
    // ignored.
    if (m_rewardConfig || !m_rewardConfigId) return;
    // Cleared first, so linking again with a list that lacks the reward does not leave a pointer
    // from the earlier list.
    m_linked = nullptr;
    for (const RewardConfig* reward : rewards)
        if (reward && reward->Id() == *m_rewardConfigId) {
            m_linked = reward;
            return;
        }
    platform::Log::Error(platform::Str("A reward row in '", source, "' names the reward '", *m_rewardConfigId,
                                       "', which no reward config has (the row is left without a reward)"));
}

// The result points into the rows' vectors, so adding or removing groups or rows through Groups()
// can invalidate it.
const RewardResourcesData* RewardsResources::FindRow(std::string_view itemId) const {
    for (const auto& group : m_rewardsResourcesGroups)
        for (const auto& row : group.m_rewardResourcesDatas)
            if (const RewardConfig* config = row.Config(); config && config->Id() == itemId) return &row;
    return nullptr;
}

const RewardConfig* RewardsResources::GetRewardConfig(std::string_view rewardName) const {
    const RewardResourcesData* row = FindRow(rewardName);
    return row ? row->Config() : nullptr;
}

std::optional<std::string> RewardsResources::GetItemIconSprite(std::string_view itemId) const {
    // The blank check comes before the search, so a reward whose name is empty is not matched by
    // an empty id. GetRewardConfig has no such check.
    const RewardResourcesData* row = rewards::IsBlank(itemId) ? nullptr : FindRow(itemId);
    return row ? row->Icon() : std::nullopt;
}

std::optional<std::string> RewardsResources::GetItemSmallIconSprite(std::string_view itemId) const {
    const RewardResourcesData* row = rewards::IsBlank(itemId) ? nullptr : FindRow(itemId);
    return row ? row->SmallIconOrIcon() : std::nullopt;
}

std::optional<std::string> RewardsResources::GetItemModelPrefabPath(std::string_view itemId) const {
    if (rewards::IsBlank(itemId)) return std::nullopt;
    // "robot" gives "Models/robot.template".
    return "Models/" + std::string(itemId) + TemplateFileExtension;
}

std::optional<std::string> RewardsResources::GetItemModelForUIPrefabPath(std::string_view itemId) const {
    if (rewards::IsBlank(itemId)) return std::nullopt;
    // "coins_300" starts with "coin" and gives "Gifts/ui_Coins.template"; "robot" gives
    // "Gifts/ui_robot.template".
    return rewards::ModelForUIKey(itemId) + TemplateFileExtension;
}

platform::assets::AssetHandlePtr RewardsResources::GetItemModelPrefab(std::string_view itemId, rewards::ModelLoaded done) {
    return rewards::LoadModel(m_provider, GetItemModelPrefabPath(itemId), std::move(done));
}

platform::assets::AssetHandlePtr RewardsResources::GetItemModelForUIPrefab(std::string_view itemId) {
    return rewards::LoadModel(m_provider, GetItemModelForUIPrefabPath(itemId), {});
}

void RewardsResources::ForEachRewardConfig(const std::function<void(const RewardConfig&)>& fn) const {
    // Duplicates are not filtered: a reward that two rows share is passed to fn twice.
    for (const auto& group : m_rewardsResourcesGroups)
        for (const auto& row : group.m_rewardResourcesDatas)
            if (const RewardConfig* config = row.Config()) fn(*config);
}

void RewardsResources::Link(platform::di::Container& container, std::string_view source) {
    // A provider set earlier through Construct is kept. It may still be null afterwards, which
    // LoadModel handles when a model is requested.
    if (!m_provider) m_provider = container.TryResolve<AssetsProvider>();
    Link(container.ResolveAll<RewardConfig>(), source);
}

void RewardsResources::Link(const std::vector<RewardConfig*>& rewards, std::string_view source) {
    for (auto& group : m_rewardsResourcesGroups)
        for (auto& row : group.m_rewardResourcesDatas) row.Link(rewards, source);
}

}  // namespace core
