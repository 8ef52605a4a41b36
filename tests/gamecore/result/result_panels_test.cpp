// The panels after a defeat (revive offer, free restart, countdown) and the countdown
// widget on its own.
#include <gtest/gtest.h>

#include "core/analytics/analytics_router.h"
#include "gamecore/result/timer_widget.h"
#include "tests/gamecore/result/result_screen_fixture.h"

namespace gamecore::test {
namespace {

// Sets up a queue with the result entry alone. After a defeat the lose or restart panel comes
// first, and the result panel follows when the player skips or the countdown runs out. With the
// menu switched off, the end of the queue is counted in m_completes.
class DefeatPanelsTest : public ResultScreenFixture {
protected:
    DefeatPanelsTest() {
        m_config->m_resultScreenItems = {Result()};
        m_config->ShowMenuAfterLevel = false;
    }
    // With a restart left the panel shown is a RestartPanel. It is fetched as a LosePanel as well,
    // so tests can handle both kinds through one reference.
    LosePanel& ShowLose(int restartsLeft = 0) {
        Show(false, restartsLeft);
        EXPECT_TRUE(restartsLeft > 0 ? StepUntilShown<RestartPanel>() : StepUntilShown<LosePanel>());
        return *m_ui->TryGetPanel<LosePanel>();
    }
    // The cast cuts off a part of a frame and the added one makes up for it, so the time stepped
    // does not fall short. 0 seconds still step one frame.
    void StepSeconds(float seconds) { Step(static_cast<int>(seconds / kFrame) + 1); }
    // The "level_revive" popup events sent, by name.
    std::vector<std::string> PopupEvents() const {
        std::vector<std::string> names;
        // Events without a popup_name, or with another popup's name, are passed over. The rest
        // keep the order in which they were sent, so tests can compare whole sequences.
        for (const auto& sent : m_analytics.Events) {
            const auto* popup = sent.Event.Find("popup_name");
            if (popup && core::ToText(*popup) == "level_revive") names.push_back(sent.Event.Name());
        }
        return names;
    }
};

TEST_F(DefeatPanelsTest, TheReviveVideoHoldsTheCountdownAndARewardRestartsTheLevel) {
    LosePanel& panel = ShowLose();
    EXPECT_EQ(PopupEvents(), (std::vector<std::string>{"offer_show_popup"}));
    Press(panel, "ReviveButton");
    ASSERT_EQ(m_ads.Requests.size(), 1u);
    EXPECT_EQ(m_ads.Requests[0].Placement, "level_revive");
    EXPECT_EQ(PopupEvents(), (std::vector<std::string>{"offer_show_popup", "offer_accept_popup"}));

    // One second past the full countdown: had it gone on running behind the video, the lose panel
    // would have given way to the result panel by now.
    StepSeconds(m_config->RetryTimerSeconds() + 1.0f);  // the video plays past the countdown
    EXPECT_TRUE(m_ui->IsShow<LosePanel>());
    EXPECT_FALSE(m_ui->IsShow<ResultPanel>());

    m_ads.Reward();
    EXPECT_EQ(m_restarts, 1);
    EXPECT_TRUE(StepUntil([&] { return !m_ui->IsShow<LosePanel>(); }));
    // Gives a queue that was still alive the time to bring up its next screen, so that the checks
    // after it mean something.
    Step(60);
    EXPECT_FALSE(m_ui->IsShow<ResultPanel>());  // the restart closed the queue
    EXPECT_EQ(m_completes, 0);
}

TEST_F(DefeatPanelsTest, AVideoClosedWithoutARewardStartsTheCountdownAgain) {
    // Both endings run on the same fixture, so each round has to end its own queue. m_completes is
    // reset here, while m_restarts may stay because it is expected to be 0 throughout.
    for (bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "failed" : "cancelled");
        m_completes = 0;
        LosePanel& panel = ShowLose();
        // Two seconds are used up before the press and four more pass during the video. The
        // countdown must still begin again at its full length and not carry on from what was left.
        StepSeconds(2.0f);
        Press(panel, "ReviveButton");
        StepSeconds(4.0f);
        if (fail) m_ads.Fail();
        else m_ads.Cancel();
        // Read before another frame is stepped, so the remaining time can be compared with the
        // full length.
        auto* timer = panel.m_timerWidget.Get();
        ASSERT_NE(timer, nullptr);
        EXPECT_TRUE(timer->IsCounting());
        EXPECT_FLOAT_EQ(timer->Remaining(), m_config->RetryTimerSeconds());
        // Half a second short of the end the panel must still be up; the 60 frames allowed below
        // then cover the rest of the countdown.
        StepSeconds(m_config->RetryTimerSeconds() - 0.5f);
        EXPECT_TRUE(m_ui->IsShow<LosePanel>());
        EXPECT_TRUE(StepUntilShown<ResultPanel>(60));  // the countdown ends: the result panel
        EXPECT_EQ(m_restarts, 0);
        // Finishes the queue, so that the next round starts from an idle controller.
        Press(*m_ui->TryGetPanel<ResultPanel>(), "NextButton");
        EXPECT_TRUE(StepUntil([&] { return m_completes == 1; }));
        Step(60);
    }
}

TEST_F(DefeatPanelsTest, ARewardThatArrivesAfterThePanelWentIsIgnored) {
    LosePanel& panel = ShowLose();
    Press(panel, "ReviveButton");
    // The request is still open when the panel goes. The reward comes in later and must not
    // restart a level whose offer is no longer on the screen.
    m_ui->HidePanel<LosePanel>();
    Step(60);
    ASSERT_FALSE(m_ui->IsShow<LosePanel>());
    m_ads.Reward();
    EXPECT_EQ(m_restarts, 0);
}

TEST_F(DefeatPanelsTest, SkipHandsBackToTheQueueWhichShowsTheResultPanel) {
    LosePanel& panel = ShowLose();
    Press(panel, "SkipButton");
    // Skipping sends the skip event and no accept event, and it counts as no restart.
    EXPECT_EQ(PopupEvents(), (std::vector<std::string>{"offer_show_popup", "offer_skip_popup"}));
    EXPECT_TRUE(StepUntilShown<ResultPanel>());
    EXPECT_FALSE(m_ui->IsShow<LosePanel>());
    EXPECT_EQ(m_restarts, 0);
}

TEST_F(DefeatPanelsTest, TheRestartPanelRestartsAtOnceWithoutAVideo) {
    LosePanel& panel = ShowLose(1);
    // A restart that the player still has left needs no video. Hence there is no ad request, and
    // the events stop at the show event without an accept.
    EXPECT_FALSE(panel.RestartNeedRv());
    Press(panel, "RestartButton");
    EXPECT_EQ(m_restarts, 1);
    EXPECT_TRUE(m_ads.Requests.empty());
    EXPECT_EQ(PopupEvents(), (std::vector<std::string>{"offer_show_popup"}));
    EXPECT_TRUE(StepUntil([&] { return !m_ui->IsShow<RestartPanel>(); }));
}

TEST_F(DefeatPanelsTest, OnlyTheChosenReviveButtonIsActive) {
    LosePanel& panel = ShowLose();
    EXPECT_TRUE(panel.m_reviveButtonDefault->ActiveSelf());
    EXPECT_FALSE(panel.m_reviveButtonSmall->ActiveSelf());
}

// --- TimerWidget ------------------------------------------------------------------

class TimerWidgetTest : public ::testing::Test {
protected:
    // The widget gets its text and fill image by hand, as child objects of its own. The step of 0
    // seconds then runs a frame without letting time pass, before the first ShowWidget.
    TimerWidgetTest() {
        auto& object = m_engine.CreateGameObject("Timer");
        m_timer = &object.AddComponent<TimerWidget>();
        m_timer->m_timeText = platform::Ref<platform::ui::Text>(&m_engine.CreateGameObject("Text", &object.GetTransform())
                                                                     .AddComponent<platform::ui::Text>());
        m_timer->m_progressImage = platform::Ref<platform::ui::Image>(
            &m_engine.CreateGameObject("Fill", &object.GetTransform()).AddComponent<platform::ui::Image>());
        m_engine.Step(0.0f);
    }
    void Start(float seconds) {
        auto data = std::make_shared<TimerWidgetData>();
        data->Seconds = seconds;
        // The end is counted and not just flagged, so a callback that fires twice is noticed. The
        // timer passes itself, which is checked against the one under test.
        data->EventTimerFinished = [this](TimerWidget& timer) {
            EXPECT_EQ(&timer, m_timer);
            ++m_finished;
        };
        m_timer->ShowWidget(data);
    }
    std::string Text() const { return m_timer->m_timeText->GetText(); }

    platform::Engine m_engine;
    // Points to a component inside m_engine, which owns it, so it is valid as long as the engine
    // is.
    TimerWidget* m_timer = nullptr;
    int m_finished = 0;
};

TEST_F(TimerWidgetTest, FiveSecondsReadFiveToOneThenZeroAndTheEndOnce) {
    Start(5.0f);
    // Takes the text right after ShowWidget, before a frame has run: the full "5" must be there at
    // once.
    std::vector<std::string> texts{Text()};
    // 400 frames at 1/60 s are about 6.7 s, well past the 5 s countdown, so a second end would be
    // counted too.
    for (int frame = 0; frame < 400; ++frame) {
        m_engine.Step(1.0f / 60.0f);
        if (Text() != texts.back()) texts.push_back(Text());
        // The bar may reach zero at the end but not earlier; until the callback has come it must
        // still show something.
        if (m_finished == 0) {
            EXPECT_GT(m_timer->m_progressImage->FillAmount(), 0.0f);
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"5", "4", "3", "2", "1", "0"}));
    EXPECT_EQ(m_finished, 1);
    EXPECT_EQ(m_timer->m_progressImage->FillAmount(), 0.0f);
}

TEST_F(TimerWidgetTest, ZeroSecondsEndOnceAndAHideStopsTheCountdown) {
    Start(0.0f);
    for (int frame = 0; frame < 10; ++frame) m_engine.Step(1.0f / 60.0f);
    EXPECT_EQ(m_finished, 1);
    EXPECT_EQ(Text(), "0");
    EXPECT_EQ(m_timer->m_progressImage->FillAmount(), 0.0f);

    // Uses the same widget again. Half of the second runs, the hide follows, and then 10 * 0.5 = 5
    // s pass. The count stays at the 1 left by the first countdown.
    Start(1.0f);
    m_engine.Step(0.5f);
    m_timer->HideWidget();
    for (int frame = 0; frame < 10; ++frame) m_engine.Step(0.5f);
    EXPECT_EQ(m_finished, 1);
}

}  // namespace
}  // namespace gamecore::test
