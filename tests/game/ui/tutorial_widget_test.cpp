// The tutorial hint on a stepped engine: it shows after a while without touch and hides a
// moment after the next touch, its requests play one after another (a killed one does not
// stall those behind it), and the layouts the presets give.
#include "game/ui/tutorial/tutorial_widget.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/rect_transform.h"

namespace game {
namespace {

class TutorialWidgetTest : public ::testing::Test {
protected:
    // The template must be registered before its key can be instantiated. The single frame at the
    // end lets the widget start before a test sends it requests.
    TutorialWidgetTest() {
        tutorial::RegisterTemplate(m_engine.GetTemplates());
        platform::GameObject* root = m_engine.GetTemplates().Instantiate(tutorial::TemplateKey).Get();
        m_widget = root->GetComponent<TutorialWidget>();
        m_panel = root->GetTransform().Find("Panel")->GetGameObject().GetComponent<platform::ui::RectTransform>();
        Step(1);
    }
    // Each frame is 0.1 s, so frame counts in the tests read as tenths of a second.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) m_engine.Step(0.1f);
    }

    platform::Engine m_engine;
    TutorialWidget* m_widget = nullptr;
    platform::ui::RectTransform* m_panel = nullptr;
};

TEST_F(TutorialWidgetTest, ItShowsAfterAWhileWithoutTouchAndHidesAMomentAfterTheNextTouch) {
    m_widget->EnablePanel(TutorialHandType::Infinity);
    Step(2);
    EXPECT_TRUE(m_widget->IsProcessing());
    EXPECT_FALSE(m_widget->IsShown());
    // With the two frames before, 2.8 s have passed, which covers the 2.4 s needed.
    Step(26);  // 2 s without touch, then the 0.4 s slide
    EXPECT_TRUE(m_widget->IsShown());
    EXPECT_NEAR(m_panel->AnchorMin().x, 0.5f, 1e-4f) << "slid in to the shown anchor";
    m_engine.GetInput().BeginTouch(1, {10.0f, 10.0f});
    Step(1);
    m_engine.GetInput().EndTouch(1);
    // Half a second after the release the hand is still up; the 12 frames that follow bring it to
    // 1.7 s, by when the delay and the slide out must both be over.
    Step(5);
    EXPECT_TRUE(m_widget->IsShown()) << "waits its delay after the touch";
    Step(12);
    EXPECT_FALSE(m_widget->IsShown());
}

TEST_F(TutorialWidgetTest, AFingerKeptDownNeverShowsTheHand) {
    m_widget->EnablePanel(TutorialHandType::Tap);
    m_engine.GetInput().BeginTouch(1, {10.0f, 10.0f});
    // Six seconds is well past the 2.4 s in which an untouched screen would show the hand.
    Step(60);
    EXPECT_FALSE(m_widget->IsShown());
}

TEST_F(TutorialWidgetTest, AnEnableWaitsForARunningDisableAndItsSwitchOff) {
    m_widget->EnablePanel(TutorialHandType::Infinity);
    Step(25);
    ASSERT_TRUE(m_widget->IsShown());
    m_widget->DisablePanel();
    // Sent in the same frame as the disable, so it has to queue. If it ran at once, the disable's
    // switch-off would come later and leave the widget off.
    m_widget->EnablePanel(TutorialHandType::VerticalSwipe);
    // The running request counts too: the disable at the head and the enable behind it.
    EXPECT_EQ(m_widget->Queue().Count(), 2u);
    Step(6);
    EXPECT_EQ(m_widget->Queue().Count(), 0u);
    EXPECT_TRUE(m_widget->IsProcessing()) << "switched on again after the disable's switch-off";
    EXPECT_EQ(m_widget->CurrentHand(), TutorialHandType::VerticalSwipe);
}

TEST(TutorialCommandsQueue, AKilledSequenceDoesNotStallTheOnesBehindIt) {
    platform::Engine engine;
    auto& tweens = platform::tween::TweenManager::For(engine.GetScheduler());
    TutorialCommandsQueue queue;
    int ran = 0;
    auto first = tweens.CreateSequence();
    first->AppendInterval(1.0f);
    auto second = tweens.CreateSequence();
    second->AppendCallback([&] { ++ran; });
    queue.Append(first);
    queue.Append(second);
    // The first sequence would take 1 s, but only 0.3 s are stepped below, so the second can run
    // in time only because the kill frees the queue.
    first->Kill();
    for (int i = 0; i < 3; ++i) engine.Step(0.1f);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(queue.IsPlaying());
}

TEST(TutorialDisplayData, TheBottomPresetRaisesTheInnerPanelInsideATallerPanel) {
    const TutorialDisplayData data = TutorialDisplayData::FromBottomToTop(0.5f, 300.0f);
    EXPECT_EQ(data.ShownStateAnchorPosition, glm::vec2(0.5f, 0.0f));
    // Both states share one anchor; the pivot's y alone differs, 0 when shown and 1 when hidden,
    // which shifts the panel by its whole height.
    EXPECT_EQ(data.HiddenStateAnchorPosition, glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(data.ShownStatePivot, glm::vec2(0.5f, 0.0f));
    EXPECT_EQ(data.HiddenStatePivot, glm::vec2(0.5f, 1.0f));
    EXPECT_EQ(data.BottomOffset, 300.0f);
    // Height and offsets add up to 400, so a bottom offset of 300 leaves 100 for the height and
    // the top offset together.
    EXPECT_EQ(data.PanelSize.y + data.TopOffset + data.BottomOffset, 400.0f);
}

TEST(TutorialHandsContainer, ReadBackPairsUpToTheShorterListWithTheLastRepeatWinning) {
    platform::Engine engine;
    auto a = engine.CreateGameObject("a").GetHandle(), b = engine.CreateGameObject("b").GetHandle();
    TutorialHandsContainer hands;
    // Pairs are made by index: Tap with a, then Tap with b, which replaces a. Infinity has no
    // third value and is dropped, so one entry remains.
    hands.keyData = {TutorialHandType::Tap, TutorialHandType::Tap, TutorialHandType::Infinity};
    hands.valueData = {a, b};
    hands.OnAfterDeserialize();
    ASSERT_EQ(hands.Hands.size(), 1u);
    EXPECT_EQ(hands.Hands[TutorialHandType::Tap], b);
    hands.Hands[TutorialHandType::Infinity] = a;
    hands.OnBeforeSerialize();
    // The three old keys are replaced, not added to, and Infinity comes first although it was
    // inserted after Tap.
    EXPECT_EQ(hands.keyData, (std::vector<TutorialHandType>{TutorialHandType::Infinity, TutorialHandType::Tap}));
}

}  // namespace
}  // namespace game
