/*
 * Checks how a panel moves between its Hide, Showing, Show and Hiding states, both when nothing
 * animates and when animator entries have to finish first. The fixture puts one panel on a
 * container with a signal bus, and its bus handlers log the panel's state as each signal fires.
 * Panel tests call Initialize before ShowPanel and HidePanel, and move time by stepping the engine
 * in quarter-second frames. Without usable animators a call ends at once; with them the final
 * state is reached only as frames pass.
 */
#include "core/ui/ui_panel.h"

#include <gtest/gtest.h>

#include "platform/di/signal_bus_installer.h"
#include "platform/log/log.h"
#include "platform/rx/subject.h"
#include "tests/support/core/ui_test_support.h"

namespace uitest {
namespace {

using core::SubscriptionStage;
using State = core::UIPanel::PanelState;

// A panel on its own: a container with the signal bus only.
class PanelTest : public ::testing::Test {
protected:
    PanelTest() {
        platform::di::InstallSignalBus(m_container);
        auto& bus = m_container.Resolve<platform::di::SignalBus>();
        bus.DeclareSignal<core::ShowPanelSignal>();
        bus.DeclareSignal<core::HidePanelSignal>();
        bus.Subscribe<core::ShowPanelSignal>([this](const core::ShowPanelSignal& s) {
            // The state is read inside the handler, so the log holds it as the signal fires, not
            // as the call returns: 0 is Hide, 1 Show, 2 Hiding and 3 Showing.
            m_signals.push_back("show:" + std::to_string(static_cast<int>(s.Panel->State())));
        });
        bus.Subscribe<core::HidePanelSignal>([this](const core::HidePanelSignal& s) {
            m_signals.push_back("hide:" + std::to_string(static_cast<int>(s.Panel->State())));
        });
        m_panel = &m_engine.CreateGameObject("panel").AddComponent<TestPanel>();
        // The panel is made directly, with no UIManager, so the fixture hands it the container
        // itself before any test calls Initialize.
        m_panel->Construct(m_container);
    }
    void Frame(int count = 1) {
        // 0.25 is exact in binary floating point, so two frames add up to exactly 0.5, which is
        // both the length of a graph clip and the delay tested below.
        for (int i = 0; i < count; ++i) m_engine.Step(0.25f);
    }
    // Dereferences the animator without a check, so pass only entries that have one, such as those
    // made by AddAnimator.
    static platform::anim::Animator& Anim(const core::UIPanelAnimator& entry) { return *entry.Animator(); }

    // Members are destroyed in reverse order, so the container goes before the engine in which the
    // panel was created.
    platform::Engine m_engine;
    platform::di::Container m_container;
    std::vector<std::string> m_signals;
    TestPanel* m_panel = nullptr;
};

TEST_F(PanelTest, WithoutAnimatorsShowAndHideEndInsideTheCall) {
    EXPECT_EQ(m_panel->State(), State::Hide);
    EXPECT_EQ(m_panel->CurrentSubscriptionStage(), SubscriptionStage::None);
    m_panel->Initialize(nullptr);
    m_panel->ShowPanel();
    EXPECT_EQ(m_panel->State(), State::Show);
    EXPECT_FALSE(m_panel->IsAnimating());
    m_panel->HidePanel();
    EXPECT_EQ(m_panel->State(), State::Hide);
    // Fired as the show and hide begin; without animators they have ended by then.
    EXPECT_EQ(m_signals, (std::vector<std::string>{"show:1", "hide:0"}));
}

TEST_F(PanelTest, SignalsFireWhenAnAnimatedShowOrHideBegins) {
    AddAnimator(*m_panel);
    m_panel->Initialize(nullptr);
    m_panel->ShowPanel();
    EXPECT_EQ(m_signals, (std::vector<std::string>{"show:3"}));  // Showing
    // Four frames cover the update that takes the trigger, the 0.5 s clip and the move to the end
    // state; two would cover only the length of the clip.
    Frame(4);
    ASSERT_EQ(m_panel->State(), State::Show);
    m_panel->HidePanel();
    EXPECT_EQ(m_signals, (std::vector<std::string>{"show:3", "hide:2"}));  // Hiding
}

TEST_F(PanelTest, DelayedAnimatorPlaysOnceTheFrameTimesReachItsDelay) {
    auto first = AddAnimator(*m_panel, 0.0f);
    // Both entries start from one ShowPanel call, but each waits for its own delay. The second is
    // played in frame 2, at 0.5 s, so its checks run two frames behind: the first must be shown
    // after frame 4, the second after frame 6.
    auto second = AddAnimator(*m_panel, 0.5f);
    m_panel->Initialize(nullptr);
    m_panel->ShowPanel();
    // Played at once: its trigger waits for the animator's next update.
    EXPECT_TRUE(Anim(*first).IsTriggerSet("play_show"));
    EXPECT_FALSE(Anim(*second).IsTriggerSet("play_show"));
    Frame();  // elapsed 0.25
    EXPECT_EQ(Anim(*first).GetCurrentStateName(), "showing");
    EXPECT_FALSE(Anim(*second).IsTriggerSet("play_show"));
    Frame();  // elapsed 0.5: played
    EXPECT_TRUE(Anim(*second).IsTriggerSet("play_show"));
    EXPECT_EQ(m_panel->State(), State::Showing);
    Frame(2);
    EXPECT_TRUE(first->IsShow());
    EXPECT_FALSE(second->IsShow());
    EXPECT_EQ(m_panel->State(), State::Showing);  // waits for the slower one
    Frame(2);
    EXPECT_TRUE(second->IsShow());
    EXPECT_EQ(m_panel->State(), State::Show);
    EXPECT_FALSE(m_panel->IsAnimating());
}

TEST_F(PanelTest, PlayShowSetsSpeedAndParameters) {
    // The first three fields are inputs; speed and expectUseInstance are what the animator must
    // hold afterwards.
    struct Case {
        bool instant;
        float configSpeed;
        bool useInstance;
        float speed;
        bool expectUseInstance;
    };
    const Case cases[] = {
        {false, 1.5f, false, 1.5f, false},
        {false, 0.0f, false, 0.01f, false},  // 0 plays at the minimum
        {false, -2.0f, true, 0.01f, true},
        {true, 1.5f, false, 0.0f, true},  // instant: stopped, "use_instance" on
    };
    for (const Case& c : cases) {
        // Each row gets a new object and animator, so triggers and parameters left by one row
        // can't satisfy the checks of the next.
        auto& object = m_engine.CreateGameObject("a");
        auto& animator = object.AddComponent<platform::anim::Animator>(PanelGraph());
        core::UIPanelAnimator::Config config;
        config.Speed = c.configSpeed;
        config.UseInstance = c.useInstance;
        config.UseScale = true;
        config.HorizontalAlign = core::UIPanelAnimator::MoveHorizontalAlign::Right;
        config.VerticalAlign = core::UIPanelAnimator::MoveVerticalAlign::Top;
        core::UIPanelAnimator entry(platform::Ref<platform::anim::Animator>(&animator), config, config);
        // An instant play overrides the config: the last row has speed 1.5 and use_instance off,
        // yet expects 0 and on. Speed 0 would hold a clip in place, but use_instance sends the
        // graph straight to an end state that has no clip.
        entry.PlayShow(c.instant);
        EXPECT_FLOAT_EQ(animator.Speed(), c.speed) << c.configSpeed;
        EXPECT_EQ(animator.GetBool("use_instance"), c.expectUseInstance);
        EXPECT_TRUE(animator.GetBool("use_scale"));
        // Alignments reach the animator as integers, here Right as 2 and Top as 1, so changing
        // those values changes what a graph receives.
        EXPECT_EQ(animator.GetInteger("horizontal_align"), 2);
        EXPECT_EQ(animator.GetInteger("vertical_align"), 1);
        EXPECT_TRUE(animator.IsTriggerSet("play_show"));
        entry.PlayHide(c.instant);
        // PlayHide also clears the pending show trigger. With both set, the show and hide
        // transitions from "Any State" would match in the same update.
        EXPECT_FALSE(animator.IsTriggerSet("play_show"));
        EXPECT_TRUE(animator.IsTriggerSet("play_hide"));
    }
}

TEST_F(PanelTest, InstantShowEndsOnTheNextFrame) {
    AddAnimator(*m_panel);
    m_panel->Initialize(nullptr);
    m_panel->ShowPanel(true);
    EXPECT_EQ(m_panel->State(), State::Showing);
    // One frame is enough because the trigger leads directly to ui_panel_anim_show, but the state
    // stays Showing until that update has run.
    Frame();
    EXPECT_EQ(m_panel->State(), State::Show);
}

// An entry without an animator (or no entry at all) animates nothing: it is warned about
// and the show or hide waits only for the entries that can animate.
TEST_F(PanelTest, AnEntryWithoutAnimatorCountsAsNoAnimation) {
    platform::ScopedLogCapture capture;
    m_panel->m_animators.push_back(std::make_shared<core::UIPanelAnimator>());
    m_panel->m_animators.push_back(nullptr);
    m_panel->Initialize(nullptr);
    m_panel->ShowPanel();
    EXPECT_EQ(m_panel->State(), State::Show);
    m_panel->HidePanel();
    EXPECT_EQ(m_panel->State(), State::Hide);
    // Two unusable entries, each warned about once by the show and once by the hide, make 4.
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Warning, "has no animator"), 4u);

    // An entry added after Initialize still takes part in the next show. The two unusable ones
    // stay in the list and must not hold up the third.
    AddAnimator(*m_panel);
    m_panel->ShowPanel();
    EXPECT_EQ(m_panel->State(), State::Showing);
    Frame(4);
    EXPECT_EQ(m_panel->State(), State::Show);
    m_panel->HidePanel();
    Frame(4);
    EXPECT_EQ(m_panel->State(), State::Hide);
}

TEST_F(PanelTest, InterruptedShowOrHideNeverSetsItsFinalState) {
    auto entry = AddAnimator(*m_panel);
    m_panel->Initialize(nullptr);
    m_panel->ShowPanel();
    Frame();
    ASSERT_EQ(Anim(*entry).GetCurrentStateName(), "showing");
    m_panel->HidePanel();
    EXPECT_EQ(m_panel->State(), State::Hiding);
    // The state is recorded after every frame because a single check at the end would miss a brief
    // Show set by the interrupted animation. Six frames are 1.5 s, long enough for the hide to
    // finish too.
    std::vector<State> seen;
    for (int i = 0; i < 6; ++i) {
        Frame();
        seen.push_back(m_panel->State());
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), State::Show), 0);
    EXPECT_EQ(m_panel->State(), State::Hide);

    // And the reverse: a show during a hide.
    m_panel->ShowPanel();
    Frame(4);
    ASSERT_EQ(m_panel->State(), State::Show);
    m_panel->HidePanel();
    Frame();
    m_panel->ShowPanel();
    seen.clear();
    for (int i = 0; i < 6; ++i) {
        Frame();
        seen.push_back(m_panel->State());
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), State::Hide), 0);
    EXPECT_EQ(m_panel->State(), State::Show);
}

TEST_F(PanelTest, HideReleasesShowSubscriptionsAtOnceAndDeInitializeTheRest) {
    platform::rx::Subject<int> source;
    std::vector<std::string> got;
    AddAnimator(*m_panel);
    m_panel->Initialize(nullptr);
    EXPECT_EQ(m_panel->CurrentSubscriptionStage(), SubscriptionStage::Inactive);
    // A subscription belongs to the stage that is current when it is made: this one to Inactive,
    // the next one to Show.
    m_panel->Subscribe(source, [&](int v) { got.push_back("inactive" + std::to_string(v)); });
    m_panel->ShowPanel();
    EXPECT_EQ(m_panel->CurrentSubscriptionStage(), SubscriptionStage::Show);
    m_panel->Subscribe(source, [&](int v) { got.push_back("show" + std::to_string(v)); });
    source.OnNext(1);
    m_panel->HidePanel();
    EXPECT_EQ(m_panel->State(), State::Hiding);  // still animating, already released
    EXPECT_EQ(m_panel->CurrentSubscriptionStage(), SubscriptionStage::Inactive);
    source.OnNext(2);
    m_panel->DeInitialize();
    EXPECT_EQ(m_panel->CurrentSubscriptionStage(), SubscriptionStage::None);
    source.OnNext(3);
    // Value 1 reaches both handlers, 2 only the one made before the show, and 3 neither, since
    // DeInitialize has released the last one.
    EXPECT_EQ(got, (std::vector<std::string>{"inactive1", "show1", "inactive2"}));
}

TEST_F(PanelTest, TypedDataFollowsTheRecordAndRefusesOtherTypes) {
    auto data = std::make_shared<TestData>(7);
    m_panel->Initialize(data);
    EXPECT_EQ(m_panel->Data(), data);
    EXPECT_EQ(m_panel->BaseData(), data);
    m_panel->UpdatePanel(nullptr);
    EXPECT_EQ(m_panel->Data(), nullptr);
    // A record of the wrong type throws, while null is accepted and clears the data. The panel
    // stays usable after both throws: the update below takes the right type without another
    // Initialize.
    EXPECT_THROW(m_panel->UpdatePanel(std::make_shared<OtherData>()), std::bad_cast);
    EXPECT_THROW(m_panel->Initialize(std::make_shared<OtherData>()), std::bad_cast);
    m_panel->UpdatePanel(data);
    m_panel->DeInitialize();
    EXPECT_EQ(m_panel->Data(), nullptr);
    EXPECT_EQ(m_panel->BaseData(), nullptr);
}

}  // namespace
}  // namespace uitest
