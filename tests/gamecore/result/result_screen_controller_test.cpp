// The result-screen queue: which screens show after a win or a defeat, in which order,
// what is passed over (and logged), and how the queue ends or is closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/gamecore/result/result_screen_fixture.h"

namespace gamecore::test {
namespace {

// Adds a scripted player to the fixture, so that a test can compare the whole run of screens with
// one list.
class ResultScreenQueueTest : public ResultScreenFixture {
protected:
    // Plays the queue as a player would, answering each screen once as it shows: next on
    // the result panel, skip on the lose and restart panels, the module and the extra
    // panel closed. Returns the screens seen, in order.
    std::vector<std::string> PlayThrough(int limit = 1200) {
        std::vector<std::string> seen;
        // Names of the screens that are up and have been answered. A name is removed when its
        // screen goes, so a screen that comes back later is recorded and answered again.
        std::set<std::string> open;
        const auto answer = [&](const std::string& name, bool shown, auto&& close) {
            if (!shown) {
                open.erase(name);
                return;
            }
            // A screen may take several frames to go after its button was pressed. Without this
            // check it would be pressed and recorded again in each of them.
            if (open.count(name)) return;
            open.insert(name);
            seen.push_back(name);
            close();
        };
        // Runs until the queue has ended in either way, so both counters must be 0 at the call or
        // nothing is played. The limit stops a queue that hangs, and the list returned is then
        // what was seen so far.
        for (int i = 0; i < limit && m_completes + m_returns == 0; ++i) {
            Step();
            answer("Result", m_ui->IsShow<ResultPanel>(), [&] { Press(*m_ui->TryGetPanel<ResultPanel>(), "NextButton"); });
            // A restart panel also counts as a shown LosePanel, so it is ruled out here; otherwise
            // one defeat screen would be recorded as both "Lose" and "Restart".
            answer("Lose", m_ui->IsShow<LosePanel>() && !m_ui->IsShow<RestartPanel>(),
                   [&] { Press(*m_ui->TryGetPanel<LosePanel>(), "SkipButton"); });
            answer("Restart", m_ui->IsShow<RestartPanel>(), [&] { Press(*m_ui->TryGetPanel<RestartPanel>(), "SkipButton"); });
            answer("Module", ModuleShown(kModule), [&] { HideModule(kModule); });
            answer("Panel", m_ui->IsShow(kExtraPanel), [&] { m_ui->HidePanel(kExtraPanel); });
        }
        return seen;
    }
};

// Builds the expected log line. The item's text has brackets of its own, so the result entry gives
// "ShowNextScreen [[ResultScreenItem m_resultType=Result]]".
std::string Logged(const char* verb, const GameCoreConfig::ResultScreenItem& item) {
    return std::string(verb) + " [" + item.ToString() + "]";
}

TEST_F(ResultScreenQueueTest, EachOutcomeShowsItsScreensInListOrderAndThenTheFlowMovesOn) {
    struct Case {
        const char* Name;
        std::vector<Item> Items;
        bool Win;
        int Restarts;
        std::vector<std::string> Seen;
        std::vector<std::string> Log;
    };
    // The two flags are for win and defeat: the module shows after a win alone and the panel after
    // a defeat alone, so the same list gives different screens by outcome.
    const Item module = Module(kModule, true, false);
    const Item panel = Panel(kExtraPanel, false, true);
    const Item undefined{};
    // In the win case Result and Module show, and the panel is logged with "Not show". After a
    // defeat the result entry brings up the lose or restart panel first and then the result panel,
    // under a single log line. Undefined entries are passed over without a line, and an empty list
    // ends at once.
    const std::vector<Case> cases{
        {"win", {Result(), module, panel}, true, 0, {"Result", "Module"},
         {Logged("ShowNextScreen", Result()), Logged("ShowNextScreen", module), Logged("Not show", panel)}},
        {"last defeat", {Result(), module, panel}, false, 0, {"Lose", "Result", "Panel"},
         {Logged("ShowNextScreen", Result()), Logged("Not show", module), Logged("ShowNextScreen", panel)}},
        {"defeat with a restart left", {Result(), module, panel}, false, 1, {"Restart", "Result", "Panel"},
         {Logged("ShowNextScreen", Result()), Logged("Not show", module), Logged("ShowNextScreen", panel)}},
        {"undefined entries", {undefined, Result(), undefined}, true, 0, {"Result"}, {Logged("ShowNextScreen", Result())}},
        {"empty list", {}, true, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        m_config->m_resultScreenItems = c.Items;
        // PlayThrough stops as soon as one of these is above 0, so a count left from the previous
        // case would keep it from playing this one.
        m_completes = m_returns = 0;
        m_log.Sink().Clear();
        m_config->ShowMenuAfterLevel = false;
        Show(c.Win, c.Restarts);
        EXPECT_EQ(PlayThrough(), c.Seen);
        EXPECT_EQ(QueueLog(), c.Log);
        EXPECT_EQ(m_completes, 1);
        EXPECT_EQ(m_returns, 0);
        EXPECT_FALSE(Controller().IsRunning());
        Step(60);  // the last screens go
    }
    EXPECT_EQ(m_log.Sink().Count(platform::LogLevel::Debug, "Undefined"), 0u);
}

TEST_F(ResultScreenQueueTest, EntriesThatCannotShowArePassedOverWithALog) {
    // Three entries that cannot show, followed by one that can. The queue logs an attempt for each
    // and goes on to the next, so a bad entry does not keep the player from reaching the result
    // panel.
    const Item unknown = Module(kUnknownModule);
    const Item broken = Module(kBrokenModule);
    const Item missing = Panel(kMissingPanel);
    m_config->m_resultScreenItems = {unknown, broken, missing, Result()};
    m_config->ShowMenuAfterLevel = false;
    Show(true);
    EXPECT_EQ(PlayThrough(), (std::vector<std::string>{"Result"}));
    EXPECT_EQ(QueueLog(), (std::vector<std::string>{Logged("ShowNextScreen", unknown), Logged("ShowNextScreen", broken),
                                                     Logged("ShowNextScreen", missing), Logged("ShowNextScreen", Result())}));
    EXPECT_EQ(m_completes, 1);
    EXPECT_TRUE(m_log.Sink().Contains("Result screen " + broken.ToString() + " failed to show"));
    EXPECT_TRUE(m_log.Sink().Contains("Result screen " + missing.ToString() + " failed to show"));
}

TEST_F(ResultScreenQueueTest, WithoutTheLosePanelAFinalDefeatShowsTheResultPanel) {
    m_config->m_resultScreenItems = {Result()};
    // With the switch off, a defeat with no restart left goes straight to the result panel.
    m_config->m_showLosePanelOnLose = false;
    m_config->ShowMenuAfterLevel = false;
    Show(false, 0);
    EXPECT_EQ(PlayThrough(), (std::vector<std::string>{"Result"}));
    EXPECT_EQ(m_completes, 1);
}

TEST_F(ResultScreenQueueTest, AnEmptyQueueLeavesToTheMenuOnlyWhenTheConfigSaysSo) {
    for (bool menu : {true, false}) {
        SCOPED_TRACE(menu);
        m_completes = m_returns = 0;
        m_config->m_resultScreenItems = {Result()};
        m_config->ShowMenuAfterLevel = menu;
        Show(true);
        PlayThrough();
        // The two ends exclude each other: the queue either returns to the menu or reports
        // completion, and just one counter rises.
        EXPECT_EQ(m_returns, menu ? 1 : 0);
        EXPECT_EQ(m_completes, menu ? 0 : 1);
        Step(60);
    }
}

TEST_F(ResultScreenQueueTest, AModuleAfterTheResultPanelShowsOverItAndThePanelGoesOnceTheModuleIsShown) {
    m_config->m_resultScreenItems = {Result(), Module(kModule)};
    m_config->ShowMenuAfterLevel = false;
    Show(true);
    ASSERT_TRUE(StepUntilShown<ResultPanel>());
    Press(*m_ui->TryGetPanel<ResultPanel>(), "NextButton");
    // Watched on each frame until the module is up. One frame with neither screen showing sets it
    // to false for good, so even a short gap between the two is caught.
    bool behind = true;
    ASSERT_TRUE(StepUntil([&] {
        if (!ModuleShown(kModule) && !m_ui->IsShow<ResultPanel>()) behind = false;
        return ModuleShown(kModule);
    }));
    EXPECT_TRUE(behind) << "the result panel went before the module showed";
    EXPECT_TRUE(StepUntil([&] { return !m_ui->IsShow<ResultPanel>(); }, 10));
    EXPECT_TRUE(ModuleShown(kModule));
    // The queue has not ended while its last screen is still open; the end comes once the module
    // is hidden.
    EXPECT_EQ(m_completes, 0);
    HideModule(kModule);
    EXPECT_TRUE(StepUntil([&] { return m_completes == 1; }));
}

TEST_F(ResultScreenQueueTest, ARestartRequestClosesTheResultScreenAndDropsTheRestOfTheQueue) {
    m_config->m_resultScreenItems = {Result(), Module(kModule)};
    Show(true);
    ASSERT_TRUE(StepUntilShown<ResultPanel>());
    Hub().OnLevelRestart();
    // Checked without stepping a frame: the request ends the queue at once, even though the panel
    // needs some frames to go.
    EXPECT_FALSE(Controller().IsRunning());
    // Waits until the panel can no longer be fetched, not just until it is hidden.
    EXPECT_TRUE(StepUntil([&] { return !m_ui->IsShow<ResultPanel>() && m_ui->TryGetPanel<ResultPanel>() == nullptr; }));
    Step(120);
    EXPECT_FALSE(ModuleShown(kModule));
    // A restart counts neither as completion nor as a return to the menu. If the dropped queue
    // reported an end, the flow would move on from a level that is being restarted.
    EXPECT_EQ(m_completes + m_returns, 0);
}

TEST_F(ResultScreenQueueTest, AShowDuringARunningQueueClosesItFirst) {
    m_config->m_resultScreenItems = {Result(), Module(kModule)};
    m_config->ShowMenuAfterLevel = false;
    Show(true);
    ASSERT_TRUE(StepUntilShown<ResultPanel>());
    // The first queue is still waiting at its result panel when the second Show comes, now for a
    // defeat with no restart left.
    Show(false, 0);
    EXPECT_TRUE(StepUntilShown<LosePanel>());
    EXPECT_FALSE(m_ui->IsShow<ResultPanel>());
    // The lose panel is already up and is recorded first. The module shows here too, as it was
    // made without flags that limit it to one outcome.
    EXPECT_EQ(PlayThrough(), (std::vector<std::string>{"Lose", "Result", "Module"}));
    // One completion for two calls of Show: the queue that was closed early does not report an end
    // of its own.
    EXPECT_EQ(m_completes, 1);
}

}  // namespace
}  // namespace gamecore::test
