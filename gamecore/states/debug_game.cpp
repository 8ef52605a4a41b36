/*
 * Builds a list of debug options whose callbacks act directly on the game's services, and hands it
 * to a panel through one subscription. Ads and analytics entries appear only when those services
 * exist, while the user and level entries are listed in every case. Level commands go through the
 * same result hub that the states listen to, so they take the normal path of the flow. A separate
 * check compares the bundle's sub-levels with the level table and the asset catalogue.
 */
#include "gamecore/states/debug_game.h"

#include "core/analytics/analytics_router.h"
#include "core/ui/ui_manager.h"
#include "core/utils/saved_counts.h"
#include "platform/assets/asset_store.h"
#include "platform/engine/game_object.h"
#include "platform/log/log.h"

namespace gamecore {

using platform::debug::DebugOption;
using platform::debug::DebugOptions;
using platform::debug::OptionKind;
using platform::debug::OptionValue;

DebugGame::DebugGame(core::ModulesController* modules, ILevelResult& levelResult, core::IAds* ads,
                     core::IAnalytics* analytics, GameCoreConfig& config, core::User& user, ILevelLoader& loader,
                     ILevelsProvider& levels, core::UIManager* ui, LevelsBundleProvider& bundles,
                     platform::assets::AssetStore* assets)
    : m_modules(modules),
      m_levelResult(levelResult),
      m_ads(ads),
      m_analytics(analytics),
      m_config(config),
      m_user(user),
      m_loader(loader),
      m_levels(levels),
      m_ui(ui),
      m_bundles(bundles),
      m_assets(assets) {}

// The option callbacks capture this object, so the panel must let go of them before it is
// destroyed.
void DebugGame::Dispose() { m_registered.Reset(); }

void DebugGame::Register(DebugOptions& panel) {
    m_registered.Reset();  // the earlier panel's entries go before the new ones are added
    m_registered = panel.Connect(*this);
}

namespace {

// Without a set function the option's Set stays empty; LevelId and SubLevelIds are made this way,
// as values to read only.
DebugOption Value(std::string category, std::string name, OptionKind kind, std::function<OptionValue()> get,
                  std::function<void(const OptionValue&)> set = nullptr) {
    DebugOption option;
    option.Category = std::move(category);
    option.Name = std::move(name);
    option.Kind = kind;
    option.Get = std::move(get);
    option.Set = std::move(set);
    return option;
}

}  // namespace

std::vector<DebugOption> DebugGame::GetDebugOptions() {
    std::vector<DebugOption> options;
    // The pointer is tested once here, when the list is built, so the callbacks inside can use it
    // without a test of their own.
    if (m_ads) {
        options.push_back(DebugOptions::Toggle(
            "Ads", "IsSkipRewardedVideo", [this] { return m_ads->IsSkipRewardedVideo(); },
            [this](bool value) { m_ads->SetIsSkipRewardedVideo(value); }));
        options.push_back(DebugOptions::Toggle(
            "Ads", "IsSkipInterstitial", [this] { return m_ads->IsSkipInterstitial(); },
            [this](bool value) { m_ads->SetIsSkipInterstitial(value); }));
        options.push_back(DebugOptions::Action("Ads", "ShowRewardedVideo", [this] {
            m_ads->TryShowRewardedVideo(nullptr, nullptr, nullptr, nullptr, "");
        }));
        options.push_back(DebugOptions::Action("Ads", "DisplayBanner", [this] { m_ads->DisplayBanner(); }));
        options.push_back(DebugOptions::Action("Ads", "HideBanner", [this] { m_ads->HideBanner(); }));
        options.push_back(DebugOptions::Action("Ads", "ShowInterstitial", [this] { m_ads->ShowInterstitial(nullptr, nullptr, ""); }));
        options.push_back(DebugOptions::Action("Ads", "ClearInterstitialTimer",
                                               [this] { m_ads->ClearCooldowns(core::AdType::Inter); }));
    }
    if (m_analytics) {
        options.push_back(DebugOptions::Action("Analytics", "TestEvent", [this] {
            core::AnalyticsRouter::Send(*m_analytics, core::AnalyticsEvent("test_event"));
        }));
    }
    options.push_back(Value(
        "User", "CoinsCount", OptionKind::Float, [this] { return OptionValue(static_cast<float>(m_user.CoinsCount())); },
        [this](const OptionValue& value) {
            // A value of another type gives a null pointer and changes nothing; a float is stored
            // and saved at once.
            if (const float* coins = std::get_if<float>(&value)) {
                m_user.SetCoinsCount(*coins);
                m_user.Save();
            }
        }));
    options.push_back(DebugOptions::Action("UI", "HideUiPanels", [this] {
        // The flag starts true, so the first press switches the UI camera off and the second
        // switches it on again. Without a UI manager or camera only the flag changes.
        m_isActive = !m_isActive;
        if (auto* camera = m_ui ? m_ui->UiCamera() : nullptr) camera->SetActive(m_isActive);
    }));
    // The panel shows the stored index plus one: index 4 reads as 5. A typed number is limited to
    // the range from 1 to Max + 1 before the one is taken off, so typing 0 stores index 0. Unlike
    // the coins setter, this one does not call Save.
    options.push_back(Value(
        "Game", "LevelNumber", OptionKind::Int,
        [this] { return OptionValue(m_user.Data().CurrentLevelIndex().Value() + 1); },
        [this](const OptionValue& value) {
            if (const int* number = std::get_if<int>(&value))
                m_user.Data().CurrentLevelIndex().SetValue(
                    core::SavedCounts::Clamp(*number, 1, core::SavedCounts::Max + 1, "level number") - 1);
        }));
    options.push_back(Value("Game", "LevelId", OptionKind::Text, [this] { return OptionValue(m_levels.GetTargetLevelId()); }));
    options.push_back(Value("Game", "SubLevelIds", OptionKind::Text, [this] {
        std::string joined;
        for (const auto& id : m_levels.GetCurrentSubLevels()) joined += (joined.empty() ? "" : "\n\r") + id;
        return OptionValue(joined);
    }));
    options.push_back(DebugOptions::Action("Game", "CompleteLevel", [this] { m_levelResult.OnLevelComplete(); }));
    options.push_back(DebugOptions::Action("Game", "FailLevel", [this] { m_levelResult.OnLevelFail(); }));
    options.push_back(DebugOptions::Action("Game", "RestartLevel", [this] { m_levelResult.OnLevelRestart(); }));
    options.push_back(DebugOptions::Action("Game", "ReloadLevel", [this] { ReloadLevel(); }));
    options.push_back(DebugOptions::Action("Game", "GiftsModule", [this] {
        if (m_modules) m_modules->TryShowModule("GiftsModule");
    }));
    options.push_back(DebugOptions::Action("Game", "UserSave", [this] { m_user.Save(); }));
    options.push_back(DebugOptions::Action("Game", "CheckLevelsResources", [this] { CheckLevelsResources(); }));
    return options;
}

// A shown level is hidden first only if its id differs from the current sub-level's; Show is
// called in either case.
void DebugGame::ReloadLevel() {
    const auto subLevels = m_levels.GetCurrentSubLevels();
    const int sub = m_user.Data().CurrentSubLevel().Value();
    // The saved position may lie outside the list, for example 3 with three sub-levels. The id is
    // then empty, and the list is not read past its end. The test for a negative value has to come
    // before the cast to size_t, which would turn -1 into a huge index.
    const std::string current = sub >= 0 && sub < static_cast<int>(subLevels.size()) ? subLevels[static_cast<size_t>(sub)] : "";
    if (m_loader.IsLevelShowed() && m_loader.CurrentLevelId() != current) m_loader.TryHideCurrentLevel();
    m_loader.Show(nullptr);
}

// Gathers the problems of all sub-levels before logging them, so one run shows the full list. A
// sub-level adds at most one entry, because the first check it fails skips the others. In a mode
// other than Base nothing is compared and the result is false.
bool DebugGame::CheckLevelsResources() {
    if (m_config.Mode() != GameCoreMode::Base) {
        platform::Log::Error("Error, this feature available only on Base GameCore mode!");
        return false;
    }
    const auto* table = m_config.LevelsConfigAddressable();
    std::vector<std::string> errors;
    for (const auto& level : m_bundles.Levels()) {
        for (const auto& id : level.SubLevels) {
            // Without a table each id is reported in the same way as one the table does not
            // contain.
            const LevelInfoRecord* info = table ? table->GetLevelInfo(id) : nullptr;
            if (!info) {
                errors.push_back(id + "[ec:levels does not contain this sublevel!]");
                continue;
            }
            // The record's offset from the start of LevelInfos is its index, and its key is read
            // from Levels at that index, so both lists must keep the same order. The third record
            // has position 2 and takes Levels[2]; if Levels has only two entries, the key is empty
            // and reported. The subtraction is valid only while GetLevelInfo returns a pointer
            // into LevelInfos itself, not to a copy.
            const size_t position = static_cast<size_t>(info - table->LevelInfos.data());
            const std::string key = position < table->Levels.size() ? table->Levels[position] : "";
            if (key.empty()) {
                errors.push_back(id + "[ec:RuntimeKey Is not Valid]");
                continue;
            }
            // Without an asset store this last comparison is left out, and the result rests on the
            // table alone.
            if (m_assets && !m_assets->Find(key))
                errors.push_back("<color=#ff00ff>" + id + "</color>[ec:no catalogue entry " + key + "]");
        }
    }
    if (errors.empty()) {
        platform::Log::Info("<color=#00ff00>levels_config is GOOD!</color>");
        return true;
    }
    std::string joined;
    for (const auto& e : errors) joined += (joined.empty() ? "" : ", ") + e;
    platform::Log::Error("ERROR: CheckLevelsResources: errorLevels=<color=#ffff00>[" + joined + "]</color>");
    return false;
}

}  // namespace gamecore
