/*
 * Drives the loading panel with small time steps and checks when its spinner appears, when
 * callbacks queued with the awaiter run and which visual events are raised. The fixture logs those
 * events and keeps the panel that Show found, so the timing helpers may be used only after Show.
 * The panel may be hidden until its spinner begins, then not until a minimum time has passed, and
 * the awaiter holds its callbacks for that long. A panel that is hidden early releases them as
 * well.
 */
#include "core/ui/panels/loading_panel.h"

#include <gtest/gtest.h>

#include "core/ui/panels/ui_loading_awaiter.h"
#include "tests/support/core/stock_test_support.h"

namespace uitest {
namespace {

constexpr float kStep = 0.05f;
// Absorbs the rounding that builds up when many float steps are added.
constexpr double kEps = 1e-6;

class LoadingFixture : public StockFixture {
protected:
    LoadingFixture() {
        Build();
        // Subscribed before a panel is shown, so the log covers the whole life of the panel.
        Awaiter().LoadingVisualShow += [this] { m_events.push_back("visual-show"); };
        Awaiter().LoadingVisualHide += [this] { m_events.push_back("visual-hide"); };
    }
    core::LoadingPanel* Show() {
        m_manager->ShowPanel<core::LoadingPanel>();
        // Steps until the awaiter knows the panel.
        for (int i = 0; i < 10 && !Awaiter().CurrentLoadingPanel(); ++i) Step(kStep);
        m_panel = Awaiter().CurrentLoadingPanel();
        return m_panel;
    }
    // Seconds since the panel started showing.
    double Since() const { return m_engine.GetTime().ScaledTime() - m_panel->PanelStartTime(); }
    void StepUntilVisual() {
        // CanHide turns false at the moment the spinner begins, which makes it the sign to wait
        // for. Forty steps are 2 s, well past the delay of 0.5 s.
        for (int i = 0; i < 40 && m_panel->CanHide().Value(); ++i) Step(kStep);
        // A failed ASSERT leaves this helper only, not the test that called it.
        ASSERT_FALSE(m_panel->CanHide().Value());
    }

    core::LoadingPanel* m_panel = nullptr;
    std::vector<std::string> m_events;
};

// A module load that waits for the loading panel before hiding it.
struct LoadCase {
    double load;           // seconds until the loader calls Wait
    bool spinner;          // the spinner appears
    double spinnerAt;      // ... at this time
    double closesAt;       // the loader's callback runs (and hides the panel)
};

class LoadingTimingTest : public LoadingFixture, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadingTimingTest, SpinnerAndCloseFollowTheDelayAndMinimum) {
    const LoadCase& c = GetParam();
    ASSERT_NE(Show(), nullptr);
    EXPECT_FLOAT_EQ(m_panel->m_bgImage->Color().a, 0.0f);
    EXPECT_FALSE(m_panel->m_loadingTransform->ActiveSelf());

    double spinnerAt = -1, closedAt = -1;
    const auto watch = [&] {
        if (spinnerAt < 0 && m_panel && m_panel->m_loadingTransform->ActiveSelf()) spinnerAt = Since();
    };
    // Without the tolerance, a sum slightly below the load time would cost one step more.
    while (Since() < c.load - kEps) {
        Step(kStep);
        watch();
    }
    // The callback may run inside Wait itself, as in the 0.3 s case, or in a later step. The time
    // is read before the hide, while the panel is certainly there.
    Awaiter().Wait([&] {
        closedAt = Since();
        m_manager->HidePanel<core::LoadingPanel>();
    });
    // The limit of 60 steps, 3 s, turns a callback that is not released into a failure instead of
    // an endless loop.
    for (int i = 0; i < 60 && closedAt < 0; ++i) {
        Step(kStep);
        watch();
    }
    ASSERT_GE(closedAt, 0) << "the loader waited for ever";
    EXPECT_EQ(spinnerAt >= 0, c.spinner);
    if (c.spinner) {
        EXPECT_GE(spinnerAt, c.spinnerAt - kEps);
        // Events fall on step boundaries, so up to two steps of lateness are allowed: a spinner
        // due at 0.5 s must be seen before 0.6 s.
        EXPECT_LT(spinnerAt, c.spinnerAt + 2 * kStep);
    }
    EXPECT_GE(closedAt, c.closesAt - kEps);
    EXPECT_LT(closedAt, c.closesAt + 2 * kStep);
    // Gives the hide time to finish and unload the panel before the lookup.
    Step(kStep, 4);
    EXPECT_EQ(m_manager->TryGetPanel<core::LoadingPanel>(), nullptr);
    const std::vector<std::string> visual{"visual-show", "visual-hide"};
    EXPECT_EQ(m_events, c.spinner ? visual : std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Loads, LoadingTimingTest,
                         ::testing::Values(LoadCase{0.3, false, 0.0, 0.3},  // nothing shown, closes at once
                                           LoadCase{0.7, true, 0.5, 1.0},   // spinner from 0.5, kept 0.5 s
                                           LoadCase{1.5, true, 0.5, 1.5}),  // minimum long passed
                         [](const ::testing::TestParamInfo<LoadCase>& info) {
                             // Test names may hold only letters, digits and underscores, so 0.3 s
                             // is written as Load300ms.
                             return "Load" + std::to_string(static_cast<int>(info.param.load * 1000)) + "ms";
                         });

TEST_F(LoadingFixture, VisualFadesInAndSpins) {
    ASSERT_NE(Show(), nullptr);
    StepUntilVisual();
    EXPECT_TRUE(m_panel->ShowLoading());
    EXPECT_TRUE(m_panel->m_loadingTransform->ActiveSelf());
    // Five steps, 0.25 s, cover both the fade and the later "shown" event.
    Step(kStep, 5);
    EXPECT_FLOAT_EQ(m_panel->m_bgImage->Color().a, 1.0f);  // 0.2 s fade
    EXPECT_EQ(m_events, std::vector<std::string>{"visual-show"});  // 0.1 s after the visual
    const glm::quat before = m_panel->m_loadingTransform->GetTransform().LocalRotation();
    Step(kStep, 2);
    EXPECT_NE(m_panel->m_loadingTransform->GetTransform().LocalRotation(), before);
}

TEST_F(LoadingFixture, WaitWithoutALoadingPanelRunsAtOnce) {
    int ran = 0;
    Awaiter().Wait([&] { ++ran; });
    EXPECT_EQ(ran, 1);
}

TEST_F(LoadingFixture, WaitCalledTwiceRunsBothInCallOrder) {
    ASSERT_NE(Show(), nullptr);
    StepUntilVisual();
    std::vector<int> order;
    Awaiter().Wait([&] { order.push_back(1); });
    Awaiter().Wait([&] { order.push_back(2); });
    // Both stay queued because the minimum time of the spinner is still running.
    EXPECT_EQ(Awaiter().WaitingCount(), 2u);
    for (int i = 0; i < 20 && !m_panel->CanHide().Value(); ++i) Step(kStep);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(Awaiter().WaitingCount(), 0u);
    // Now it may close: a later wait runs at once.
    Awaiter().Wait([&] { order.push_back(3); });
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(LoadingFixture, QueuedCallbacksRunWhenThePanelHidesBeforeItMayClose) {
    ASSERT_NE(Show(), nullptr);
    StepUntilVisual();
    // Three steps, 0.15 s, go past the 0.1 s after which the visual counts as shown, so a matching
    // hide event is due.
    Step(kStep, 3);  // past the visual timer
    int ran = 0;
    Awaiter().Wait([&] { ++ran; });
    m_manager->HidePanel<core::LoadingPanel>();
    Step(kStep);  // the hide begins
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(Awaiter().CurrentLoadingPanel(), nullptr);
    EXPECT_EQ(m_events, (std::vector<std::string>{"visual-show", "visual-hide"}));
    // Runs on past the minimum time, when a callback left in the queue would run a second time.
    Step(kStep, 20);
    EXPECT_EQ(ran, 1);
}

TEST_F(LoadingFixture, HideBeforeTheVisualAppearedRaisesNoVisualEvents) {
    ASSERT_NE(Show(), nullptr);
    StepUntilVisual();  // the visual begins; its "shown" comes 0.1 s later
    m_manager->HidePanel<core::LoadingPanel>();
    // The steps are short so that the hide begins before the 0.1 s are over, and thirty of them,
    // 0.3 s, go far enough to catch a timer that was not stopped.
    Step(0.01f, 30);  // the hide begins on the next frame, well before that
    EXPECT_TRUE(m_events.empty());
}

TEST_F(LoadingFixture, ANewPanelIsFollowedAfterTheOldOneHid) {
    ASSERT_NE(Show(), nullptr);
    // The raw pointer cannot tell that its panel is gone; the Ref turns empty when the object is
    // destroyed.
    const platform::Ref<core::LoadingPanel> first(m_panel);
    m_manager->HidePanel<core::LoadingPanel>();
    Step(kStep, 4);
    EXPECT_EQ(Awaiter().CurrentLoadingPanel(), nullptr);
    EXPECT_FALSE(first);  // unloaded
    ASSERT_NE(Show(), nullptr);
    // The new panel starts its delay afresh and may be closed at once.
    EXPECT_TRUE(m_panel->CanHide().Value());
}

}  // namespace
}  // namespace uitest
