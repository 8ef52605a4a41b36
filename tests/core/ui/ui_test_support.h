/*
 * Gives UI tests panels that count their calls and a world to open them in, set up in two steps:
 * the UIFixture constructor registers templates and catalogue entries, then Build() makes the
 * container and resolves the manager. The ids tie the lookups together: TestTable leads from a
 * panel's FullName to an id, the catalogue from the id to a template name, and the engine's
 * templates from that name to a function that adds the components. A test of a single panel can
 * use TestPanel and AddAnimator without the fixture.
 */
#pragma once
// Test panels, an animator graph for panel animators, and a fixture with a container
// holding the UI installer, an asset catalogue of panel templates and a UI manager.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/addressables/assets_provider.h"
#include "core/installers/ui_installer.h"
#include "core/ui/panel_layer.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_panel.h"
#include "core/ui/ui_panels.h"
#include "core/ui/ui_signals.h"
#include "platform/anim/animator.h"
#include "platform/anim/animator_controller.h"
#include "platform/assets/asset_store.h"
#include "platform/di/container.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/engine/engine.h"

namespace uitest {

struct TestData : core::UIPanelData {
    explicit TestData(int value = 0) : Value(value) {}
    int Value;
};
// A record unrelated to TestData, for checking that a typed panel refuses it.
struct OtherData : core::UIPanelData {};

// Counts its calls; order 1 unless the template says otherwise.
class TestPanel : public core::UiPanel<TestData> {
public:
    static constexpr const char* FullName = "Tests.UI.TestPanel";
    void Initialize(core::UIPanelDataPtr data) override {
        // The base call comes first, so a call that throws on the wrong data type is not counted.
        // UpdatePanel keeps the same order.
        UiPanel::Initialize(data);
        ++Initialized;
    }
    void UpdatePanel(core::UIPanelDataPtr data) override {
        UiPanel::UpdatePanel(data);
        ++Updated;
    }
    void DeInitialize() override {
        // Counted before the base call, so the counters are already raised while the base class
        // does its part.
        ++DeInitialized;
        ++TotalDeInitialized;
        UiPanel::DeInitialize();
    }
    void Tick() override { ++Ticks; }
    int Initialized = 0;
    int Updated = 0;
    int DeInitialized = 0;
    int Ticks = 0;
    // One counter for all TestPanel objects, OtherPanel included. Nothing in this header resets
    // it, so a test should compare it with a value read beforehand.
    static inline int TotalDeInitialized = 0;  // outlives the panels
};

// Its FullName hides the inherited one, so TestTable can map the two types to different ids.
class OtherPanel : public TestPanel {
public:
    static constexpr const char* FullName = "Tests.UI.OtherPanel";
};

// Declares no FullName, unlike the panels around it.
class NamelessPanel : public core::UIPanel {};

// Has a FullName, but TestTable holds no row for it, so a lookup by that name finds no id there.
class UnlistedPanel : public core::UIPanel {
public:
    static constexpr const char* FullName = "Tests.UI.UnlistedPanel";
};

// Show and hide clips of 0.5 s; "use_instance" jumps straight to the end states.
inline std::shared_ptr<const platform::anim::AnimatorController> PanelGraph() {
    // Parsed once, on the first call, and then shared as const by every animator. Each play
    // trigger has two transitions from "Any State", and use_instance picks one: off goes through
    // the 0.5 s clip, which leaves at exitTime 1.0, its very end; on goes to the end state
    // directly. Starting from "Any State" also lets a hide cut into a running show, and the
    // reverse.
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

// Adds a child with an animator on the graph and a panel animator entry for it.
inline std::shared_ptr<core::UIPanelAnimator> AddAnimator(core::UIPanel& panel, float showDelay = 0.0f,
                                                         float hideDelay = 0.0f) {
    // The animator sits on a child of the panel, so the panel must already belong to an engine.
    auto& child = panel.GetEngine().CreateGameObject("anim", &panel.GetTransform());
    auto& animator = child.AddComponent<platform::anim::Animator>(PanelGraph());
    core::UIPanelAnimator::Config show;
    show.Delay = showDelay;
    core::UIPanelAnimator::Config hide;
    hide.Delay = hideDelay;
    auto entry = std::make_shared<core::UIPanelAnimator>(platform::Ref<platform::anim::Animator>(&animator), show, hide);
    // The panel's list and the caller share the entry, so a test can watch IsShow() on the same
    // object that the panel plays.
    panel.m_animators.push_back(entry);
    return entry;
}

// Ids of the test templates.
inline const std::string kPanelA = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa1";
inline const std::string kPanelB = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb5";  // order 5
inline const std::string kAnimated = "ccccccccccccccccccccccccccccccc1";  // one animator entry
inline const std::string kMissing = "ddddddddddddddddddddddddddddddd1";  // in the catalogue, no template
inline const std::string kOtherA = "eeeeeeeeeeeeeeeeeeeeeeeeeeeeeee1";  // a second order-1 panel

inline const core::PanelTable& TestTable() {
    // Only two ids have a row. The templates behind kAnimated and kOtherA also make a TestPanel,
    // but that name leads to kPanelA alone.
    static const core::PanelTable table{{
        {TestPanel::FullName, kPanelA},
        {OtherPanel::FullName, kPanelB},
    }};
    return table;
}

class UIFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.25f;

    UIFixture() {
        // This list outlives the fixture, so the destructor has to take the entry out again, or
        // each test would leave another copy behind.
        core::UIPanelsGuidProviders().push_back(&TestTable());
        auto& templates = m_engine.GetTemplates();
        // The lambda reads m_startPanels when the template is instantiated, not here, so a test
        // must fill that list before it calls Build().
        templates.Register("UIManager", [this](platform::GameObject& root) {
            auto& manager = root.AddComponent<core::UIManager>();
            manager.m_startPanels = m_startPanels;
        });
        templates.Register("PanelLayer", [](platform::GameObject& root) {
            auto& canvas = root.AddComponent<platform::ui::Canvas>();
            root.AddComponent<core::PanelLayer>().m_canvas = platform::Ref<platform::ui::Canvas>(&canvas);
        });
        templates.Register("PanelA", [](platform::GameObject& root) { root.AddComponent<TestPanel>(); });
        templates.Register("OtherA", [](platform::GameObject& root) { root.AddComponent<TestPanel>(); });
        templates.Register("PanelB", [](platform::GameObject& root) { root.AddComponent<OtherPanel>().m_layerOrder = 5; });
        templates.Register("Animated", [](platform::GameObject& root) { AddAnimator(root.AddComponent<TestPanel>()); });
        // The keys repeat the id constants above as plain text, so change both together. The names
        // must match the templates registered above, apart from NotRegistered, the entry behind
        // kMissing.
        EXPECT_TRUE(m_store.LoadCatalogueText(R"([
          {"key": "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa1", "name": "PanelA", "type": "Template"},
          {"key": "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb5", "name": "PanelB", "type": "Template"},
          {"key": "ccccccccccccccccccccccccccccccc1", "name": "Animated", "type": "Template"},
          {"key": "eeeeeeeeeeeeeeeeeeeeeeeeeeeeeee1", "name": "OtherA", "type": "Template"},
          {"key": "ddddddddddddddddddddddddddddddd1", "name": "NotRegistered", "type": "Template"}
        ])"));
    }
    ~UIFixture() override {
        // The container goes first, while the engine and the store that it refers to, and the
        // table entry, are still in place.
        m_container.reset();
        auto& providers = core::UIPanelsGuidProviders();
        std::erase(providers, &TestTable());
    }

    // Builds the container; the manager is made with it.
    core::UIManager& Build() {
        // The engine and the store are bound as unowned instances: the fixture keeps them, and
        // they must outlive the container. All bindings are made before c.Build(), and the manager
        // is resolved after it.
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
    // Needs Build() first, since m_container is null until then.
    platform::di::SignalBus& Bus() { return m_container->Resolve<platform::di::SignalBus>(); }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) m_engine.Step(kFrame);
    }
    // Steps until the command completes (at most `limit` frames); the frames taken.
    int RunUntilDone(core::PanelCommand& command, int limit = 20) {
        // Steps before it checks, so even a command that is already complete returns 1. A result
        // of -1 means the limit ran out; the default of 20 frames is 5 s of engine time.
        for (int i = 1; i <= limit; ++i) {
            Frame();
            if (command.IsCompleted()) return i;
        }
        return -1;
    }

    platform::Engine m_engine;
    platform::assets::AssetStore m_store;
    std::vector<std::string> m_startPanels;
    std::shared_ptr<platform::di::Container> m_container;
    core::UIManager* m_manager = nullptr;
};

}  // namespace uitest
