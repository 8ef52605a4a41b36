// The states' use of the transition curtain, on the real UI manager and curtain panel.
#include "gamecore/states/transact_curtain.h"

#include <gtest/gtest.h>

#include "core/ui/panels/transact_panel.h"
#include "tests/support/core/stock_test_support.h"

namespace {

class TransactCurtainTest : public uitest::StockFixture {};

TEST_F(TransactCurtainTest, CloseGoesOnOnceCoveredAndOpenUncoversAndHides) {
    Build();
    gamecore::TransactCurtain curtain(m_manager, &Bus());
    int covered = 0;
    // The callback waits for the curtain to cover the screen, so right after the call the curtain
    // does not count as shown yet. The steps that follow let the closing run to its end.
    curtain.Close([&] { ++covered; });
    EXPECT_FALSE(curtain.IsShown());
    Step(0.05f, 20);
    EXPECT_EQ(covered, 1);
    EXPECT_TRUE(curtain.IsShown());

    curtain.Open();
    Step(0.05f, 20);
    EXPECT_FALSE(curtain.IsShown());
    EXPECT_FALSE(m_manager->IsShow<core::TransactPanel>());
    EXPECT_EQ(covered, 1);  // the opening's end is not a close
}

TEST_F(TransactCurtainTest, ACancelledCloseDoesNotGoOnAndNoUiGoesOnAtOnce) {
    Build();
    gamecore::TransactCurtain curtain(m_manager, &Bus());
    int covered = 0;
    curtain.Close([&] { ++covered; });
    // Cancel drops only the callback. The closing itself runs on, so the curtain still ends up
    // shown.
    curtain.Cancel();
    Step(0.05f, 20);
    EXPECT_EQ(covered, 0);
    EXPECT_TRUE(curtain.IsShown());

    // Without a UI manager there is nothing to wait for, so Close runs the callback inside the
    // call and covered goes from 0 to 1 with no step between.
    gamecore::TransactCurtain none(nullptr, nullptr);
    none.Close([&] { ++covered; });
    EXPECT_EQ(covered, 1);
    EXPECT_FALSE(none.IsShown());
    none.Open();
}

}  // namespace
