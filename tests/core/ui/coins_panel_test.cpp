/*
 * Follows a coin credit from its announcement to the counter on the panel. A CoinsAwaiter event
 * announces an amount, the rise of the user's count then starts the flight, and each landing icon
 * adds its share to the shown number. Whatever cuts this short (hiding the panel, stopping the
 * logic, an amount that cannot fly) must still leave the exact total and call each callback once.
 * Time moves only when a test steps it, so the step counts decide which phase of the flight is
 * checked.
 */
#include "core/ui/panels/coins_panel.h"

#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "core/ui/fly/fly_item_logic.h"
#include "platform/log/log.h"
#include "platform/ui/rect_transform.h"
#include "tests/support/core/coins_test_support.h"

namespace uitest {
namespace {

using core::CoinsPanel;
using core::FlyMultipleItemLogic;

TEST(FlyMultipleItemLogicTest, SplitsTheAmountIntoIconsThatAddUp) {
    struct Case {
        double Amount;
        int Count;
        double Share;
        double LastShare;
    };
    // At most ten icons fly, and even 0.4 gets one. Shares are cut to cents and the last icon
    // takes the rest: 7.5 over 7 icons gives six of 1.07, which is 6.42, and a last one of 1.08.
    const Case cases[] = {
        {25.0, 10, 2.5, 2.5},
        {7.5, 7, 1.07, 1.08},
        {0.4, 1, 0.4, 0.4},
        {3.0, 3, 1.0, 1.0},
        {1000.0, 10, 100.0, 100.0},
    };
    const FlyMultipleItemLogic logic;
    for (const Case& c : cases) {
        const auto split = logic.SplitAmount(c.Amount);
        EXPECT_EQ(split.Count, c.Count) << c.Amount;
        EXPECT_NEAR(split.Share, c.Share, 1e-9) << c.Amount;
        EXPECT_NEAR(split.LastShare, c.LastShare, 1e-9) << c.Amount;
        EXPECT_NEAR(split.Share * (split.Count - 1) + split.LastShare, c.Amount, 1e-9) << c.Amount;
    }
}

class CoinsPanelTest : public CoinsFixture {
protected:
    // Binds the fixture's own m_logic under both types, so the panel and the test share one object
    // and the test can stop it or count its running flights.
    CoinsPanel* Show(double coins) {
        BuildWithUser(coins, [this](platform::di::Container& c) {
            c.Bind<FlyMultipleItemLogic, core::FlyItemLogic>().FromUnownedInstance(m_logic);
        });
        return ShowCoins();
    }
    std::string Counter() { return Coins()->m_coinsValue->GetText(); }
    // Records the counter whenever it changes.
    void Watch() {
        m_watch = Coins()->ShowedCoins();
    }
    // Compares once per step, so two icons landing in the same step would leave a single entry.
    // Watch must come first to set the starting value.
    void StepRecording(float seconds) {
        for (float t = 0.0f; t < seconds; t += kStep) {
            Step(kStep);
            if (Coins() && Coins()->ShowedCoins() != m_watch) {
                m_watch = Coins()->ShowedCoins();
                m_seen.push_back(m_watch);
            }
        }
    }

    FlyMultipleItemLogic m_logic;
    double m_watch = 0.0;
    std::vector<double> m_seen;
};

TEST_F(CoinsPanelTest, ShowsTheCoinsCountInItsFormatAtItsAnchor) {
    ASSERT_NE(Show(12.4), nullptr);
    EXPECT_EQ(Counter(), "12");  // whole coins: the template's format has no cents
    EXPECT_EQ(Coins()->m_contentRectTransform->AnchoredPosition(), glm::vec2(0.0f, -120.0f));
    // A change without an announcement jumps.
    GetUser().SetCoinsCount(40.0);
    EXPECT_EQ(Counter(), "40");
    EXPECT_EQ(Coins()->PendingCredits(), 0u);
}

TEST_F(CoinsPanelTest, ACreditFliesIconsThatRaiseTheCounterAsTheyLandAndEndExact) {
    ASSERT_NE(Show(100.0), nullptr);
    platform::GameObject& source = UiSource({50.0f, 50.0f});
    int calls = 0;
    Credit(25.0, &source, [&] { ++calls; });
    EXPECT_EQ(Coins()->ShowedCoins(), 100.0);
    EXPECT_EQ(m_logic.RunningCount(), 1u);
    Watch();
    // Burst 0.03 + 0.4 s, at least 0.05 s of waiting, then the 1.1 s flight.
    StepRecording(1.5f);
    // The phases add up to at least 0.03 + 0.4 + 0.05 + 1.1 = 1.58 s, so no icon can have landed
    // after 1.5 s.
    EXPECT_TRUE(m_seen.empty());
    StepRecording(2.0f);
    // Ten icons of 2.5 each, all landing in different steps: 102.5, 105 and so on up to 125.
    ASSERT_EQ(m_seen.size(), 10u);
    for (size_t i = 0; i < m_seen.size(); ++i) EXPECT_NEAR(m_seen[i], 100.0 + 2.5 * (i + 1), 1e-9) << i;
    // Compared exactly, unlike the steps above: the end value may not carry rounding left over
    // from adding shares.
    EXPECT_EQ(Coins()->ShowedCoins(), 125.0);
    EXPECT_EQ(Counter(), "125");
    EXPECT_EQ(calls, 1);
    // All ten icons are back in the pool, ready for reuse by the next credit.
    EXPECT_EQ(Coins()->m_coinPool.IdleCount(), 10u);
    EXPECT_EQ(m_logic.RunningCount(), 0u);
}

TEST_F(CoinsPanelTest, ACreditDuringAFlightFliesOnlyItsOwnAmount) {
    ASSERT_NE(Show(0.0), nullptr);
    int first = 0, second = 0;
    Credit(25.0, nullptr, [&] { ++first; });
    Step(kStep, 34);  // 1.7 s: some of the first icons are in
    const double shown = Coins()->ShowedCoins();
    // These two checks prove that the second credit arrives mid-flight; without them a change in
    // timing could make the test pass without testing the overlap.
    ASSERT_GT(shown, 0.0);
    ASSERT_LT(shown, 25.0);
    Credit(7.5, nullptr, [&] { ++second; });
    double highest = 0.0;
    for (int i = 0; i < 100; ++i) {
        Step(kStep);
        highest = std::max(highest, Coins()->ShowedCoins());
    }
    // The limit is 25 + 7.5. Had the second flight covered the whole gap between the shown and the
    // real count, the icons still in the air would be counted twice and the peak would exceed
    // 32.5.
    EXPECT_LE(highest, 32.5);
    EXPECT_EQ(Coins()->ShowedCoins(), 32.5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(CoinsPanelTest, HidingMidFlightSettlesEveryCreditOnce) {
    ASSERT_NE(Show(10.0), nullptr);
    int flying = 0, announced = 0;
    Credit(25.0, nullptr, [&] { ++flying; });
    Step(kStep, 34);
    ASSERT_LT(Coins()->ShowedCoins(), 35.0);
    // Announced, not yet raised.
    Bus().Fire(core::CoinsAwaiter(5.0, {}, [&] { ++announced; }));
    CoinsPanel* panel = Coins();
    m_manager->HidePanel<CoinsPanel>();
    Step(kStep);  // the hide starts the frame after the request
    EXPECT_EQ(flying, 1);
    EXPECT_EQ(announced, 1);
    // 10 + 25: the announced 5 is not added because the user's count never rose for it, though its
    // callback is still released.
    EXPECT_EQ(panel->ShowedCoins(), 35.0);
    EXPECT_EQ(m_logic.RunningCount(), 0u);
    // Three more seconds, longer than a flight, so a leftover icon would have time to land and
    // call back a second time.
    Step(kStep, 60);
    EXPECT_EQ(flying, 1);
    EXPECT_EQ(announced, 1);
}

TEST_F(CoinsPanelTest, StoppingTheLogicLandsWhatWasInFlight) {
    ASSERT_NE(Show(0.0), nullptr);
    int calls = 0;
    Credit(10.0, nullptr, [&] { ++calls; });
    // Only 0.25 s in, still within the burst, so the whole amount is in the air when Stop is
    // called.
    Step(kStep, 5);
    m_logic.Stop();
    EXPECT_EQ(Coins()->ShowedCoins(), 10.0);
    EXPECT_EQ(calls, 1);
    Step(kStep, 60);
    EXPECT_EQ(Coins()->ShowedCoins(), 10.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(CoinsPanelTest, AGoneTagStartsTheIconsAtTheCounter) {
    ASSERT_NE(Show(0.0), nullptr);
    platform::GameObject& source = UiSource({5.0f, 5.0f});
    // A handle, not a pointer: it can outlive the object and then reads as null, which is checked
    // before it goes into the event.
    const auto tag = source.GetHandle();
    m_engine.Destroy(source.GetTransform().Root().GetGameObject());
    Step(kStep);
    ASSERT_EQ(tag.Get(), nullptr);
    Bus().Fire(core::CoinsAwaiter(3.0, tag, nullptr));
    // Raised after the event, since a rise with no pending announcement makes the counter jump
    // without icons. There is no step before the positions are read, because the burst would move
    // the icons.
    GetUser().SetCoinsCount(3.0);
    const glm::vec3 target = core::UiPosition(*Coins()->TargetTag());
    // The icons are placed at the start before the burst moves them.
    int placed = 0;
    for (platform::Transform* child : Coins()->m_coinPool.m_proto->GetTransform().Parent()->Children()) {
        platform::GameObject& icon = child->GetGameObject();
        // Inactive children of this parent are not in flight and are skipped.
        if (!icon.ActiveSelf()) continue;
        const glm::vec3 at = core::UiPosition(icon);
        EXPECT_NEAR(at.x, target.x, 1e-3f);
        EXPECT_NEAR(at.y, target.y, 1e-3f);
        ++placed;
    }
    // Three coins make three icons. The count also keeps the loop above from passing without
    // having checked any.
    EXPECT_EQ(placed, 3);
    StepUntilSettled();
    EXPECT_EQ(Coins()->ShowedCoins(), 3.0);
}

TEST_F(CoinsPanelTest, NonFiniteOrHugeAmountsJumpWithoutAFlight) {
    ASSERT_NE(Show(1.0), nullptr);
    // Infinity cannot be split, and 1e15 is finite but still too large to fly. The sum 1.0 + 1e15
    // is exact in a double, so the check below can use equality.
    const double amounts[] = {std::numeric_limits<double>::infinity(), 1e15};
    for (const double amount : amounts) {
        GetUser().SetCoinsCount(1.0);
        int calls = 0;
        Credit(amount, nullptr, [&] { ++calls; });
        EXPECT_EQ(calls, 1) << amount;
        EXPECT_EQ(Coins()->ShowedCoins(), 1.0 + amount) << amount;
        EXPECT_EQ(m_logic.RunningCount(), 0u) << amount;
        // Nothing idle means that no icon was ever created: one that had flown would have returned
        // to the pool.
        EXPECT_EQ(Coins()->m_coinPool.IdleCount(), 0u) << amount;
    }
}

TEST_F(CoinsPanelTest, AnnouncementsWithoutAnIncreaseReleaseTheirCallbacks) {
    ASSERT_NE(Show(5.0), nullptr);
    platform::ScopedLogCapture log;
    int first = 0, second = 0;
    Bus().Fire(core::CoinsAwaiter(2.0, {}, [&] { ++first; }));
    Bus().Fire(core::CoinsAwaiter(2.0, {}, [&] { ++second; }));
    // Only one announcement can be pending: the second pushes out the first, whose callback runs
    // then, with a warning, so its caller is not left waiting.
    EXPECT_EQ(first, 1);
    EXPECT_TRUE(log.Sink().Contains(CoinsPanel::AwaiterNotClearedWarning));
    // A decrease (a purchase) ends the pending announcement at once.
    GetUser().SetCoinsCount(3.0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Coins()->ShowedCoins(), 3.0);
}

}  // namespace
}  // namespace uitest
