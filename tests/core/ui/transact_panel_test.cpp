/*
 * Runs the transact panel through its closing and opening animations and checks the state, the
 * events and the signal at the end of each. Closing ends with the screen covered and opening with
 * it free, and the panel's IsShow tells which, while the manager's IsShow only says whether the
 * panel is registered. The fixture writes the panel's own events and the bus signal into one list,
 * so their order can be compared. Its listeners belong to one panel instance and are attached only
 * after that panel is registered.
 */
#include "core/ui/panels/transact_panel.h"

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "tests/support/core/stock_test_support.h"

namespace uitest {
namespace {

constexpr float kStep = 0.05f;
using core::TransactPanel;
using core::TransactPanelExtension;

class TransactTest : public StockFixture {
protected:
    TransactTest() {
        Build();
        Bus().Subscribe<core::TransactPanelAnimCompeted>([this] { m_events.push_back("completed"); });
    }
    TransactPanel* Panel() { return m_manager->TryGetPanel<TransactPanel>(); }
    void Watch(TransactPanel& panel) {
        panel.EventOpenAnimationFinished += [this](TransactPanel& p) {
            // The state is read inside the handler: the panel still counts as covering when the
            // opening reports its end and changes only afterwards.
            m_events.push_back(p.IsShow() ? "open-ended:covering" : "open-ended");
        };
        panel.EventCloseAnimationFinished += [this](TransactPanel&) { m_events.push_back("close-ended"); };
    }
    // Shows the curtain closing and steps until it is registered.
    TransactPanel* ShowClosing() {
        TransactPanelExtension::SetTransactPanelOpen(*m_manager, false, false);
        // The wait is kept short so that the closing animation is still playing when the tests
        // take over.
        for (int i = 0; i < 5 && !Panel(); ++i) Step(kStep);
        if (Panel()) Watch(*Panel());
        return Panel();
    }
    // Gives a plain word when there is no panel, so a comparison fails readably instead of
    // following a null pointer.
    std::string State() { return Panel() ? Panel()->m_animator->GetCurrentStateName() : "gone"; }

    std::vector<std::string> m_events;
};

TEST_F(TransactTest, DataTextForm) {
    EXPECT_EQ(core::TransactData(true, false).ToString(), "[TransactData IsOpen=True]");
    // Only the open flag appears in the text; the second argument is true here and leaves no
    // trace.
    EXPECT_EQ(core::TransactData(false, true).ToString(), "[TransactData IsOpen=False]");
}

TEST_F(TransactTest, CloseThenOpenFireTheSignalAtEachEnd) {
    ASSERT_NE(ShowClosing(), nullptr);
    EXPECT_FALSE(Panel()->IsShow());
    // Ten steps, 0.5 s, take the closing to its end.
    Step(kStep, 10);
    EXPECT_TRUE(Panel()->IsShow());  // covering
    EXPECT_EQ(State(), "closed");
    EXPECT_EQ(m_events, (std::vector<std::string>{"close-ended", "completed"}));

    TransactPanelExtension::SetTransactPanelOpen(*m_manager, true, false);
    EXPECT_TRUE(Panel()->IsOpen());
    // The panel exists already, so the request reaches it in the call itself, without a frame in
    // between.
    EXPECT_EQ(State(), "open");
    Step(kStep, 11);
    EXPECT_FALSE(Panel()->IsShow());
    EXPECT_EQ(m_events, (std::vector<std::string>{"close-ended", "completed", "open-ended:covering", "completed"}));
    EXPECT_TRUE(m_manager->IsShow<TransactPanel>());  // opening alone does not hide it
}

TEST_F(TransactTest, InstantAnimationsEndOnTheUpdate) {
    ASSERT_NE(ShowClosing(), nullptr);
    Step(kStep, 10);
    // Drops the two entries of the closing, so only the instant animations are counted below.
    m_events.clear();
    TransactPanelExtension::SetTransactPanelOpen(*m_manager, true, true);
    Step(kStep);  // the instant clip reports its end on the animator's next update
    EXPECT_EQ(m_events, (std::vector<std::string>{"open-ended:covering", "completed"}));
    EXPECT_FALSE(Panel()->IsShow());
    TransactPanelExtension::SetTransactPanelOpen(*m_manager, false, true);
    Step(kStep);
    EXPECT_TRUE(Panel()->IsShow());
    // Two entries from the opening and two from the closing.
    EXPECT_EQ(m_events.size(), 4u);
}

TEST_F(TransactTest, PlayOpenAnimAndHideWhileClosingWaitsForTheClosing) {
    platform::ScopedLogCapture log;
    ASSERT_NE(ShowClosing(), nullptr);
    // The test means something only while the closing is still playing; otherwise the request
    // would be served at once.
    ASSERT_EQ(State(), "close");
    Panel()->PlayOpenAnimAndHide();
    Panel()->PlayOpenAnimAndHide();  // asked twice: still one opening, one hide
    EXPECT_EQ(State(), "close");
    // Stops at the first entry, in the very step in which the closing ended, to show that the
    // opening starts without a gap.
    for (int i = 0; i < 20 && m_events.empty(); ++i) Step(kStep);
    EXPECT_EQ(m_events, (std::vector<std::string>{"close-ended", "completed"}));
    EXPECT_EQ(State(), "open");  // straight from the end of the closing
    EXPECT_TRUE(m_manager->IsShow<TransactPanel>());
    Step(kStep, 11);
    EXPECT_EQ(m_events,
              (std::vector<std::string>{"close-ended", "completed", "open-ended:covering", "completed"}));
    EXPECT_FALSE(m_manager->IsShow<TransactPanel>());  // hidden after the opening
    Step(kStep, 4);
    EXPECT_EQ(m_manager->TryGetPanel<TransactPanel>(), nullptr);
    // The repeated request must be absorbed silently, not turned into a hide of a panel that is
    // already going.
    EXPECT_EQ(log.Sink().Count(platform::LogLevel::Warning), 0u);
}

TEST_F(TransactTest, PlayOpenAnimAndHideWhenCoveringOpensAtOnce) {
    ASSERT_NE(ShowClosing(), nullptr);
    // The closing is over by now, so there is nothing to wait for.
    Step(kStep, 10);
    Panel()->PlayOpenAnimAndHide();
    EXPECT_EQ(State(), "open");
    Step(kStep, 11);
    EXPECT_FALSE(m_manager->IsShow<TransactPanel>());
}

TEST_F(TransactTest, OnCompleteRunsAfterTheDelay) {
    double ranAt = -1;
    const double start = Now();
    // The delay of 0.3 s counts from the request. The start value of -1 fails the check if the
    // callback does not run at all.
    TransactPanelExtension::SetTransactPanelOpen(*m_manager, false, false, [&] { ranAt = Now() - start; }, 0.3f);
    Step(kStep, 20);
    EXPECT_NEAR(ranAt, 0.3, kStep + 1e-6);
}

}  // namespace
}  // namespace uitest
