#pragma once
// A level's UI for the panel tests: an engine with the UI manager, the level panels'
// templates and the real catalogue, the game's data models in memory, upgrade tables,
// and recording fakes for ads, analytics and audio. A bare level root with a squad
// stands for the level (its methods only reach the squad here).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/contracts/i_ads.h"
#include "core/contracts/i_analytics.h"
#include "core/modules/user/user.h"
#include "core/ui/ui_manager.h"
#include "game/configs/common_game_config.h"
#include "game/configs/upgrade_params_config.h"
#include "game/level/quelmo_level_info.h"
#include "game/player/player_controller.h"
#include "game/progress/game_data_model.h"
#include "game/ui/level_panels.h"
#include "platform/assets/asset_store.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/l10n/localization.h"
#include "tests/support/core/fake_ads.h"
#include "tests/support/core/recording_analytics.h"
#include "tests/support/core/recording_audio.h"
#include "tests/support/memory_preferences.h"

namespace game::panels_test {

using FakeAds = ::test::FakeAds;
using RecordingAnalytics = ::test::RecordingAnalytics;
using FakeAudio = ::test::RecordingAudio;

// The first object of that name in the tree (inactive ones included).
platform::GameObject* FindInTree(platform::GameObject& root, std::string_view name);

// A table of rows of (price, value) for each upgrade type.
UpgradeParamsConfig::ParamsList Rows(UpgradeParamType type, std::vector<int> prices);

class LevelPanelsFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.1f;

    LevelPanelsFixture();

    core::User& User();
    GameDataModel& GameData();

    void Frame(int count = 1);
    // Shows T and steps until it is registered; null when it never is.
    template <class T>
    T* ShowAndWait(core::UIPanelDataPtr data, int limit = 20) {
        m_manager->ShowPanel<T>(std::move(data));
        for (int i = 0; i < limit; ++i) {
            Frame();
            if (T* panel = m_manager->TryGetPanel<T>()) return panel;
        }
        return nullptr;
    }
    // Steps until no T is loaded any more; false when it stays.
    template <class T>
    bool HideAndWait(int limit = 20) {
        m_manager->HidePanel<T>();
        return WaitGone<T>(limit);
    }
    template <class T>
    bool WaitGone(int limit = 20) {
        for (int i = 0; i < limit; ++i) {
            Frame();
            if (!m_manager->TryGetPanel<T>() && m_manager->CommandsInProgress().empty()) return true;
        }
        return false;
    }
    static platform::GameObject* Part(core::UIPanel& panel, std::string_view name);
    static bool IsActive(core::UIPanel& panel, std::string_view name);
    // Presses the named button as a player would; false when it is missing or cannot be pressed.
    static bool Click(platform::GameObject& root, std::string_view name);
    static bool Click(core::UIPanel& panel, std::string_view name);

    platform::Engine m_engine;
    platform::assets::AssetStore m_store;
    ::test::MemoryPreferences m_prefs;
    UpgradeParamsConfig m_upgrades;
    CommonGameConfig m_common;
    FakeAds m_ads;
    RecordingAnalytics m_analytics;
    FakeAudio m_audio;
    platform::l10n::Localization m_l10n;
    platform::di::Container m_container;
    core::UIManager* m_manager = nullptr;
    QuelmoLevelInfo* m_level = nullptr;
    player::PlayerController* m_player = nullptr;
};

}  // namespace game::panels_test
