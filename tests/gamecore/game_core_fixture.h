#pragma once
// A game-core module on a stepped engine: the real template (animator, states, level
// loaders) and installer over an in-memory preference store, with level templates
// that log their initialisation, a recording analytics service and, optionally, a
// result-screen queue that only records what it was given.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/modules/module_context.h"
#include "core/storage/data_commands.h"
#include "core/storage/storage.h"
#include "gamecore/module/game_core_installer.h"
#include "gamecore/module/game_core_module.h"
#include "gamecore/module/game_core_template.h"
#include "platform/assets/asset_store.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "tests/support/core/recording_analytics.h"
#include "tests/support/memory_preferences.h"

namespace gamecore::test {

inline std::vector<std::string>& LevelLog() {
    static std::vector<std::string> log;
    return log;
}

// Logs "init:<template>" and "deinit:<template>".
class TestLevel : public LevelInfo {
public:
    // Called at each initialisation, when set.
    static inline std::function<void(TestLevel&)> OnInitialize;

    void Initialize(std::shared_ptr<LevelConfig> config) override {
        LevelInfo::Initialize(std::move(config));
        LevelLog().push_back("init:" + GetGameObject().Name());
        if (OnInitialize) OnInitialize(*this);
    }
    void DeInitialize() override {
        LevelLog().push_back("deinit:" + GetGameObject().Name());
        LevelInfo::DeInitialize();
    }
};

using RecordingAnalytics = ::test::RecordingAnalytics;

class RecordingResultScreens final : public IResultScreenController {
public:
    void Show(platform::di::Container&, std::shared_ptr<SessionArgs> args) override { Shown.push_back(args); }
    std::vector<std::shared_ptr<SessionArgs>> Shown;
};

class GameCoreFixture : public ::testing::Test {
protected:
    GameCoreFixture() {
        LevelLog().clear();
        TestLevel::OnInitialize = nullptr;
        m_config = std::make_shared<GameCoreConfig>();
        m_config->ShowMenu = false;
        m_config->ShowMenuAfterLevel = false;
        m_config->ShowResultScreen = false;
        m_config->m_levelsConfig = std::make_shared<LevelsConfig>();
        m_config->m_levelsConfig->Bundles = {LevelsBundle{
            "default_levels", {{"L1", true, {"s1", "s2", "s3"}}, {"L2", true, {"s4"}}}}};
        m_config->m_levelsConfigAddressable = std::make_shared<LevelsConfigAddressable>();
        std::string catalogue = R"({"entries": [)";
        for (int i = 1; i <= 4; ++i) {
            const std::string id = "s" + std::to_string(i);
            m_config->m_levelsConfigAddressable->Levels.push_back("key-" + id);
            m_config->m_levelsConfigAddressable->LevelInfos.push_back({id, false});
            m_engine.GetTemplates().Register("Level_" + id, [](platform::GameObject& root) { root.AddComponent<TestLevel>(); });
            catalogue += std::string(i > 1 ? "," : "") + R"({"key": "key-)" + id + R"(", "name": ")" + id +
                         R"(", "type": "Template", "template": "Level_)" + id + R"("})";
        }
        catalogue += "]}";
        m_store.LoadCatalogueText(catalogue);
    }

    ~GameCoreFixture() override {
        if (m_root) m_engine.DestroyImmediate(*m_root);
        if (m_module) m_module->Dispose();
        m_project.Dispose();
    }

    // Builds the project and module containers and the module's object.
    void Start() {
        auto& c = m_project;
        c.Bind<platform::Engine>().FromUnownedInstance(m_engine);
        c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(m_prefs);
        c.Bind<core::IStorage>().To<core::Storage>().AsSingle();
        c.BindFactory<core::LoadDataCommand::Factory>();
        c.BindFactory<core::SaveDataCommand::Factory>();
        core::DataModelBinding::BindData<core::User>(c);
        platform::di::InstallSignalBus(c);
        c.Bind<platform::assets::AssetStore>().FromUnownedInstance(m_store);
        c.Bind<core::IAnalytics>().FromUnownedInstance(m_analytics);
        c.Bind<GameCoreConfig>().FromInstance(m_config);
        c.Bind<GameCoreAnalyticsConfig>().FromInstance(m_analyticsConfig);
        Main::Installer().InstallBindings(c);

        m_module = c.CreateSubContainer();
        if (m_withResultScreens) m_module->Bind<IResultScreenController>().FromUnownedInstance(m_resultScreens);
        m_root = &m_engine.CreateGameObject("GameCore");
        BuildGameCoreTemplate<GameCoreModule>(*m_root, m_states);
        core::ModuleContentsInstaller::Install(*m_module, {m_root});
    }

    // Destroys the module's object (its states and loaders) now.
    void DestroyModule() {
        if (m_root) m_engine.DestroyImmediate(*std::exchange(m_root, nullptr));
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_engine.Step(1.0f / 60.0f);
    }
    // Steps until the flow's animator is in that state; false after `limit` frames.
    bool StepUntilState(const std::string& state, int limit = 30) {
        for (int i = 0; i < limit; ++i) {
            if (StateName() == state) return true;
            Step();
        }
        return StateName() == state;
    }
    std::string StateName() const {
        auto* animator = m_root ? m_root->GetComponent<platform::anim::Animator>() : nullptr;
        return animator ? animator->GetCurrentStateName() : "";
    }
    platform::anim::Animator& Animator() const { return *m_root->GetComponent<platform::anim::Animator>(); }
    StateManagerProxy& Hub() { return m_project.Resolve<StateManagerProxy>(); }
    core::User& User() { return m_project.Resolve<core::User>(); }
    core::LevelsBundleProgressData& Progress() { return User().Data().Levels.Current(); }
    GameCoreModule& Module() { return *m_root->GetComponent<GameCoreModule>(); }
    LevelLoader& Loader() { return *m_root->GetComponentInChildren<LevelLoader>(true); }

    platform::Engine m_engine;
    platform::assets::AssetStore m_store;
    ::test::MemoryPreferences m_prefs;
    RecordingAnalytics m_analytics;
    RecordingResultScreens m_resultScreens;
    bool m_withResultScreens = false;
    std::shared_ptr<GameCoreConfig> m_config;
    std::shared_ptr<GameCoreAnalyticsConfig> m_analyticsConfig = std::make_shared<GameCoreAnalyticsConfig>();
    GameStateTable m_states = GameStateTable::Default();
    platform::di::Container m_project;
    std::shared_ptr<platform::di::Container> m_module;
    platform::GameObject* m_root = nullptr;
};

}  // namespace gamecore::test
