/*
 * Shows one part of a key on the track and, when a pencil touches it, adds it to the saved
 * progress, turning a full set of parts into a key. Init reads the saved counts to choose the part
 * or hide the item, and Collect raises the same counts, saves them and then tells the level. Both
 * take the set's size from MaxKeyParts, so the part shown and the point of completion follow the
 * same limit. SetParts and Construct have to come before Init.
 */
#include "game/items/key_level_item.h"

#include <algorithm>

#include "core/analytics/analytics_router.h"
#include "core/contracts/analytics_event.h"
#include "core/contracts/i_analytics.h"
#include "core/utils/saved_counts.h"
#include "game/configs/common_game_config.h"
#include "game/pencil/pencil_layers.h"
#include "game/progress/game_data_model.h"
#include "platform/di/container.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"

namespace game {

void KeyLevelItem::SetParts(std::vector<platform::GameObject*> parts) {
    m_parts.clear();
    // A null part keeps its place as an empty handle, because the index in this list is the part's
    // number and the list's size is the authored limit.
    for (auto* part : parts) m_parts.push_back(part ? part->GetHandle() : platform::Handle<platform::GameObject>{});
}

void KeyLevelItem::Construct(platform::di::Container& container) {
    m_gameData = container.TryResolve<GameDataModel>();
    m_config = container.TryResolve<CommonGameConfig>();
    m_analytics = container.TryResolve<core::IAnalytics>();
}

int KeyLevelItem::MaxKeyParts() const {
    // Three parts make a key when there is no config.
    const int configured = m_config ? m_config->maxKeyParts : 3;
    // A remote value above the authored parts would show a part that is not there and
    // never complete a key the HUD can draw: the authored parts are the limit.
    const int authored = static_cast<int>(m_parts.size());
    if (configured > authored) {
        platform::Log::Warning(platform::Str("KeyLevelItem: \"max_key_parts\" ", configured, " is above the ", authored,
                                             " authored parts; using ", authored));
        return authored;
    }
    // A configured zero or negative value becomes 1, so a key takes at least one part.
    return std::max(1, configured);
}

void KeyLevelItem::Init(ILevelItemsHost& levelInfo) {
    LevelItem::Init(levelInfo);
    m_isCollected = false;
    if (!m_gameData) return;
    const GameData& data = m_gameData->Data();
    // A player who already holds a key is offered no parts, so the whole item is hidden.
    if (data.KeysCount > 0) {
        GetGameObject().SetActive(false);
        return;
    }
    // The saved count is also the index of the next part. With a limit of 3, counts 0, 1 and 2
    // show parts 0, 1 and 2; a saved 3, possible after the limit was lowered, still shows part 2.
    const int shown = std::min(data.KeyPartsCount.Value(), MaxKeyParts() - 1);
    for (size_t i = 0; i < m_parts.size(); ++i)
        if (auto* part = m_parts[i].Get()) part->SetActive(static_cast<int>(i) == shown);
}

int KeyLevelItem::ShownPart() const {
    // A part can keep its own active flag while the item is hidden, so the hierarchy is checked
    // first and a hidden item gives -1.
    if (!GetGameObject().ActiveInHierarchy()) return -1;
    for (size_t i = 0; i < m_parts.size(); ++i)
        if (auto* part = m_parts[i].Get(); part && part->ActiveSelf()) return static_cast<int>(i);
    return -1;
}

void KeyLevelItem::OnTriggerEnter(platform::physics::Collider& other) {
    if (!other.GetGameObject().CompareTag(pencil::PencilLayers::PencilTag)) return;
    Collect();
}

void KeyLevelItem::Collect() {
    if (m_isCollected || !m_levelInfo) return;
    // Set before the counts change, so a second pencil touching the item cannot add another part.
    m_isCollected = true;
    if (m_gameData) {
        GameData& data = m_gameData->Data();
        const int max = MaxKeyParts();
        if (data.KeyPartsCount.Value() < max) {
            data.KeyPartsCount.SetValue(data.KeyPartsCount.Value() + 1);
            // With a limit of 3, a count of 2 becomes 3, the keys go up by one and the parts start
            // again from 0.
            if (data.KeyPartsCount.Value() >= max) {
                data.KeysCount = core::SavedCounts::Increment(data.KeysCount);
                data.KeyPartsCount.SetValue(0);
                // Only a completed key is reported to analytics; a single part sends nothing.
                if (m_analytics) {
                    core::AnalyticsEvent event("game_get_item");
                    event.AddParameter("item_type", "key")
                        .AddParameter("item_id", "")
                        .AddParameter("qty", 1)
                        .AddParameter("currency_type", "free")
                        .AddParameter("coins_minus", 0)
                        .AddParameter("placement", "level");
                    core::AnalyticsRouter::Send(*m_analytics, event);
                }
            }
        }
        // One save after both counts are updated, so the new key and the part count reset to 0 are
        // stored together.
        m_gameData->Save();
    }
    // Told last, so the level sees the updated counts when it reacts.
    m_levelInfo->OnKeyPartCollected(*this);
}

}  // namespace game
