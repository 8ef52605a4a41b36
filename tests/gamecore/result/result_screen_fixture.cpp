// The result-screen fixture's set-up and helpers, compiled once for the test program.

#include "tests/gamecore/result/result_screen_fixture.h"

#include "core/installers/core_installers.h"
#include "core/installers/ui_installer.h"
#include "core/modules/module_role.h"
#include "gamecore/gamecore_layer.h"
#include "gamecore/result/result_panel_templates.h"
#include "gamecore/ui/menu_panel.h"
#include "platform/ui/button.h"

namespace gamecore::test {

namespace {

// Sets up a result-screen queue on a hand-stepped engine and gives tests the means to drive it.
// The constructor prepares what needs no container: templates, a scene, the asset catalogue and
// the panel tables. The container is put together at the first Show, so a test fills m_config
// before that call. Afterwards Step moves time on, and outcomes are read from the counters, m_ui
// and the captured log.
class GiftsModule final : public core::ModuleRole<GiftsModule, core::Module> {
public:
    static constexpr const char* Name = "GiftsModule";
};

// A function-local static keeps one address across calls, and the destructor finds the entry to
// erase by that address.
const core::PanelTable& ExtraTable() {
    static const core::PanelTable table{{{"Tests.Result.ExtraPanel", ResultScreenFixture::kExtraPanel}}};
    return table;
}

// Searches depth first, testing the root itself before its children, so with duplicate names the
// first in that order wins. Gives null when no name matches.
platform::Transform* FindByName(platform::Transform& root, const std::string& name) {
    if (root.GetGameObject().Name() == name) return &root;
    for (size_t i = 0; i < root.ChildCount(); ++i)
        if (auto* found = FindByName(*root.GetChild(i), name)) return found;
    return nullptr;
}

}  // namespace

ResultScreenFixture::ResultScreenFixture() {
    auto& templates = m_engine.GetTemplates();
    core::UIInstaller::RegisterDefaultTemplates(templates);
    ResultPanelTemplates::Register(templates);
    templates.Register("Gifts", [](platform::GameObject& root) { root.AddComponent<GiftsModule>(); });
    templates.Register("Extra", [](platform::GameObject& root) { root.AddComponent<ExtraPanel>(); });
    m_engine.GetScenes().RegisterScene("Boot", 0, [](platform::Scene&) {});
    m_engine.GetScenes().LoadScene(0);
    // Maps asset keys to template names. The last entry is found by key but names a template with
    // no registration, while BrokenModule's key, ending in ff, has no entry at all, so the two
    // fail at different points.
    EXPECT_TRUE(m_assets.LoadCatalogueText(R"({"entries": [
        {"key": "6047015e28a30406eb835efa486bfb5d", "type": "Template", "template": "LoadingPanel"},
        {"key": "0e069f08f22064d199b829ab79649ee6", "type": "Template", "template": "ResultPanel"},
        {"key": "1395de666bceb48698b6fea204d67bc0", "type": "Template", "template": "LosePanel"},
        {"key": "8ee9f30b7c8d543f490f785ab74aecba", "type": "Template", "template": "RestartPanel"},
        {"key": "a0000000000000000000000000000011", "type": "Template", "template": "Gifts"},
        {"key": "e0000000000000000000000000000001", "type": "Template", "template": "Extra"},
        {"key": "e0000000000000000000000000000002", "type": "Template", "template": "NotRegistered"}]})"));
    core::UIPanelsGuidProviders().push_back(&ExtraTable());
    core::UIPanelsGuidProviders().push_back(&GameCorePanels());
}

ResultScreenFixture::~ResultScreenFixture() {
    // The subscriptions go first, while the hub they are connected to still exists.
    m_completeWatch = {};
    m_returnWatch = {};
    m_restartWatch = {};
    // Disposed here rather than with the members, so the container's objects go while the log
    // capture and the panel tables are still in place.
    m_c->Dispose();
    std::erase(core::UIPanelsGuidProviders(), &ExtraTable());
    std::erase(core::UIPanelsGuidProviders(), &GameCorePanels());
}

void ResultScreenFixture::Build() {
    // Each Show comes through here. A second one reuses the same container, and the counters keep
    // adding up.
    if (m_built) return;
    m_built = true;
    auto& c = *m_c;
    // These three are fixture members declared before m_c, so they outlive the container, which
    // does not own them.
    c.Bind<platform::Engine>().FromUnownedInstance(m_engine);
    c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(m_prefs);
    c.Bind<platform::assets::AssetStore>().FromUnownedInstance(m_assets);
    core::CoreInstaller().InstallBindings(c);
    core::CoreAddressablesInstaller().InstallBindings(c);
    core::UIInstaller().InstallBindings(c);
    // Rebinding has to follow the installers, as it replaces bindings they made.
    c.Rebind<core::IAds>().FromUnownedInstance(m_ads);
    c.Rebind<core::IAnalytics>().FromUnownedInstance(m_analytics);
    m_configs = core::LoaderConfigs::FromJson(nlohmann::json::parse(R"({"Configs": [
        {"m_name": "GiftsModule", "m_moduleRef": "a0000000000000000000000000000011"},
        {"m_name": "BrokenModule", "m_moduleRef": "a00000000000000000000000000000ff"}]})"));
    m_configs->InstallBindings(c);
    c.Bind<GameCoreConfig>().FromInstance(m_config);
    c.BindInterfacesAndSelfTo<StateManagerProxy>();
    c.BindInterfacesTo<ResultScreenController>().AsCached();
    // m_ui stays null until this has run, so StepUntilShown needs an earlier Show.
    c.Build();
    m_ui = &c.Resolve<core::UIManager>();
    auto& hub = Hub();
    m_completeWatch = hub.OnStateCompleteEvent().Connect([this] { ++m_completes; });
    m_returnWatch = hub.OnReturnToMenuEvent().Connect([this] { ++m_returns; });
    m_restartWatch = hub.OnLevelRestartEvent().Connect([this] { ++m_restarts; });
}

// Leaves the win and defeat flags at Item's defaults, unlike the two helpers below.
ResultScreenFixture::Item ResultScreenFixture::Result() {
    Item item;
    item.m_resultType = Type::Result;
    return item;
}

ResultScreenFixture::Item ResultScreenFixture::Module(const std::string& name, bool onWin, bool onDefeat) {
    Item item;
    item.m_resultType = Type::Module;
    item.m_moduleName = name;
    item.m_onWin = onWin;
    item.m_onDefeat = onDefeat;
    return item;
}

ResultScreenFixture::Item ResultScreenFixture::Panel(const std::string& id, bool onWin, bool onDefeat) {
    Item item;
    item.m_resultType = Type::UiPanel;
    item.m_panelReference = id;
    item.m_onWin = onWin;
    item.m_onDefeat = onDefeat;
    return item;
}

void ResultScreenFixture::Show(bool win, int restartsLeft) {
    Build();
    auto args = std::make_shared<SessionArgs>();
    args->IsWin = win;
    args->RestartsCount = restartsLeft;
    Controller().Show(*m_c, args);
}

void ResultScreenFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_engine.Step(kFrame);
}

// False covers both a module that is hidden and one the container does not hold.
bool ResultScreenFixture::ModuleShown(const std::string& name) {
    auto* module = m_c->Resolve<core::ModulesContainer>().TryGetModule(name);
    return module && module->IsShowed().Value();
}

void ResultScreenFixture::HideModule(const std::string& name) { m_c->Resolve<core::ModulesController>().HideModule(name); }

void ResultScreenFixture::Press(core::UIPanel& panel, const std::string& buttonName) {
    auto* found = FindByName(panel.GetTransform(), buttonName);
    // A failed ASSERT leaves only Press; the calling test is marked failed but runs on.
    ASSERT_NE(found, nullptr) << buttonName;
    auto* button = found->GetGameObject().GetComponent<platform::ui::Button>();
    ASSERT_NE(button, nullptr) << buttonName;
    button->OnClick.Raise();
}

std::vector<std::string> ResultScreenFixture::QueueLog() const {
    std::vector<std::string> lines;
    // rfind with position 0 can match only at the start, so a line that has the text further in is
    // left out.
    for (const auto& line : m_log.Lines())
        if (line.Text.rfind("ShowNextScreen [", 0) == 0 || line.Text.rfind("Not show [", 0) == 0)
            lines.push_back(line.Text);
    return lines;
}

ResultScreenController& ResultScreenFixture::Controller() {
    // The controller is bound by its interfaces only, hence the cast; another implementation would
    // throw std::bad_cast.
    return dynamic_cast<ResultScreenController&>(m_c->Resolve<IResultScreenController>());
}

}  // namespace gamecore::test
