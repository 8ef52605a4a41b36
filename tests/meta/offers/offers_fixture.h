#pragma once
// The post-level offers over the framework's real UI manager and modules controller on a
// stepped engine: the offers' modules and panel from their registration, the game's pencil
// as the preview, two epic pencils (blue and green), fake ads, recorded analytics and
// audio, and a review flow the test answers.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/modules/loader_configs.h"
#include "core/modules/modules_controller.h"
#include "core/modules/user/user.h"
#include "core/ui/ui_manager.h"
#include "game/configs/epic_pencils_config.h"
#include "game/progress/temporary_reward.h"
#include "platform/assets/asset_store.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "tests/support/core/fake_ads.h"
#include "tests/support/core/recording_analytics.h"
#include "tests/support/core/recording_audio.h"
#include "tests/support/fake_review_manager.h"
#include "tests/support/memory_preferences.h"

namespace meta::test {

class OffersFixture : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr const char* kBlueEpic = "crayon_blue_epic";
    static constexpr const char* kGreenEpic = "crayon_green_epic";

protected:
    OffersFixture();
    ~OffersFixture() override;

    // Builds the container (once). `rateUsUnloads`: the rate-us module unloads on hide, as
    // in the game's content.
    void Build(bool rateUsUnloads = true);
    void Step(int frames = 1);
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame + 0.5f)); }
    template <class P>
    bool StepUntil(P predicate, int limit = 240) {
        for (int i = 0; i < limit; ++i) {
            if (predicate()) return true;
            Step();
        }
        return predicate();
    }
    bool ModuleShown(const std::string& name);
    bool ModuleLoaded(const std::string& name);
    bool TryShow(const std::string& name);

    core::User& GetUser() { return m_c->Resolve<core::User>(); }
    game::TemporaryReward::DataModel& Temporary() { return m_c->Resolve<game::TemporaryReward::DataModel>(); }
    core::ModulesController& Modules() { return m_c->Resolve<core::ModulesController>(); }

    platform::Engine m_engine;
    ::test::MemoryPreferences m_prefs;
    platform::assets::AssetStore m_assets;
    ::test::FakeAds m_ads;
    ::test::RecordingAnalytics m_analytics;
    ::test::RecordingAudio m_audio;
    ::test::FakeReviewManager m_review;
    std::shared_ptr<game::EpicPencilsConfig> m_epics = std::make_shared<game::EpicPencilsConfig>();
    std::shared_ptr<platform::di::Container> m_c = std::make_shared<platform::di::Container>();
    std::shared_ptr<core::LoaderConfigs> m_configs;
    core::UIManager* m_ui = nullptr;
    platform::ScopedLogCapture m_log;

private:
    bool m_built = false;
};

}  // namespace meta::test
