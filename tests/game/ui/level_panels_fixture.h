#pragma once
// A level's UI for the panel tests: an engine with the UI manager, the level panels'
// templates and the real catalogue, the game's data models in memory, upgrade tables,
// and recording fakes for ads, analytics and audio. A bare level root with a squad
// stands for the level (its methods only reach the squad here).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/addressables/assets_provider.h"
#include "core/contracts/i_ads.h"
#include "core/contracts/i_analytics.h"
#include "core/installers/ui_installer.h"
#include "core/modules/user/user.h"
#include "core/storage/data_commands.h"
#include "core/storage/storage.h"
#include "core/ui/ui_manager.h"
#include "game/configs/common_game_config.h"
#include "game/configs/upgrade_params_config.h"
#include "game/level/quelmo_level_info.h"
#include "game/player/player_controller.h"
#include "game/progress/game_data_model.h"
#include "game/ui/level_panel_templates.h"
#include "game/ui/level_panels.h"
#include "platform/assets/asset_store.h"
#include "platform/di/container.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/engine/engine.h"
#include "platform/l10n/localization.h"
#include "platform/ui/button.h"
#include "tests/support/core/fake_ads.h"
#include "tests/support/core/recording_analytics.h"
#include "tests/support/core/recording_audio.h"
#include "tests/support/memory_preferences.h"

namespace game::panels_test {

using FakeAds = ::test::FakeAds;
using RecordingAnalytics = ::test::RecordingAnalytics;
using FakeAudio = ::test::RecordingAudio;

// The first object of that name in the tree (inactive ones included).
inline platform::GameObject* FindInTree(platform::GameObject& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (platform::Transform* child : root.GetTransform().Children())
        if (platform::GameObject* found = FindInTree(child->GetGameObject(), name)) return found;
    return nullptr;
}

// A table of rows of (price, value) for each upgrade type.
inline UpgradeParamsConfig::ParamsList Rows(UpgradeParamType type, std::vector<int> prices) {
    UpgradeParamsConfig::ParamsList list;
    list.Type = type;
    for (size_t i = 0; i < prices.size(); ++i) list.List.push_back({prices[i], static_cast<float>(i)});
    return list;
}

class LevelPanelsFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.1f;

    LevelPanelsFixture() {
        auto& templates = m_engine.GetTemplates();
        RegisterLevelPanelTemplates(templates);
        core::UIInstaller::RegisterDefaultTemplates(templates);
        EXPECT_TRUE(m_store.LoadCatalogue());

        m_upgrades.m_parameters = {Rows(UpgradeParamType::StartCount, {100, 200, 300}),
                                   Rows(UpgradeParamType::GrindingTime, {150, 250}),
                                   Rows(UpgradeParamType::ColoringChance, {50, 60, 70, 80})};

        auto& c = m_container;
        c.Bind<platform::Engine>().FromUnownedInstance(m_engine);
        c.Bind<platform::assets::AssetStore>().FromUnownedInstance(m_store);
        platform::di::InstallSignalBus(c);
        c.Bind<core::AssetsProvider>().AsSingle();
        core::UIInstaller().InstallBindings(c);
        c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(m_prefs);
        c.Bind<core::IStorage>().To<core::Storage>().AsSingle();
        c.BindFactory<core::LoadDataCommand::Factory>();
        c.BindFactory<core::SaveDataCommand::Factory>();
        core::DataModelBinding::BindData<core::User>(c);
        core::DataModelBinding::BindData<GameDataModel>(c);
        c.Bind<UpgradeParamsConfig>().FromUnownedInstance(m_upgrades);
        c.Bind<CommonGameConfig>().FromUnownedInstance(m_common);
        c.Bind<core::IAds>().FromUnownedInstance(m_ads);
        c.Bind<core::IAnalytics>().FromUnownedInstance(m_analytics);
        c.Bind<core::IAudioManager>().FromUnownedInstance(m_audio);
        c.Bind<platform::l10n::Localization>().FromUnownedInstance(m_l10n);
        c.Build();
        User().Load();
        GameData().Load();
        m_manager = &c.Resolve<core::UIManager>();

        auto& levelObject = m_engine.CreateGameObject("level");
        m_level = &levelObject.AddComponent<QuelmoLevelInfo>();
        m_player = &m_engine.CreateGameObject("player", &levelObject.GetTransform()).AddComponent<player::PlayerController>();
        m_level->SetPlayer(m_player);
    }

    core::User& User() { return m_container.Resolve<core::User>(); }
    GameDataModel& GameData() { return m_container.Resolve<GameDataModel>(); }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) m_engine.Step(kFrame);
    }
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
    static platform::GameObject* Part(core::UIPanel& panel, std::string_view name) {
        return FindInTree(panel.GetGameObject(), name);
    }
    static bool IsActive(core::UIPanel& panel, std::string_view name) {
        platform::GameObject* object = Part(panel, name);
        return object && object->ActiveInHierarchy();
    }
    // Presses the named button as a player would; false when it is missing or cannot be pressed.
    static bool Click(platform::GameObject& root, std::string_view name) {
        platform::GameObject* object = FindInTree(root, name);
        auto* button = object ? object->GetComponent<platform::ui::Button>() : nullptr;
        return button && button->Click();
    }
    static bool Click(core::UIPanel& panel, std::string_view name) { return Click(panel.GetGameObject(), name); }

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
