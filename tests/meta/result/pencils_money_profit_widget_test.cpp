/*
 * Shows finished levels to the profit widget and checks which buttons it offers, what it credits
 * and when it stays hidden. Each test builds the services with a starting balance, makes the
 * widget in the fixture, lets it settle on a record of won or lost, coins and multiplier, then
 * clicks what is on offer. The balance, the restarts and the awaiters tell what came of it. The
 * user's coins are shared by the widgets of one test, so a second credit would show in them.
 */
#include "meta/result/pencils_money_profit_widget.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "tests/support/core/money_widget_test_support.h"

namespace uitest {
namespace {

using meta::PencilsMoneyProfitWidget;

class PencilsMoneyProfitWidgetTest : public MoneyWidgetFixture {};

TEST_F(PencilsMoneyProfitWidgetTest, ALostLevelWithAMultiplierOffersOnlyAReplay) {
    BuildServices(10.0);
    auto& widget = Make<PencilsMoneyProfitWidget>();
    // A lost level hides its 25 coins and the x3 offer alike, so the balance stays at 10 after the
    // replay.
    ShowAndSettle(widget, Record(false, 25.0, 3));
    EXPECT_TRUE(widget.IsShowed().Value());
    EXPECT_FALSE(Active(widget.m_multiplierRectTransform));
    EXPECT_FALSE(Active(widget.m_noMultiplierContinue));
    EXPECT_FALSE(Active(widget.m_noThanksButton));
    EXPECT_FALSE(Active(widget.m_moneyProfitLayoutGroup->GetGameObject().GetHandle()));
    EXPECT_TRUE(Active(widget.m_noMultiplierReplay));
    EXPECT_EQ(Coins(), nullptr);
    Click(widget.m_noMultiplierReplay);
    EXPECT_EQ(m_levelResult.Restarts, 1);
    EXPECT_EQ(GetUser().CoinsCount(), 10.0);
}

TEST_F(PencilsMoneyProfitWidgetTest, AWonLevelWithoutCoinsStillOffersAndItsCreditClosesThePanels) {
    BuildServices(10.0);
    // The capture starts before the widget is made, so the message about the missing coins cannot
    // slip past it.
    platform::ScopedLogCapture log;
    auto& widget = Make<PencilsMoneyProfitWidget>();
    ShowAndSettle(widget, Record(true, 0.0, 3));
    EXPECT_TRUE(Active(widget.m_multiplierYesButton));
    EXPECT_FALSE(Active(widget.m_moneyProfitLayoutGroup->GetGameObject().GetHandle()));
    Step(kStep, 50);
    // Refusing the multiplier still runs the credit. With 0 coins it logs the error, leaves the
    // balance at 10 and moves the try index on to 1.
    Click(widget.m_noThanksButton);
    EXPECT_EQ(Awaiters(), 0);
    EXPECT_TRUE(log.Sink().Contains("SoftMoney must be filled! Or may be not need show MoneyProfitWidget"));
    EXPECT_EQ(GetUser().CoinsCount(), 10.0);
    EXPECT_EQ(ResultData().ProfitMultiplierTryIndex(), 1);
}

TEST_F(PencilsMoneyProfitWidgetTest, WithoutAnOfferOnlyAWonLevelsCoinsKeepItShown) {
    BuildServices(0.0);
    struct Case {
        bool Won;
        double Coins;
        bool Shown;
    };
    // A multiplier of 1 is no offer. Then a win without coins and a loss with 20 both leave
    // nothing to show, and only the win with 20 keeps the widget up.
    for (const Case c : {Case{true, 0.0, false}, Case{false, 20.0, false}, Case{true, 20.0, true}}) {
        auto& widget = Make<PencilsMoneyProfitWidget>();
        ShowAndSettle(widget, Record(c.Won, c.Coins, 1));
        EXPECT_EQ(widget.IsShowed().Value(), c.Shown) << c.Won << " " << c.Coins;
        if (!c.Shown) continue;
        EXPECT_FALSE(Active(widget.m_noMultiplierReplay));
        Click(widget.m_noMultiplierContinue);
        // The plain continue credits the coins once and unmultiplied: 0 + 20 = 20.
        EXPECT_EQ(GetUser().CoinsCount(), 20.0);
        EXPECT_EQ(Awaiters(), 1);
    }
}

TEST_F(PencilsMoneyProfitWidgetTest, AWonLevelCreditsExactlyOnceWithAMultiplierRow) {
    BuildServices(0.0);
    auto& widget = Make<PencilsMoneyProfitWidget>();
    auto record = Record(true, 120.0, 3);
    ShowAndSettle(widget, record);
    EXPECT_EQ(widget.m_multiplierYesTitleText->GetText(), "x3");
    Click(widget.m_multiplierYesButton);
    m_ads.Reward();
    // The second reward answers a video already paid for. The total stays at 120 * 3 = 360 and
    // does not become 720.
    m_ads.Reward();
    EXPECT_EQ(GetUser().CoinsCount(), 360.0);
    StepUntilSettled();
    auto& second = Make<PencilsMoneyProfitWidget>();
    // The record used above is shown again in a new widget, which must stay hidden and add
    // nothing. It is checked at once, without settling.
    second.ShowWidget(record);
    EXPECT_FALSE(second.IsShowed().Value());
    EXPECT_EQ(GetUser().CoinsCount(), 360.0);
    EXPECT_EQ(Awaiters(), 1);
}

}  // namespace
}  // namespace uitest
