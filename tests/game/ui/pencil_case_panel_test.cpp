/*
 * Checks an offer that the player answers by watching a video or by pressing a no-thanks button
 * that grows in late. A test opens the panel for the fixture's level, presses its buttons by name
 * and ends the video through the fake ads. The outcome is read from the recorded analytics and
 * audio calls and from whether the panel is still shown. Whether the level was completed is found
 * by completing it once more and counting the errors, and that changes the level.
 */
#include "game/ui/pencil_case_panel.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "tests/game/ui/level_panels_fixture.h"

namespace game::panels_test {
namespace {

class PencilCasePanelTest : public LevelPanelsFixture {
protected:
    PencilCasePanel* Show() {
        auto data = std::make_shared<PencilCasePanelData>();
        data->LevelInfo = m_level;
        return ShowAndWait<PencilCasePanel>(data);
    }
    // The level accepts one completion; a second one is reported as an error.
    size_t ErrorsOfASecondCompletion() {
        // The capture opens first, so earlier errors do not count. On a level still open the call
        // completes it and gives 0; after an earlier completion it gives 1.
        platform::ScopedLogCapture capture;
        m_level->CompleteLevel();
        return capture.Sink().Count(platform::LogLevel::Error, "Something try to complete level again. ");
    }
};

TEST_F(PencilCasePanelTest, TheOfferIsReportedAndNoThanksGrowsInAfterTheDelay) {
    PencilCasePanel* panel = Show();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(m_analytics.Texts(), (std::vector<std::string>{"offer_show_popup (\"popup_name\": \"open_pencilbox\")"}));
    EXPECT_EQ(m_analytics.Events[0].Type, core::AnalyticsType::Amplitude);
    EXPECT_TRUE(m_analytics.Events[0].DefaultParams);
    // The button is there from the start but scaled to nothing, so the test follows its scale and
    // not its active state.
    platform::Transform& noThanks = Part(*panel, "NoThanksButton")->GetTransform();
    EXPECT_FLOAT_EQ(noThanks.LocalScale().x, 0.0f);
    Frame(7);  // 1 s of delay not yet over
    EXPECT_FLOAT_EQ(noThanks.LocalScale().x, 0.0f);
    // Twelve frames, 1.2 s, have now passed since Show returned, enough for both the delay and the
    // growing.
    Frame(5);
    EXPECT_FLOAT_EQ(noThanks.LocalScale().x, 1.0f);
}

TEST_F(PencilCasePanelTest, AFinishedVideoHidesTheOfferAndAnswersOnce) {
    PencilCasePanel* panel = Show();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Click(*panel, "VideoButton"));
    ASSERT_EQ(m_ads.Requests.size(), 1u);
    EXPECT_EQ(m_ads.Requests[0].Placement, "open_pencilbox");
    EXPECT_EQ(m_ads.Requests[0].CooldownId, "");
    EXPECT_EQ(m_audio.Calls, (std::vector<std::string>{"stop"}));
    EXPECT_FALSE(panel->IsAnswered());

    // The fake video ends only when told to, so up to here it is still running: the music is
    // stopped and the offer unanswered.
    m_ads.Reward();
    EXPECT_TRUE(panel->IsAnswered());
    // The panel stops counting as shown at once, but its object lives until WaitGone succeeds, so
    // the presses below still reach its buttons.
    EXPECT_FALSE(m_manager->IsShow<PencilCasePanel>());
    EXPECT_EQ(m_audio.Calls, (std::vector<std::string>{"stop", "play music 0.5"}));
    // Presses while the panel hides change nothing.
    Click(*panel, "VideoButton");
    Click(*panel, "NoThanksButton");
    EXPECT_EQ(m_ads.Requests.size(), 1u);
    EXPECT_EQ(m_analytics.Texts(), (std::vector<std::string>{"offer_show_popup (\"popup_name\": \"open_pencilbox\")",
                                                             "offer_accept_popup (\"popup_name\": \"open_pencilbox\")"}));
    EXPECT_TRUE(WaitGone<PencilCasePanel>());
}

TEST_F(PencilCasePanelTest, AFailedOrCancelledVideoKeepsTheOffer) {
    PencilCasePanel* panel = Show();
    ASSERT_NE(panel, nullptr);
    // Both rounds use the same panel, so the second press also shows that the offer can be taken
    // up again after a video came to nothing.
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail);
        m_audio.Calls.clear();
        ASSERT_TRUE(Click(*panel, "VideoButton"));
        if (fail) m_ads.Fail();
        else m_ads.Cancel();
        EXPECT_EQ(m_audio.Calls, (std::vector<std::string>{"stop", "play music 0.5"}));
        Frame(3);
        EXPECT_TRUE(m_manager->IsShow<PencilCasePanel>());
        EXPECT_FALSE(panel->IsAnswered());
    }
    EXPECT_EQ(ErrorsOfASecondCompletion(), 0u);  // the level was not told anything
}

TEST_F(PencilCasePanelTest, NoThanksHidesTheOfferAndCompletesTheLevel) {
    PencilCasePanel* panel = Show();
    ASSERT_NE(panel, nullptr);
    // Lets the button grow to full size before it is pressed.
    Frame(12);
    ASSERT_TRUE(Click(*panel, "NoThanksButton"));
    EXPECT_FALSE(m_manager->IsShow<PencilCasePanel>());
    EXPECT_TRUE(panel->IsAnswered());
    // The button may accept or refuse a second press while the panel hides; if it accepts, there
    // must still be no event beyond the showing and the skip.
    EXPECT_FALSE(Click(*panel, "NoThanksButton") && m_analytics.Events.size() > 2);
    EXPECT_EQ(m_analytics.Texts(), (std::vector<std::string>{"offer_show_popup (\"popup_name\": \"open_pencilbox\")",
                                                             "offer_skip_popup (\"popup_name\": \"open_pencilbox\")"}));
    EXPECT_TRUE(m_ads.Requests.empty());
    EXPECT_EQ(ErrorsOfASecondCompletion(), 1u);
    EXPECT_TRUE(WaitGone<PencilCasePanel>());
}

}  // namespace
}  // namespace game::panels_test
