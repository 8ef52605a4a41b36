// Module shows behind the game's loading panel: a quick load never shows its visual, a
// slow one keeps the panel up for its minimum time, a failed load takes it down again,
// and a hide waiting in line runs when the next loading visual appears.
#include <gtest/gtest.h>

#include "core/installers/core_installers.h"
#include "core/installers/ui_installer.h"
#include "core/modules/loader_configs.h"
#include "core/modules/module_operations.h"
#include "core/modules/module_role.h"
#include "core/modules/modules_container.h"
#include "core/modules/modules_controller.h"
#include "core/ui/panels/loading_panel.h"
#include "core/ui/panels/ui_loading_awaiter.h"
#include "core/ui/ui_manager.h"
#include "core/utils/coroutine_host.h"
#include "platform/assets/asset_store.h"
#include "platform/log/log.h"
#include "tests/support/core/test_commands.h"
#include "tests/support/memory_preferences.h"

namespace core {
namespace {

// Read when the module's load routine reaches its wait, so a test has to set it before it steps
// the engine into that load.
float g_loadSeconds = 0.0f;

// Takes g_loadSeconds of frame time to load its assets.
class SlowModule final : public ModuleRole<SlowModule, Module> {
public:
    static constexpr const char* Name = "SlowModule";

protected:
    // The routine is handed to CoroutineHost instead of being started on the module, so it takes a
    // Ref and looks the module up again after the wait.
    void OnLoadAssets() override { CoroutineHost::Run(GetEngine(), Load(platform::Ref<SlowModule>(this))); }

private:
    static platform::Routine Load(platform::Ref<SlowModule> self) {
        co_await platform::WaitSeconds{g_loadSeconds};
        // The module may have been destroyed during the wait, in which case there is nobody left
        // to report to. Without this call the load would not finish.
        if (auto* module = self.Get()) module->OnAssetsLoaded(true);
    }
};

class QuickModule final : public ModuleRole<QuickModule, Module> {
public:
    static constexpr const char* Name = "QuickModule";
};

// With this step a load of 0.3 s lasts about 18 frames and one of 0.7 s about 42.
constexpr float kFrame = 1.0f / 60.0f;

class LoadingPanelOperations : public ::testing::Test {
protected:
    // A module is found in three hops: the config maps its name to a key, the catalogue maps the
    // key to a template name, and the template's lambda adds the component. "SlowModule" goes
    // through the key ending in 11 to "Slow".
    LoadingPanelOperations() {
        auto& templates = m_engine.GetTemplates();
        UIInstaller::RegisterDefaultTemplates(templates);
        templates.Register("Slow", [](platform::GameObject& root) { root.AddComponent<SlowModule>(); });
        templates.Register("Quick", [](platform::GameObject& root) { root.AddComponent<QuickModule>(); });
        m_engine.GetScenes().RegisterScene("Boot", 0, [](platform::Scene&) {});
        m_engine.GetScenes().LoadScene(0);
        // The first key is the one LoadingShown() asks for, so the two must stay equal.
        m_assets.LoadCatalogueText(R"({"entries": [
            {"key": "6047015e28a30406eb835efa486bfb5d", "type": "Template", "template": "LoadingPanel"},
            {"key": "a0000000000000000000000000000011", "type": "Template", "template": "Slow"},
            {"key": "a0000000000000000000000000000012", "type": "Template", "template": "Quick"}]})");
        auto& c = *m_c;
        c.Bind<platform::Engine>().FromUnownedInstance(m_engine);
        c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(m_prefs);
        c.Bind<platform::assets::AssetStore>().FromUnownedInstance(m_assets);
        CoreInstaller().InstallBindings(c);
        CoreAddressablesInstaller().InstallBindings(c);
        UIInstaller().InstallBindings(c);
        // BrokenModule's key ends in ff and has no catalogue entry above, which is what makes its
        // load fail.
        m_configs = LoaderConfigs::FromJson(nlohmann::json::parse(R"({"Configs": [
            {"m_name": "SlowModule", "m_moduleRef": "a0000000000000000000000000000011"},
            {"m_name": "QuickModule", "m_moduleRef": "a0000000000000000000000000000012"},
            {"m_name": "BrokenModule", "m_moduleRef": "a00000000000000000000000000000ff"}]})"));
        m_configs->InstallBindings(c);
        c.Build();
        m_ui = &c.Resolve<UIManager>();
    }
    // Disposing here, before the members are destroyed, means the container goes while the engine,
    // preferences and asset store it holds as unowned instances still exist.
    ~LoadingPanelOperations() override { m_c->Dispose(); }

    ModulesController& Controller() { return m_c->Resolve<ModulesController>(); }
    bool LoadingShown() { return m_ui->IsShow("6047015e28a30406eb835efa486bfb5d"); }
    // Steps until the command completes; returns the frame time it took.
    float RunTimed(AbstractCommand& command, std::optional<bool>& result, float limit = 5.0f) {
        // The command is not executed here; a show operation starts by itself in the stepped
        // frames. The returned time is a sum of frame steps, not clock time, so it does not depend
        // on the machine. If the limit runs out first, result holds whatever the log has.
        test::CompletionLog log;
        log.Attach(command);
        float t = 0.0f;
        while (!command.IsCompleted() && t < limit) {
            m_engine.Step(kFrame);
            t += kFrame;
            if (LoadingShown()) m_sawLoading = true;
            // The panel being up and its ShowLoading() flag are recorded apart, because a quick
            // load is judged by the flag. Both are sampled after a step, so a change undone within
            // one step goes unseen.
            if (auto* panel = m_ui->TryGetPanel<LoadingPanel>(); panel && panel->ShowLoading()) m_sawSpinner = true;
        }
        result = log.Last;
        return t;
    }

    platform::Engine m_engine;
    test::MemoryPreferences m_prefs;
    platform::assets::AssetStore m_assets;
    std::shared_ptr<platform::di::Container> m_c = std::make_shared<platform::di::Container>();
    std::shared_ptr<LoaderConfigs> m_configs;
    UIManager* m_ui = nullptr;
    bool m_sawLoading = false;
    bool m_sawSpinner = false;
};

TEST_F(LoadingPanelOperations, AQuickLoadNeverShowsTheSpinnerAndASlowOneKeepsThePanelItsMinimumTime) {
    struct Case {
        float Load;
        bool Spinner;
        float AtLeast;
    };
    // In the second case the load itself takes 0.7 s but the show has to take at least 1.0 s; the
    // other 0.3 s can only come from the panel being held up.
    for (const Case c : {Case{0.3f, false, 0.3f}, Case{0.7f, true, 1.0f}}) {
        g_loadSeconds = c.Load;
        m_sawLoading = m_sawSpinner = false;
        auto show = Controller().TryShowModule("SlowModule");
        ASSERT_TRUE(show);
        std::optional<bool> result;
        const float took = RunTimed(*show, result);
        EXPECT_EQ(result, true) << c.Load;
        EXPECT_EQ(m_sawSpinner, c.Spinner) << c.Load;
        // The small allowance absorbs the rounding error of adding up many 1/60 steps.
        EXPECT_GE(took + 1e-4f, c.AtLeast) << c.Load;
        for (int i = 0; i < 5; ++i) m_engine.Step(kFrame);
        EXPECT_FALSE(LoadingShown()) << c.Load;
        Controller().HideModule("SlowModule");
        // Lets the hide finish. The config names no load mode, which means unload on hide, so the
        // next case loads a fresh module with its own delay.
        for (int i = 0; i < 5; ++i) m_engine.Step(kFrame);
    }
}

TEST_F(LoadingPanelOperations, AFailedLoadTakesTheLoadingPanelDown) {
    platform::ScopedLogCapture capture;
    auto show = Controller().TryShowModule("BrokenModule");
    ASSERT_TRUE(show);
    std::optional<bool> result;
    RunTimed(*show, result);
    EXPECT_EQ(result, false);
    // Sixty frames are one second of engine time, which leaves the panel room to run out a minimum
    // time before it must be gone.
    for (int i = 0; i < 60; ++i) m_engine.Step(kFrame);
    EXPECT_FALSE(LoadingShown());
}

TEST_F(LoadingPanelOperations, AWaitingHideRunsWhenTheNextLoadingVisualAppears) {
    auto quick = Controller().TryShowModule("QuickModule");
    std::optional<bool> result;
    RunTimed(*quick, result);
    ASSERT_EQ(result, true);
    Module* module = m_c->Resolve<ModulesContainer>().TryGetModule("QuickModule");
    ASSERT_NE(module, nullptr);
    ASSERT_TRUE(module->IsShowed().Value());

    // Nothing in this test runs the hide, so if QuickModule disappears, the loading visual of the
    // slow show has set it off.
    auto hide = m_c->Resolve<HideModuleOperation::Factory>().Create(*module);  // made, not executed
    g_loadSeconds = 1.0f;
    auto slow = Controller().TryShowModule("SlowModule");
    bool hiddenBeforeSlowShown = false;
    // 120 frames are two seconds, twice the slow module's load time.
    for (int i = 0; i < 120 && !slow->IsCompleted(); ++i) {
        m_engine.Step(kFrame);
        Module* quickNow = m_c->Resolve<ModulesContainer>().TryGetModule("QuickModule");
        // The module is looked up again each frame because the hide may unload it, which would
        // leave the earlier pointer dangling; a missing module counts as hidden. It has to happen
        // while the slow show is still running, otherwise the loading visual was not the trigger.
        if ((!quickNow || !quickNow->IsShowed().Value()) && !slow->IsCompleted()) hiddenBeforeSlowShown = true;
    }
    EXPECT_TRUE(hiddenBeforeSlowShown);
    EXPECT_TRUE(slow->IsCompleted());
}

}  // namespace
}  // namespace core
