#pragma once
// Test panels, an animator graph for panel animators, and a fixture with a container
// holding the UI installer, an asset catalogue of panel templates and a UI manager.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ui/panel_command.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_panel.h"
#include "core/ui/ui_panels.h"
#include "core/ui/ui_signals.h"
#include "platform/anim/animator.h"
#include "platform/assets/asset_store.h"
#include "platform/di/container.h"
#include "platform/di/signal_bus.h"
#include "platform/engine/engine.h"

namespace uitest {

struct TestData : core::UIPanelData {
    explicit TestData(int value = 0) : Value(value) {}
    int Value;
};
struct OtherData : core::UIPanelData {};

// Counts its calls; order 1 unless the template says otherwise.
class TestPanel : public core::UiPanel<TestData> {
public:
    static constexpr const char* FullName = "Tests.UI.TestPanel";
    void Initialize(core::UIPanelDataPtr data) override {
        UiPanel::Initialize(data);
        ++Initialized;
    }
    void UpdatePanel(core::UIPanelDataPtr data) override {
        UiPanel::UpdatePanel(data);
        ++Updated;
    }
    void DeInitialize() override {
        ++DeInitialized;
        ++TotalDeInitialized;
        UiPanel::DeInitialize();
    }
    void Tick() override { ++Ticks; }
    int Initialized = 0;
    int Updated = 0;
    int DeInitialized = 0;
    int Ticks = 0;
    static inline int TotalDeInitialized = 0;  // outlives the panels
};

class OtherPanel : public TestPanel {
public:
    static constexpr const char* FullName = "Tests.UI.OtherPanel";
};

class NamelessPanel : public core::UIPanel {};

class UnlistedPanel : public core::UIPanel {
public:
    static constexpr const char* FullName = "Tests.UI.UnlistedPanel";
};

// Show and hide clips of 0.5 s; "use_instance" jumps straight to the end states.
std::shared_ptr<const platform::anim::AnimatorController> PanelGraph();

// Adds a child with an animator on the graph and a panel animator entry for it.
std::shared_ptr<core::UIPanelAnimator> AddAnimator(core::UIPanel& panel, float showDelay = 0.0f,
                                                   float hideDelay = 0.0f);

// Ids of the test templates.
inline const std::string kPanelA = "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa1";
inline const std::string kPanelB = "bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb5";  // order 5
inline const std::string kAnimated = "ccccccccccccccccccccccccccccccc1";  // one animator entry
inline const std::string kMissing = "ddddddddddddddddddddddddddddddd1";  // in the catalogue, no template
inline const std::string kOtherA = "eeeeeeeeeeeeeeeeeeeeeeeeeeeeeee1";  // a second order-1 panel

const core::PanelTable& TestTable();

class UIFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.25f;

    UIFixture();
    ~UIFixture() override;

    // Builds the container; the manager is made with it.
    core::UIManager& Build();
    platform::di::SignalBus& Bus();

    void Frame(int count = 1);
    // Steps until the command completes (at most `limit` frames); the frames taken.
    int RunUntilDone(core::PanelCommand& command, int limit = 20);

    platform::Engine m_engine;
    platform::assets::AssetStore m_store;
    std::vector<std::string> m_startPanels;
    std::shared_ptr<platform::di::Container> m_container;
    core::UIManager* m_manager = nullptr;
};

}  // namespace uitest
