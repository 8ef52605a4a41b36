/*
 * Shows the coin-profit widget with a result record, presses its buttons and compares the user's
 * balance, the credited flag, the coins panel and the analytics counts. A record is built from won
 * or lost, the coins earned and the multiplier offered, while BuildServices sets the balance the
 * user starts with. ShowAndSettle brings the widget to rest before a press, and tests about the
 * first frame call ShowWidget directly. A credit changes the balance at once, while the coins
 * panel stays until the flying coins have landed, so the tests step on before they expect it gone.
 */
#include "gamecore/result/money_profit_widget.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "tests/support/core/money_widget_test_support.h"

namespace uitest {
namespace {

using gamecore::MoneyProfitCredit;
using gamecore::MoneyProfitWidget;

// Adds nothing to the fixture; a class of its own gives the tests their suite name.
class MoneyProfitWidgetTest : public MoneyWidgetFixture {};

TEST_F(MoneyProfitWidgetTest, WonCoinsWithoutAnOfferAreTakenByContinueOnce) {
    BuildServices(10.0);
    auto& widget = Make<MoneyProfitWidget>();
    // A won level with 50 coins and a multiplier of 1, which means no offer: the multiplier block
    // stays hidden and the plain continue and replay buttons show.
    auto record = Record(true, 50.0, 1);
    ShowAndSettle(widget, record);
    EXPECT_TRUE(widget.IsShowed().Value());
    EXPECT_FALSE(Active(widget.m_multiplierRectTransform));
    EXPECT_TRUE(Active(widget.m_noMultiplierContinue));
    EXPECT_TRUE(Active(widget.m_noMultiplierReplay));
    EXPECT_FALSE(Active(widget.m_noThanksButton));
    ASSERT_NE(Coins(), nullptr);
    EXPECT_EQ(widget.m_moneyProfitText->GetText(), "50");

    Click(widget.m_noMultiplierContinue);
    widget.m_noMultiplierContinue->Click();  // a second press changes nothing
    // 10 + 50 = 60. A second credit would have made it 110, and a second flight would have raised
    // the awaiters to 2.
    EXPECT_EQ(GetUser().CoinsCount(), 60.0);
    EXPECT_EQ(Awaiters(), 1);
    EXPECT_TRUE(record->Credited);
    StepUntilSettled();
    Step(kStep, 3);
    EXPECT_EQ(Coins(), nullptr);  // closed once the coins landed

    // Another coins widget shown with the same record has nothing left to credit.
    auto& second = Make<MoneyProfitWidget>();
    // The Credited flag lives in the shared record and not in the widget, which is how a different
    // widget knows that the coins were already paid.
    second.ShowWidget(record);
    EXPECT_FALSE(second.IsShowed().Value());
    EXPECT_EQ(GetUser().CoinsCount(), 60.0);
}

// A press in the frame the widget shows, before the counter it asked for is up, would
// credit with no coins flying to watch: it waits for the counter.
TEST_F(MoneyProfitWidgetTest, APressBeforeTheCoinsCounterIsUpWaitsForIt) {
    BuildServices(10.0);
    auto& widget = Make<MoneyProfitWidget>();
    auto record = Record(true, 50.0, 1);
    widget.ShowWidget(record);
    ASSERT_EQ(Coins(), nullptr);
    // No frame has run since ShowWidget, so the coins panel does not exist yet and the press must
    // leave both the record and the balance alone.
    widget.m_noMultiplierContinue->Click();
    EXPECT_FALSE(record->Credited);
    EXPECT_EQ(GetUser().CoinsCount(), 10.0);
    Step(kStep, 3);
    ASSERT_NE(Coins(), nullptr);
    widget.m_noMultiplierContinue->Click();
    // 60 and not 110: the early press and this one add up to a single credit.
    EXPECT_EQ(GetUser().CoinsCount(), 60.0);
    EXPECT_EQ(Awaiters(), 1) << "the coins fly";
}

TEST_F(MoneyProfitWidgetTest, AWidgetHiddenBeforeItsCreditTakesTheCoinsPanelAlong) {
    BuildServices(0.0);
    auto& widget = Make<MoneyProfitWidget>();
    ShowAndSettle(widget, Record(true, 50.0, 3));
    ASSERT_NE(Coins(), nullptr);
    // Hiding is no way of taking the coins. The balance stays at 0, and the panel that was opened
    // for the widget must not be left on the screen.
    widget.HideWidget();
    Step(kStep, 5);
    EXPECT_EQ(Coins(), nullptr);
    EXPECT_EQ(GetUser().CoinsCount(), 0.0);
}

TEST_F(MoneyProfitWidgetTest, NothingToCreditHidesAtOnce) {
    BuildServices(0.0);
    auto& widget = Make<MoneyProfitWidget>();
    // A multiplier of 3 makes no difference when there are 0 coins to multiply. The widget is
    // already hidden when ShowWidget returns, so it is checked before a frame is stepped.
    widget.ShowWidget(Record(true, 0.0, 3));
    EXPECT_FALSE(widget.IsShowed().Value());
    Step(kStep, 5);
    EXPECT_EQ(Coins(), nullptr);
}

TEST_F(MoneyProfitWidgetTest, AnOfferOfThreeTimes120) {
    BuildServices(0.0);
    // A start of 2 lets a step up to 3 be told apart from a reset to 0.
    ResultData().SetProfitMultiplierTryIndex(2);
    auto& widget = Make<MoneyProfitWidget>();
    ShowAndSettle(widget, Record(true, 120.0, 3));
    EXPECT_EQ(widget.m_multiplierYesTitleText->GetText(), "x3");
    // 120 coins times 3.
    EXPECT_EQ(widget.m_multiplierProfitText->GetText(), "360");
    EXPECT_TRUE(Active(widget.m_multiplierYesButton));
    EXPECT_FALSE(Active(widget.m_noMultiplierRectTransform));
    EXPECT_EQ(m_analytics.Count("offer_show_popup"), 1u);
    EXPECT_FALSE(Active(widget.m_noThanksButton));
    Step(kStep, 40);  // 0.25 s of showing, then 2 s more
    EXPECT_FALSE(Active(widget.m_noThanksButton));
    // The two checks close in on the delay: the button is still hidden after 40 steps and there
    // after 6 more.
    Step(kStep, 6);
    EXPECT_TRUE(Active(widget.m_noThanksButton));

    // A video that does not finish changes nothing.
    Click(widget.m_multiplierYesButton);
    ASSERT_EQ(m_ads.Requests.size(), 1u);
    EXPECT_EQ(m_ads.Requests[0].Placement, "result_screen_multi_coins");
    // The video ends without a reward. The offer stays open, and the user can still take the plain
    // coins below.
    m_ads.Cancel();
    EXPECT_EQ(GetUser().CoinsCount(), 0.0);

    Click(widget.m_noThanksButton);
    // Declining pays the plain 120, not 360, and moves the try index from 2 to 3.
    EXPECT_EQ(GetUser().CoinsCount(), 120.0);
    EXPECT_EQ(ResultData().ProfitMultiplierTryIndex(), 3);
    EXPECT_EQ(m_analytics.Count("offer_skip_popup"), 1u);
    // The accept event belongs to the press on the offer, so it is counted although the video was
    // cancelled.
    EXPECT_EQ(m_analytics.Count("offer_accept_popup"), 1u);
    Click(widget.m_multiplierYesButton);  // credited: ignored
    EXPECT_EQ(m_ads.Requests.size(), 1u);
}

TEST_F(MoneyProfitWidgetTest, AWatchedVideoCreditsTheMultipliedCoinsAndResetsTheTries) {
    BuildServices(5.0);
    ResultData().SetProfitMultiplierTryIndex(2);
    auto& widget = Make<MoneyProfitWidget>();
    ShowAndSettle(widget, Record(true, 120.0, 3));
    Click(widget.m_multiplierYesButton);
    m_ads.Reward();
    // 5 + 120 * 3 = 365. The index goes back from 2 to 0 here, where declining raised it.
    EXPECT_EQ(GetUser().CoinsCount(), 365.0);
    EXPECT_EQ(ResultData().ProfitMultiplierTryIndex(), 0);
    EXPECT_EQ(Awaiters(), 1);
    // The no-thanks delay died with the credit.
    Step(kStep, 60);
    // 60 steps are more than the 46 after which the button shows in the test of the open offer, so
    // a delay still running would have shown it by now.
    EXPECT_FALSE(Active(widget.m_noThanksButton));
    StepUntilSettled();
    EXPECT_EQ(Coins(), nullptr);
}

TEST_F(MoneyProfitWidgetTest, AReplayOnAWonLevelCreditsFirst) {
    BuildServices(0.0);
    auto& widget = Make<MoneyProfitWidget>();
    ShowAndSettle(widget, Record(true, 40.0, 1));
    // On a won level the replay button must not cost the player the coins: the press both pays the
    // 40 and asks for a restart.
    Click(widget.m_noMultiplierReplay);
    EXPECT_EQ(GetUser().CoinsCount(), 40.0);
    EXPECT_EQ(m_levelResult.Restarts, 1);
}

TEST_F(MoneyProfitWidgetTest, ALostLevelOffersItsCoinsAndAReplay) {
    BuildServices(0.0);
    auto& widget = Make<MoneyProfitWidget>();
    // The record has a multiplier of 2, yet a lost level shows no multiplier block. Compare the
    // replay below with the one on a won level: it restarts too, but pays nothing.
    ShowAndSettle(widget, Record(false, 30.0, 2));
    EXPECT_FALSE(Active(widget.m_multiplierRectTransform));
    EXPECT_FALSE(Active(widget.m_noMultiplierContinue));
    EXPECT_TRUE(Active(widget.m_noThanksButton));
    Click(widget.m_noMultiplierReplay);
    EXPECT_EQ(GetUser().CoinsCount(), 0.0);
    EXPECT_EQ(m_levelResult.Restarts, 1);
}

TEST_F(MoneyProfitWidgetTest, ACreditOfNothingOrWithoutTheCoinsPanelIsNotAnnounced) {
    BuildServices(7.0);
    platform::ScopedLogCapture log;
    int ended = 0;
    // The end callback must run although nothing is credited, or a caller waiting for it would
    // hang. The first call runs without a coins panel and the second with one; both warn and leave
    // no awaiter or pending credit behind.
    MoneyProfitCredit::AddMoneyFromTag(m_manager, &Bus(), &GetUser(), 0.0, {}, [&] { ++ended; });
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Awaiters(), 0);
    ShowCoins();
    MoneyProfitCredit::AddMoneyFromTag(m_manager, &Bus(), &GetUser(), 0.0, {}, [&] { ++ended; });
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(Awaiters(), 0);
    EXPECT_EQ(Coins()->PendingCredits(), 0u);
    EXPECT_EQ(log.Sink().Count(platform::LogLevel::Warning, MoneyProfitCredit::NotFilledWarning), 2u);
    EXPECT_EQ(GetUser().CoinsCount(), 7.0);
}

}  // namespace
}  // namespace uitest
