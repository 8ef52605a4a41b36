// The UI roles of a module with a real UI manager: the start panel's load and show
// gate the module's, the panel's data carries the module, and a hide operation that
// shows a panel first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/installers/core_installers.h"
#include "core/installers/ui_installer.h"
#include "core/modules/depended_ui.h"
#include "core/modules/loader_configs.h"
#include "core/modules/module_role.h"
#include "core/modules/module_ui_panel.h"
#include "core/modules/modules_controller.h"
#include "core/modules/modules_loader.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_panels.h"
#include "platform/assets/asset_store.h"
#include "platform/log/log.h"
#include "tests/support/core/test_commands.h"
#include "tests/support/memory_preferences.h"

namespace core {
namespace {

// Null outside a test. The fixture points it at its own m_log, so the hooks of modules and panels
// can write to it without knowing the fixture.
std::vector<std::string>* g_log = nullptr;
// Raised by Step before the engine runs the frame, so hooks called within a frame read that
// frame's number.
int g_frame = 0;
int g_hiddenAtFrame = -1;  // outlives the module, which unloads on hide
void Note(const std::string& entry) {
    if (g_log) g_log->push_back(entry);
}

struct GalleryArgs final : BaseModule::AbstractArgs {
    explicit GalleryArgs(int value) : Value(value) {}
    int Value;
};

class GalleryModule final : public ModuleRole<GalleryModule, ModuleWithArgs<GalleryArgs>> {
public:
    static constexpr const char* Name = "GalleryModule";

protected:
    void OnShow() override {
        ModuleWithArgs::OnShow();
        Note("GalleryModule.OnShow");
    }
    void OnHide() override {
        // The entry and the frame number are taken before the base hide runs, so they mark the
        // start of the hide.
        Note("GalleryModule.OnHide");
        g_hiddenAtFrame = g_frame;
        ModuleWithArgs::OnHide();
    }
};

class GalleryUi final : public ModuleRole<GalleryUi, ModuleUiWithArgs<GalleryModule, GalleryArgs>> {
public:
    static constexpr const char* Name = "GalleryUi";

protected:
    void OnUILoaded(bool result) override {
        // Logged before the base class passes the result on, so this entry comes ahead of anything
        // that call sets off. A successful load reads "GalleryUi.OnUILoaded 1".
        Note(platform::Str("GalleryUi.OnUILoaded ", result));
        ModuleUiWithArgs::OnUILoaded(result);
    }
};

class GalleryPanel final : public UiPanelWithArgs<GalleryModule, GalleryArgs> {
public:
    static constexpr const char* FullName = "Tests.Modules.GalleryPanel";
    void ShowPanel(bool instant) override {
        UiPanelWithArgs::ShowPanel(instant);
        // The -1 stands for missing args, so a panel shown without them can be told from one that
        // received a value; with args of 7 the entry ends in 7.
        Note(platform::Str("GalleryPanel.ShowPanel ", Args() ? Args()->Value : -1));
    }
};

// Shown by the hide operation.
class ResultPanel final : public UIPanel {
public:
    static constexpr const char* FullName = "Tests.Modules.ResultPanel";
    // Compared with g_hiddenAtFrame to check that the panel was made in the very frame the module
    // was hidden.
    int InitializedAtFrame = -1;
    // A freshly made panel comes through here, while one that is already shown gets UpdatePanel
    // instead. The two log entries tell which way a request went.
    void Initialize(UIPanelDataPtr data) override {
        UIPanel::Initialize(data);
        InitializedAtFrame = g_frame;
        Note("ResultPanel.Initialize");
    }
    void UpdatePanel(UIPanelDataPtr data) override {
        UIPanel::UpdatePanel(data);
        Note("ResultPanel.UpdatePanel");
    }
};

// A view with a UI of its own, which follows the view's module.
class GalleryView final : public ModuleRole<GalleryView, ModuleView<GalleryModule>> {
public:
    static constexpr const char* Name = "GalleryView";
};
class GalleryViewUi final : public ModuleRole<GalleryViewUi, ViewUi<GalleryView, GalleryModule>> {
public:
    static constexpr const char* Name = "GalleryViewUi";
};

// Keys starting with a stand for module templates and those starting with b for panels. The
// catalogue in the fixture ties each one to a template name.
constexpr const char* kGalleryKey = "a0000000000000000000000000000001";
constexpr const char* kGalleryWithViewKey = "a0000000000000000000000000000002";
constexpr const char* kGalleryPanel = "b0000000000000000000000000000001";
constexpr const char* kResultPanel = "b0000000000000000000000000000002";
constexpr const char* kHudPanel = "b0000000000000000000000000000003";

// The static local gives the table one fixed address, which the fixture adds to the provider list
// and later removes by that same address. The table lets a call that names just the panel type,
// such as AndShowPanel<ResultPanel>(), arrive at a key. The HUD panel is a plain UIPanel and is
// reached by key alone.
const PanelTable& TestPanels() {
    static const PanelTable table{{{GalleryPanel::FullName, kGalleryPanel}, {ResultPanel::FullName, kResultPanel}}};
    return table;
}

class ModuleUiTest : public ::testing::Test {
protected:
    ModuleUiTest() {
        g_log = &m_log;
        g_frame = 0;
        g_hiddenAtFrame = -1;
        // This list is shared by the whole process, so the destructor has to take the entry out
        // again or every test would add another.
        UIPanelsGuidProviders().push_back(&TestPanels());
        auto& templates = m_engine.GetTemplates();
        UIInstaller::RegisterDefaultTemplates(templates);  // "UIManager", "PanelLayer"
        templates.Register("Gallery", [](platform::GameObject& root) {
            root.AddComponent<GalleryModule>();
            // The UI sits on a child object of the module's root. Its panel reference is set here,
            // before anything asks the UI to load its start panel.
            auto& ui = root.GetEngine().CreateGameObject("Ui", &root.GetTransform()).AddComponent<GalleryUi>();
            ui.m_startPanelRef = PanelAssetReference(kGalleryPanel);
        });
        // Here the view and its UI share the root object with the module, and the start panel
        // belongs to the view's UI, not to one of the module's own.
        templates.Register("GalleryWithView", [](platform::GameObject& root) {
            root.AddComponent<GalleryModule>();
            root.AddComponent<GalleryView>();
            root.AddComponent<GalleryViewUi>().m_startPanelRef = PanelAssetReference(kHudPanel);
        });
        templates.Register("GalleryPanel", [](platform::GameObject& root) { root.AddComponent<GalleryPanel>(); });
        templates.Register("ResultPanel", [](platform::GameObject& root) { root.AddComponent<ResultPanel>(); });
        templates.Register("HudPanel", [](platform::GameObject& root) { root.AddComponent<UIPanel>(); });
        m_engine.GetScenes().RegisterScene("Boot", 0, [](platform::Scene&) {});
        m_engine.GetScenes().LoadScene(0);
        // Each raw string stops right after the opening quote of a key value and the next begins
        // with the closing quote, so the key constant lands between them. Take care to keep those
        // quotes when adding an entry.
        m_assets.LoadCatalogueText(platform::Str(R"({"entries": [
            {"key": ")", kGalleryKey, R"(", "type": "Template", "template": "Gallery"},
            {"key": ")", kGalleryWithViewKey, R"(", "type": "Template", "template": "GalleryWithView"},
            {"key": ")", kGalleryPanel, R"(", "type": "Template", "template": "GalleryPanel"},
            {"key": ")", kResultPanel, R"(", "type": "Template", "template": "ResultPanel"},
            {"key": ")", kHudPanel, R"(", "type": "Template", "template": "HudPanel"}]})"));
    }
    ~ModuleUiTest() override {
        // The container is disposed first, while the panel table is still listed and g_log still
        // points at a live vector, since hooks that run during disposal may write to it.
        m_c->Dispose();
        std::erase(UIPanelsGuidProviders(), &TestPanels());
        g_log = nullptr;
    }

    // Gallery, unloaded on hide.
    void Install(bool withUi = true) {
        auto& c = *m_c;
        c.Bind<platform::Engine>().FromUnownedInstance(m_engine);
        c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(m_prefs);
        c.Bind<platform::assets::AssetStore>().FromUnownedInstance(m_assets);
        CoreInstaller().InstallBindings(c);
        CoreAddressablesInstaller().InstallBindings(c);
        // Without the UI installer no UIManager is bound and m_ui stays null, so tests that pass
        // false must not touch it.
        if (withUi) UIInstaller().InstallBindings(c);
        m_configs = LoaderConfigs::FromJson(nlohmann::json::parse(platform::Str(R"({"Configs": [
            {"m_name": "GalleryModule", "m_moduleRef": ")", kGalleryKey, R"("}]})")));
        m_configs->InstallBindings(c);
        c.Build();
        // Has to follow Build, as it resolves from the finished container.
        if (withUi) m_ui = &c.Resolve<UIManager>();
    }
    // The module with a view and a view UI, kept loaded when hidden.
    void UseViewTemplate() {
        // Edits the config record that Install has created, so call it after Install and before
        // the module is first loaded.
        m_configs->Configs.front()->m_moduleRef = ModuleAssetReference(kGalleryWithViewKey);
        // With no flag set the hide does not unload, which lets a test go on using the UI object
        // after the module is hidden.
        m_configs->Configs.front()->m_loadMode = 0;
    }

    ModulesController& Controller() { return m_c->Resolve<ModulesController>(); }
    ModulesContainer& Registry() { return m_c->Resolve<ModulesContainer>(); }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            ++g_frame;
            m_engine.Step(1.0f / 60.0f);
        }
    }
    // Steps until `done` holds (bounded); false when it never did.
    template <class Pred>
    bool StepUntil(Pred done, int limit = 30) {
        // The condition is tested before each step, so nothing is stepped when it already holds,
        // and it is evaluated once more at the end. It should therefore be free of side effects.
        // The default of 30 frames is half a second.
        for (int i = 0; i < limit && !done(); ++i) Step();
        return done();
    }
    bool Run(AbstractCommand& command) {
        // Waits for a command that is already on its way; it does not execute it. False can mean
        // that the command failed or that it reported nothing, and a timeout also fails the
        // expectation below.
        test::CompletionLog log;
        log.Attach(command);
        EXPECT_TRUE(StepUntil([&] { return command.IsCompleted(); }));
        return log.Last.value_or(false);
    }
    GalleryModule& Loaded() {
        // Loads the template and nothing more: the module is registered, but its assets are not
        // loaded and it is not shown, so a test can drive those two steps by hand. This command
        // has to be executed explicitly, unlike the operations the controller returns.
        auto load = m_c->Resolve<ModulesLoader>().GetModuleLoader("GalleryModule");
        load->Execute();
        Run(*load);
        return dynamic_cast<GalleryModule&>(Registry().GetModule("GalleryModule"));
    }
    GalleryModule& Shown(int value) {
        // Returns when the show operation has completed. The tests still step until the start
        // panel is up, because they do not count on it being shown by then.
        auto show = Controller().TryShowModule("GalleryModule", std::make_shared<GalleryArgs>(value));
        EXPECT_TRUE(show && Run(*show));
        return dynamic_cast<GalleryModule&>(Registry().GetModule("GalleryModule"));
    }

    platform::Engine m_engine;
    test::MemoryPreferences m_prefs;
    platform::assets::AssetStore m_assets;
    std::shared_ptr<platform::di::Container> m_c = std::make_shared<platform::di::Container>();
    std::shared_ptr<LoaderConfigs> m_configs;
    UIManager* m_ui = nullptr;
    std::vector<std::string> m_log;
};

TEST_F(ModuleUiTest, TheModuleLoadsAndShowsOnlyOnceItsStartPanelHas) {
    Install();
    GalleryModule& module = Loaded();
    ASSERT_TRUE(module.Dependent());

    bool loaded = false;
    // The callback writes to a local by reference, which works because the test steps the engine
    // until it has been called. The value 7 is followed from here to the panel's log entry.
    module.LoadAssets(std::make_shared<GalleryArgs>(7), [&](bool result, BaseModule&) { loaded = result; });
    // The panel's template loads through the manager: not within the call.
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(module.LoadingAssets().Value());
    ASSERT_TRUE(StepUntil([&] { return loaded; }));
    EXPECT_FALSE(module.LoadingAssets().Value());
    EXPECT_FALSE(m_ui->IsShow(kGalleryPanel));  // loaded, not shown

    bool showed = false;
    bool panelShownAtShowed = false;
    module.Show([&] {
        showed = true;
        // Sampled inside the callback to prove that the panel was up at that moment, not just by
        // the time the stepping loop returned.
        panelShownAtShowed = m_ui->IsShow(kGalleryPanel);
    });
    // The show state flips within the call to Show, while the callback is held back until the
    // start panel is there.
    EXPECT_TRUE(module.IsShowed().Value());
    EXPECT_FALSE(showed);
    ASSERT_TRUE(StepUntil([&] { return showed; }));
    EXPECT_TRUE(panelShownAtShowed);
    EXPECT_EQ(m_log, (std::vector<std::string>{"GalleryUi.OnUILoaded 1", "GalleryModule.OnShow", "GalleryPanel.ShowPanel 7"}));

    // The panel was made through the module's container.
    auto* panel = m_ui->TryGetPanel<GalleryPanel>(kGalleryPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Module(), &module);
    EXPECT_EQ(panel->Data()->ModuleBase(), &module);
    // These comparisons are about identity: the panel reaches the same module and the same args
    // object, not copies with equal values.
    EXPECT_EQ(panel->Args(), module.Args());
}

TEST_F(ModuleUiTest, HidingTheModuleHidesItsStartPanelAndTheDataLetsGoOfTheModule) {
    Install();
    GalleryModule& module = Shown(3);
    ASSERT_TRUE(StepUntil([&] { return m_ui->IsShow(kGalleryPanel); }));
    // A shared pointer to the panel's data keeps the record alive after the panel is destroyed, so
    // it can still be questioned below.
    std::shared_ptr<ModuleWithArgsUiPanelData<GalleryModule, GalleryArgs>> data =
        m_ui->TryGetPanel<GalleryPanel>(kGalleryPanel)->Data();
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->Args(), nullptr);
    EXPECT_EQ(data->Args()->Value, 3);

    // A handle turns false once its object is destroyed, where a plain pointer would be left
    // dangling.
    platform::Handle<platform::GameObject> panelObject = m_ui->TryGetPanel(kGalleryPanel)->GetGameObject().GetHandle();
    auto hide = Controller().HideModule(module);
    EXPECT_TRUE(Run(*hide));
    EXPECT_FALSE(m_ui->IsShow(kGalleryPanel));
    // Gallery unloads on hide: the panel goes, and the record no longer reaches the module.
    EXPECT_TRUE(StepUntil([&] { return !panelObject; }));
    EXPECT_EQ(Registry().TryGetModule("GalleryModule"), nullptr);
    EXPECT_EQ(data->Module(), nullptr);
    EXPECT_EQ(data->ModuleBase(), nullptr);
    // The args go with the module as well, although this same record returned 3 before the hide.
    EXPECT_EQ(data->Args(), nullptr);

    // Shown again: a fresh module and panel.
    GalleryModule& again = Shown(4);
    ASSERT_TRUE(StepUntil([&] { return m_ui->IsShow(kGalleryPanel); }));
    // From the hide on, the first reference points to a destroyed module, so the checks use the
    // new one.
    EXPECT_EQ(m_ui->TryGetPanel<GalleryPanel>(kGalleryPanel)->Module(), &again);
    EXPECT_EQ(m_ui->TryGetPanel<GalleryPanel>(kGalleryPanel)->Args()->Value, 4);
}

TEST_F(ModuleUiTest, AndShowPanelShowsThePanelThenHidesTheModule) {
    Install();
    // A fresh panel: the module is hidden in the frame the panel's template has loaded
    // and the panel is made.
    GalleryModule& module = Shown(1);
    ASSERT_TRUE(StepUntil([&] { return m_ui->IsShow(kGalleryPanel); }));
    // Drops the entries of the show, so that the comparison below covers the hide alone.
    m_log.clear();
    auto hide = Controller().HideModule(module);
    // The panel is attached before the engine steps again, while the hide operation has not
    // started yet.
    auto command = hide->AndShowPanel<ResultPanel>();
    ASSERT_NE(command, nullptr);
    EXPECT_TRUE(Run(*hide));
    // The cast gives access to PanelLoaded(); the call above returns a more general command type.
    auto* shown = dynamic_cast<ShowPanelCommand*>(command.get());
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->PanelLoaded());
    ASSERT_TRUE(StepUntil([&] { return m_ui->IsShow(kResultPanel); }));
    auto* result = m_ui->TryGetPanel<ResultPanel>(kResultPanel);
    EXPECT_EQ(result->InitializedAtFrame, g_hiddenAtFrame);
    // The hide comes first even though the panel was requested before it: the fresh panel's
    // template must load, the module is hidden when that load is done, and the panel is
    // initialized after that within the same frame.
    EXPECT_EQ(m_log, (std::vector<std::string>{"GalleryModule.OnHide", "ResultPanel.Initialize"}));

    // A panel that is shown already gets its update first, then the module hides.
    GalleryModule& again = Shown(2);
    ASSERT_TRUE(StepUntil([&] { return m_ui->IsShow(kGalleryPanel); }));
    m_log.clear();
    // ResultPanel is still up from the first half, since it is not the module's start panel and
    // does not go down with it. This request therefore ends in an update, not in a new panel.
    auto second = Controller().HideModule(again);
    ASSERT_NE(second->AndShowPanel<ResultPanel>(std::make_shared<UIPanelData>()), nullptr);
    EXPECT_TRUE(Run(*second));
    EXPECT_EQ(m_log, (std::vector<std::string>{"ResultPanel.UpdatePanel", "GalleryModule.OnHide"}));
    EXPECT_TRUE(m_ui->IsShow(kResultPanel));
}

TEST_F(ModuleUiTest, AViewUiFollowsTheShowStateOfTheViewsModule) {
    Install();
    UseViewTemplate();
    GalleryModule& module = Shown(5);
    EXPECT_FALSE(module.Dependent());  // a view's UI does not hold up the module
    ASSERT_TRUE(StepUntil([&] { return m_ui->IsShow(kHudPanel); }));
    // The UI is taken from the module's registry record, whose Ui field is general enough to need
    // a cast.
    auto* ui = dynamic_cast<GalleryViewUi*>(Registry().GetContainer("GalleryModule").Ui.Get());
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->Module(), &module);
    EXPECT_EQ(ui->View(), &module.Container()->Resolve<GalleryView>());

    auto hide = Controller().HideModule(module);
    EXPECT_TRUE(Run(*hide));
    // The UI object can still be read here because the view template's config does not unload the
    // module on hide.
    EXPECT_FALSE(ui->IsShowed().Value());
    EXPECT_FALSE(m_ui->IsShow(kHudPanel));
}

TEST_F(ModuleUiTest, WithoutAUiManagerTheStartPanelSucceedsAtOnceAndAndShowPanelRefuses) {
    // Opened before the module loads, because the warning about the missing manager is logged on
    // the way to the show.
    platform::ScopedLogCapture capture;
    Install(/*withUi=*/false);
    GalleryModule& module = Shown(1);
    EXPECT_TRUE(module.IsShowed().Value());
    // The start panel reports success although there is none, so the module's show is not held up,
    // and no ShowPanel entry follows.
    EXPECT_EQ(m_log, (std::vector<std::string>{"GalleryUi.OnUILoaded 1", "GalleryModule.OnShow"}));

    auto hide = Controller().HideModule(module);
    // The refusal returns null but leaves the operation usable: the hide below still runs to its
    // end and unloads the module.
    EXPECT_EQ(hide->AndShowPanelById(kResultPanel), nullptr);
    EXPECT_TRUE(Run(*hide));
    EXPECT_EQ(Registry().TryGetModule("GalleryModule"), nullptr);
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Warning, "no UIManager for GalleryUi"), 1u);
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "no UIManager to show panel"), 1u);
}

}  // namespace
}  // namespace core
