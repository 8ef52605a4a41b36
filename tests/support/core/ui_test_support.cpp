// The UI fixture's set-up, panel graph and helpers, compiled once for every test program.

#include "tests/support/core/ui_test_support.h"

#include "core/addressables/assets_provider.h"
#include "core/installers/ui_installer.h"
#include "core/ui/panel_layer.h"
#include "platform/anim/animator_controller.h"
#include "platform/di/signal_bus_installer.h"

namespace uitest {

// The graph is parsed once, on the first call, and all animators share that one const controller.
// With use_instance false, play_show enters "showing" and moves on to "ui_panel_anim_show" when
// its 0.5 s clip reaches exit time 1.0, which is two frames of 0.25 s. With use_instance true the
// same trigger goes to the end state directly. Hiding mirrors this.
std::shared_ptr<const platform::anim::AnimatorController> PanelGraph() {
    static const auto graph = [] {
        auto parsed = platform::anim::ParseController(R"({
          "name": "Panel",
          "parameters": [
            {"name": "use_instance", "type": "Bool"}, {"name": "use_scale", "type": "Bool"},
            {"name": "horizontal_align", "type": "Int"}, {"name": "vertical_align", "type": "Int"},
            {"name": "play_show", "type": "Trigger"}, {"name": "play_hide", "type": "Trigger"}
          ],
          "layers": [{
            "defaultState": "idle",
            "states": [
              {"name": "idle"}, {"name": "showing", "clipLength": 0.5}, {"name": "ui_panel_anim_show"},
              {"name": "hiding", "clipLength": 0.5}, {"name": "ui_panel_anim_hide"}
            ],
            "transitions": [
              {"from": "Any State", "to": "ui_panel_anim_show", "conditions": [
                {"mode": "Trigger", "parameter": "play_show"}, {"mode": "BoolEquals", "parameter": "use_instance", "value": true}]},
              {"from": "Any State", "to": "showing", "conditions": [
                {"mode": "Trigger", "parameter": "play_show"}, {"mode": "BoolEquals", "parameter": "use_instance", "value": false}]},
              {"from": "Any State", "to": "ui_panel_anim_hide", "conditions": [
                {"mode": "Trigger", "parameter": "play_hide"}, {"mode": "BoolEquals", "parameter": "use_instance", "value": true}]},
              {"from": "Any State", "to": "hiding", "conditions": [
                {"mode": "Trigger", "parameter": "play_hide"}, {"mode": "BoolEquals", "parameter": "use_instance", "value": false}]},
              {"from": "showing", "to": "ui_panel_anim_show", "hasExitTime": true, "exitTime": 1.0},
              {"from": "hiding", "to": "ui_panel_anim_hide", "hasExitTime": true, "exitTime": 1.0}
            ]
          }]
        })");
        EXPECT_TRUE(parsed);
        return std::make_shared<const platform::anim::AnimatorController>(*parsed);
    }();
    return graph;
}

// The animator sits on a child object named "anim", and the entry refers to it through a Ref. The
// entry itself is shared between the panel's m_animators and the caller, so a test can keep the
// returned pointer to inspect it.
std::shared_ptr<core::UIPanelAnimator> AddAnimator(core::UIPanel& panel, float showDelay, float hideDelay) {
    auto& child = panel.GetEngine().CreateGameObject("anim", &panel.GetTransform());
    auto& animator = child.AddComponent<platform::anim::Animator>(PanelGraph());
    core::UIPanelAnimator::Config show;
    show.Delay = showDelay;
    core::UIPanelAnimator::Config hide;
    hide.Delay = hideDelay;
    auto entry = std::make_shared<core::UIPanelAnimator>(platform::Ref<platform::anim::Animator>(&animator), show, hide);
    panel.m_animators.push_back(entry);
    return entry;
}

// Maps each panel's FullName to its catalogue key; NamelessPanel and UnlistedPanel have no row
// here. The table is a function static because the fixture adds and removes it by address, which
// must therefore stay the same across tests.
const core::PanelTable& TestTable() {
    static const core::PanelTable table{{
        {TestPanel::FullName, kPanelA},
        {OtherPanel::FullName, kPanelB},
    }};
    return table;
}

UIFixture::UIFixture() {
    // The provider list is global and outlives the fixture, so the destructor has to take this
    // pointer out again.
    core::UIPanelsGuidProviders().push_back(&TestTable());
    auto& templates = m_engine.GetTemplates();
    // The lambda reads m_startPanels when the manager object is created, not when the template is
    // registered. A test therefore fills m_startPanels before it calls Build.
    templates.Register("UIManager", [this](platform::GameObject& root) {
        auto& manager = root.AddComponent<core::UIManager>();
        manager.m_startPanels = m_startPanels;
    });
    templates.Register("PanelLayer", [](platform::GameObject& root) {
        // The canvas is added first because the layer component needs a reference to it.
        auto& canvas = root.AddComponent<platform::ui::Canvas>();
        root.AddComponent<core::PanelLayer>().m_canvas = platform::Ref<platform::ui::Canvas>(&canvas);
    });
    templates.Register("PanelA", [](platform::GameObject& root) { root.AddComponent<TestPanel>(); });
    // Same component type as PanelA under another template name, so a test can tell two templates
    // of one panel type apart.
    templates.Register("OtherA", [](platform::GameObject& root) { root.AddComponent<TestPanel>(); });
    // Raises the layer order to 5, above the order 1 of the other test panels.
    templates.Register("PanelB", [](platform::GameObject& root) { root.AddComponent<OtherPanel>().m_layerOrder = 5; });
    templates.Register("Animated", [](platform::GameObject& root) { AddAnimator(root.AddComponent<TestPanel>()); });
    // The keys repeat the kPanelA, kPanelB, kAnimated, kOtherA and kMissing constants, and each
    // name must match a template registered above. NotRegistered breaks that on purpose: its key
    // is found, but no template stands behind it.
    EXPECT_TRUE(m_store.LoadCatalogueText(R"([
      {"key": "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa1", "name": "PanelA", "type": "Template"},
      {"key": "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb5", "name": "PanelB", "type": "Template"},
      {"key": "ccccccccccccccccccccccccccccccc1", "name": "Animated", "type": "Template"},
      {"key": "eeeeeeeeeeeeeeeeeeeeeeeeeeeeeee1", "name": "OtherA", "type": "Template"},
      {"key": "ddddddddddddddddddddddddddddddd1", "name": "NotRegistered", "type": "Template"}
    ])"));
}

UIFixture::~UIFixture() {
    // The container goes first, while the engine and store it was given unowned are alive and the
    // test table is still listed.
    m_container.reset();
    auto& providers = core::UIPanelsGuidProviders();
    // Erases by address, so providers added by others stay in the list.
    std::erase(providers, &TestTable());
}

// The engine, store, signal bus and assets provider are bound ahead of the UI installer's own
// bindings, and resolving comes only after the container is built. The fixture keeps just a plain
// pointer to the manager, valid as long as this container lives. A second call replaces the
// container, and references from the first must not be used afterwards.
core::UIManager& UIFixture::Build() {
    m_container = std::make_shared<platform::di::Container>();
    auto& c = *m_container;
    c.Bind<platform::Engine>().FromUnownedInstance(m_engine);
    c.Bind<platform::assets::AssetStore>().FromUnownedInstance(m_store);
    platform::di::InstallSignalBus(c);
    c.Bind<core::AssetsProvider>().AsSingle();
    core::UIInstaller().InstallBindings(c);
    c.Build();
    m_manager = &c.Resolve<core::UIManager>();
    return *m_manager;
}

platform::di::SignalBus& UIFixture::Bus() { return m_container->Resolve<platform::di::SignalBus>(); }

void UIFixture::Frame(int count) {
    for (int i = 0; i < count; ++i) m_engine.Step(kFrame);
}

// Steps before it checks, so the result is at least 1 even for a command that was complete on
// entry. A command that completes during the third step gives 3. If it is still running after the
// limit, by default 20 frames or 5 s of engine time, the result is -1.
int UIFixture::RunUntilDone(core::PanelCommand& command, int limit) {
    for (int i = 1; i <= limit; ++i) {
        Frame();
        if (command.IsCompleted()) return i;
    }
    return -1;
}

}  // namespace uitest
