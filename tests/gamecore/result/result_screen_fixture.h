#pragma once
// The result-screen queue over the framework's real UI manager and modules controller
// on a stepped engine: the result screens' own templates, a test module that shows and
// hides on request, a module whose template is missing, an extra panel by asset key and
// a panel id whose template is missing; fake ads and recording analytics.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/modules/loader_configs.h"
#include "core/modules/modules_controller.h"
#include "core/ui/ui_manager.h"
#include "gamecore/config/game_core_config.h"
#include "gamecore/result/lose_panel.h"
#include "gamecore/result/result_panel.h"
#include "gamecore/result/result_screen_controller.h"
#include "gamecore/states/state_manager_proxy.h"
#include "platform/assets/asset_store.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "tests/support/core/fake_ads.h"
#include "tests/support/core/recording_analytics.h"
#include "tests/support/memory_preferences.h"

namespace gamecore::test {

// A panel shown by asset key from the queue; it closes when the test hides it.
class ExtraPanel : public core::UIPanel {};

class ResultScreenFixture : public ::testing::Test {
public:
    using Item = GameCoreConfig::ResultScreenItem;
    using Type = Item::ResultScreenType;

    static constexpr float kFrame = 1.0f / 60.0f;
    static inline const std::string kExtraPanel = "e0000000000000000000000000000001";
    static inline const std::string kMissingPanel = "e0000000000000000000000000000002";
    static constexpr const char* kModule = "GiftsModule";
    static constexpr const char* kBrokenModule = "BrokenModule";  // its template is missing
    static constexpr const char* kUnknownModule = "NoSuchModule";  // no config

protected:
    ResultScreenFixture();
    ~ResultScreenFixture() override;

    static Item Result();
    static Item Module(const std::string& name, bool onWin = true, bool onDefeat = true);
    static Item Panel(const std::string& id, bool onWin = true, bool onDefeat = true);

    // Builds the container (once) and shows the queue for that outcome.
    void Show(bool win, int restartsLeft = 0);
    void Step(int frames = 1);
    // Steps until the predicate holds; false after `limit` frames.
    template <class P>
    bool StepUntil(P predicate, int limit = 120) {
        for (int i = 0; i < limit; ++i) {
            if (predicate()) return true;
            Step();
        }
        return predicate();
    }
    template <class T>
    bool StepUntilShown(int limit = 120) {
        return StepUntil([this] { return m_ui->IsShow<T>(); }, limit);
    }
    bool StepUntilShown(const std::string& panelId, int limit = 120) {
        return StepUntil([this, panelId] { return m_ui->IsShow(panelId); }, limit);
    }
    bool ModuleShown(const std::string& name);
    // Hides the shown module through the controller, as its own close button would.
    void HideModule(const std::string& name);
    // Presses the button of that name under the panel.
    void Press(core::UIPanel& panel, const std::string& buttonName);

    // The "ShowNextScreen" and "Not show" lines, in order.
    std::vector<std::string> QueueLog() const;

    ResultScreenController& Controller();
    StateManagerProxy& Hub() { return m_c->Resolve<StateManagerProxy>(); }

    platform::Engine m_engine;
    ::test::MemoryPreferences m_prefs;
    platform::assets::AssetStore m_assets;
    ::test::FakeAds m_ads;
    ::test::RecordingAnalytics m_analytics;
    std::shared_ptr<GameCoreConfig> m_config = std::make_shared<GameCoreConfig>();
    std::shared_ptr<platform::di::Container> m_c = std::make_shared<platform::di::Container>();
    std::shared_ptr<core::LoaderConfigs> m_configs;
    core::UIManager* m_ui = nullptr;
    platform::ScopedLogCapture m_log;
    int m_completes = 0;
    int m_returns = 0;
    int m_restarts = 0;

private:
    void Build();
    bool m_built = false;
    platform::Subscription m_completeWatch;
    platform::Subscription m_returnWatch;
    platform::Subscription m_restartWatch;
};

}  // namespace gamecore::test
