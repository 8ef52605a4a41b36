/*
 * Draws one upgrade and sells it for coins or for a watched video. Refresh picks one of three
 * roots from the stored level and the config's prices. The click handlers check again, and both
 * purchases go through Upgrade, which raises the level in the game data, saves it and tells the
 * parent panel. Levels are stored from zero and shown from one. Construct must run before Init,
 * because without the config Refresh shows the maximum marker.
 */
#include "game/ui/upgrade_param_button.h"

#include <algorithm>
#include <memory>

#include "core/analytics/analytics_router.h"
#include "core/contracts/analytics_event.h"
#include "core/contracts/i_ads.h"
#include "core/contracts/i_analytics.h"
#include "core/contracts/i_audio_manager.h"
#include "core/modules/user/user.h"
#include "core/utils/saved_counts.h"
#include "game/progress/game_data_model.h"
#include "game/ui/level_panel_audio.h"
#include "game/ui/upgrade_params_panel.h"
#include "platform/engine/game_object.h"
#include "platform/l10n/localization.h"
#include "platform/log/log.h"
#include "platform/text/format.h"
#include "platform/ui/text.h"

namespace game {

namespace {

void SetActive(const platform::Handle<platform::GameObject>& object, bool active) {
    if (platform::GameObject* o = object.Get()) o->SetActive(active);
}

void LogUnknown(UpgradeParamType type) {
    platform::Log::Error(platform::Str("Unknown UpgradeParamType ", ToString(type)));
}

}  // namespace

void UpgradeParamButton::Construct(platform::di::Container& container) {
    m_gameData = container.TryResolve<GameDataModel>();
    m_user = container.TryResolve<core::User>();
    m_config = container.TryResolve<UpgradeParamsConfig>();
    m_ads = container.TryResolve<core::IAds>();
    m_analytics = container.TryResolve<core::IAnalytics>();
    m_audio = container.TryResolve<core::IAudioManager>();
    m_localization = container.TryResolve<platform::l10n::Localization>();
}

void UpgradeParamButton::Init(UpgradeParamsPanel& parent) {
    m_parent = platform::Ref<UpgradeParamsPanel>(&parent);
    Refresh();
}

int UpgradeParamButton::Level() const {
    if (!m_gameData) return 0;
    const GameData& data = m_gameData->Data();
    // The record reads its levels within this range; the label and the next price add to it.
    auto sane = [](int level) { return std::clamp(level, 0, core::SavedCounts::Max); };
    switch (m_type) {
        case UpgradeParamType::StartCount: return sane(data.StartPencilsLevel.Value());
        case UpgradeParamType::GrindingTime: return sane(data.GrindingTimeLevel);
        case UpgradeParamType::ColoringChance: return sane(data.ColoringChanceLevel);
    }
    LogUnknown(m_type);
    return 0;
}

// These strings are sent as item_name and do not follow the enum: GrindingTime reports as
// "strength".
std::string UpgradeParamButton::ItemName(UpgradeParamType type) {
    switch (type) {
        case UpgradeParamType::StartCount: return "count";
        case UpgradeParamType::GrindingTime: return "strength";
        case UpgradeParamType::ColoringChance: return "paint";
    }
    LogUnknown(type);
    return "unknown";
}

// Uses the injected localization, or the global one without it. If that has no translation of the
// term, the text is English, such as "Level 3".
std::string UpgradeParamButton::LevelText(int shownLevel) const {
    const platform::l10n::Localization& l10n = m_localization ? *m_localization : platform::l10n::Localization::Global();
    if (auto term = l10n.GetTranslation(kLevelTerm)) return platform::text::Format(*term, shownLevel);
    return platform::Str("Level ", shownLevel);
}

void UpgradeParamButton::Refresh() {
    const int level = Level();
    if (platform::ui::Text* label = m_levelLabel.Get()) label->SetText(LevelText(level + 1));
    // A negative price marks a level without one. The current level's price buys the next level,
    // but that level must have a price too: with prices for levels 0 to 3 only, level 3 already
    // shows the maximum.
    const int price = m_config ? m_config->Get(m_type, level).first : -1;
    const int nextPrice = m_config ? m_config->Get(m_type, level + 1).first : -1;
    if (nextPrice < 0) {
        SetActive(m_buyForCurrencyRoot, false);
        SetActive(m_buyForAdsRoot, false);
        SetActive(m_maxLevelRoot, true);
        return;
    }
    // Exactly the price is enough. Without a user the button falls back to the video offer.
    const bool affordable = m_user && m_user->CoinsCount() >= price;
    SetActive(m_maxLevelRoot, false);
    SetActive(m_buyForCurrencyRoot, affordable);
    SetActive(m_buyForAdsRoot, !affordable);
    if (platform::ui::Text* currency = m_currencyLabel.Get(); currency && affordable)
        currency->SetText(std::to_string(price));
}

void UpgradeParamButton::OnBuyForCoinsClick() {
    const int level = Level();
    const int price = m_config ? m_config->Get(m_type, level).first : -1;
    const bool hasNext = m_config && m_config->Get(m_type, level + 1).first >= 0;
    // The coins may have changed since the button was drawn: the price is checked again
    // now, and the maximum level is never bought past.
    if (!m_user || price < 0 || !hasNext || m_user->CoinsCount() < price) {
        platform::Log::Warning(platform::Str("UpgradeParamButton: cannot buy ", ItemName(m_type), " level ", level + 1,
                                             " for ", price, " coins"));
        Refresh();
        return;
    }
    // With 150 coins and a price of 100, the remaining 50 are saved before the level is raised.
    m_user->SetCoinsCount(m_user->CoinsCount() - price);
    m_user->Save();
    Upgrade();
    // Takes the level read before Upgrade, since Level() would now return the new one.
    SendUpgradeEvent(level, false, price);
}

void UpgradeParamButton::OnBuyForAdsClick() {
    // A press that arrives after the last level was reached offers nothing.
    if (!m_config || m_config->Get(m_type, Level() + 1).first < 0) {
        Refresh();
        return;
    }
    // The returned function must be called when no video can show, or the music stays paused. That
    // is why the branch without ads calls it and the ads service gets copies.
    const auto resume = PauseMusicForVideo(m_audio);
    if (!m_ads) {
        platform::Log::Warning("UpgradeParamButton: no ads service, the video cannot show");
        resume();
        return;
    }
    // The button may be gone when the video ends; the reward callback then does nothing.
    const platform::Ref<UpgradeParamButton> self(this);
    m_ads->TryShowRewardedVideo(
        resume,
        [self] {
            UpgradeParamButton* button = self.Get();
            if (!button) return;
            // Read when the reward arrives, not at the press, so the event matches the level being
            // raised.
            const int level = button->Level();
            button->Upgrade();
            button->SendUpgradeEvent(level, true, 0);
        },
        resume, [resume](const std::string&) { resume(); }, kPlacement);
}

// Leaves the checks of price and maximum to its callers. Saving comes before OnUpgraded, so the
// parent is told only after the save call. An unknown type is logged, but the save and the
// notification still follow.
void UpgradeParamButton::Upgrade() {
    if (!m_gameData) return;
    GameData& data = m_gameData->Data();
    switch (m_type) {
        case UpgradeParamType::StartCount:
            // Through the reactive level, so the level root adds the new start pencils at once.
            data.StartPencilsLevel.SetValue(core::SavedCounts::Increment(data.StartPencilsLevel.Value()));
            break;
        case UpgradeParamType::GrindingTime:
            data.GrindingTimeLevel = core::SavedCounts::Increment(data.GrindingTimeLevel);
            break;
        case UpgradeParamType::ColoringChance:
            data.ColoringChanceLevel = core::SavedCounts::Increment(data.ColoringChanceLevel);
            break;
        default: LogUnknown(m_type); break;
    }
    m_gameData->Save();
    if (UpgradeParamsPanel* parent = m_parent.Get()) parent->OnUpgraded();
}

// Reports the level as the player sees it after the purchase: stored level 0 is shown as 1 and
// becomes 1, shown as 2, so levelBefore + 2 is sent. Upgrades by video send zero coins.
void UpgradeParamButton::SendUpgradeEvent(int levelBefore, bool rewarded, int coins) {
    if (!m_analytics) return;
    core::AnalyticsEvent event("game_upgrade_item");
    event.AddParameter("item_name", ItemName(m_type))
        .AddParameter("upgrade_level", levelBefore + 2)
        .AddParameter("is_rewarded", core::AnalyticsValue(rewarded))
        .AddParameter("coins_minus", coins);
    core::AnalyticsRouter::Send(*m_analytics, event);
}

}  // namespace game
