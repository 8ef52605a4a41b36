// The game's result buttons over the real UI manager: both close the result panel, and
// hiding the widget takes the coins panel away. Set up directly, the widget sends a won
// level's squad off and credits its coins once.
#include <gtest/gtest.h>

#include <memory>

#include "core/ui/ui_panels.h"
#include "game/controls/result_panel_data.h"
#include "gamecore/loader/i_level_handover.h"
#include "gamecore/loader/level_info.h"
#include "game/ui/pencils_result_widget.h"
#include "gamecore/result/result_panel.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "tests/support/core/coins_test_support.h"

namespace game {
namespace {

// Ties the panel's name to the key under which the catalogue text below lists its template. The
// two keys have to match, or the panel cannot be loaded. The table is static, so the returned
// reference stays valid.
const core::PanelTable& ResultPanelRow() {
    static const core::PanelTable table{{{gamecore::ResultPanel::FullName, "0e069f08f22064d199b829ab79649ee6"}}};
    return table;
}

// A level root that counts its squad's send-offs.
class PlayedLevel final : public gamecore::LevelInfo, public gamecore::ILevelHandover {
public:
    void ReleaseColoring() override {}
    // The level has no coins of its own to offer; those of a test travel in the session that
    // Record builds.
    std::shared_ptr<gamecore::MoneyProfitData> MoneyRecord() const override { return nullptr; }
    std::string EpicPickup() const override { return {}; }
    void DisappearPencils() override { ++SentOff; }
    int SentOff = 0;
};

class PencilsResultWidgetTest : public uitest::CoinsFixture {
protected:
    PencilsResultWidgetTest() {
        core::AddPanelTable(ResultPanelRow());
        m_engine.GetTemplates().Register("ResultPanel",
                                         [](platform::GameObject& root) { root.AddComponent<gamecore::ResultPanel>(); });
        EXPECT_TRUE(m_store.LoadCatalogueText(
            R"([{"key": "0e069f08f22064d199b829ab79649ee6", "name": "ResultPanel", "type": "Template"}])"));
        // The user starts with 100 coins, the base of the sums below: a win worth 30 has to end at
        // 130.
        BuildWithUser(100.0);
        auto& root = m_engine.CreateGameObject("PencilsResultWidget");
        root.SetActive(false);  // the parts are set before it wakes, as a template would
        m_next = &m_engine.CreateGameObject("NextButton", &root.GetTransform()).AddComponent<platform::ui::Button>();
        m_restart = &m_engine.CreateGameObject("RestartButton", &root.GetTransform()).AddComponent<platform::ui::Button>();
        m_widget = &root.AddComponent<PencilsResultWidget>();
        m_widget->m_nextLevelButton = platform::Ref<platform::ui::Button>(m_next);
        m_widget->m_restartButton = platform::Ref<platform::ui::Button>(m_restart);
        // Comes after the buttons are set and before the root is activated, so the widget wakes
        // with its parts and services in place.
        m_widget->Construct(*m_container);
        root.SetActive(true);
    }

    gamecore::ResultPanel* ShowResult() {
        return ShowAndWait<gamecore::ResultPanel>(
            std::make_shared<gamecore::ResultPanelData>(std::make_shared<gamecore::SessionArgs>()));
    }
    template <class P>
    bool StepUntilHidden(P shown) {
        // Looks before each step, so a panel already hidden costs no frame, and gives up after 40
        // frames.
        for (int i = 0; i < 40 && shown(); ++i) Step(kFrame);
        return !shown();
    }
    // The result panel's record of a level that ended: won or lost, with its coins and
    // the level root under "level_info".
    std::shared_ptr<gamecore::ResultPanelData> Record(bool won, double coins) {
        auto session = std::make_shared<gamecore::SessionArgs>();
        session->IsWin = won;
        // The session makes this record on the first request and keeps it. The test shares it, so
        // it can see the widget set Credited later.
        m_money = session->GetOrCreateWidgetArgs<gamecore::MoneyProfitData>();
        m_money->IsWin = won;
        m_money->SoftMoneyProfit = coins;
        // Inside this namespace the plain name means the game's own ResultPanelData, which carries
        // the level; the gamecore type of the same name wraps the session on return.
        auto game = session->GetOrCreateWidgetArgs<ResultPanelData>();
        // Each call makes a new level and points m_level at it, so the count of send-offs starts
        // from 0 in each case.
        m_level = &m_engine.CreateGameObject("level").AddComponent<PlayedLevel>();
        game->OtherArgs[ResultPanelData::LevelInfoKey] = gamecore::LevelHandoverRef(*m_level);
        return std::make_shared<gamecore::ResultPanelData>(session);
    }
    bool Active(platform::ui::Button* button) { return button->GetGameObject().ActiveSelf(); }
    bool ResultShown() { return m_manager->IsShow<gamecore::ResultPanel>(); }
    bool CoinsShown() { return m_manager->IsShow<core::CoinsPanel>(); }

    PencilsResultWidget* m_widget = nullptr;
    // Null until Record is called, as is m_money.
    PlayedLevel* m_level = nullptr;
    std::shared_ptr<gamecore::MoneyProfitData> m_money;
    platform::ui::Button* m_next = nullptr;
    platform::ui::Button* m_restart = nullptr;
};

TEST_F(PencilsResultWidgetTest, NextAndRestartBothCloseTheResultPanel) {
    // The second round shows the result panel again with the same widget, so the widget has to
    // work more than once.
    for (const bool next : {true, false}) {
        SCOPED_TRACE(next ? "next" : "restart");
        ASSERT_NE(ShowResult(), nullptr);
        ASSERT_TRUE(ResultShown());
        m_widget->ShowWidget(nullptr, true);
        ASSERT_TRUE((next ? m_next : m_restart)->Click());
        EXPECT_TRUE(StepUntilHidden([this] { return ResultShown(); }));
    }
}

TEST_F(PencilsResultWidgetTest, HidingTheWidgetHidesTheCoinsPanelWhenItIsShown) {
    m_widget->ShowWidget(nullptr, true);
    m_widget->HideWidget(true);  // no coins panel: nothing more
    EXPECT_FALSE(m_widget->IsShowed().Value());
    ASSERT_NE(ShowCoins(), nullptr);
    ASSERT_TRUE(CoinsShown());
    m_widget->ShowWidget(nullptr, true);
    m_widget->HideWidget(true);
    EXPECT_FALSE(m_widget->IsShowed().Value());
    // The hide only starts the coins panel's way out, so the test steps until it no longer counts
    // as shown.
    EXPECT_TRUE(StepUntilHidden([this] { return CoinsShown(); }));
}

TEST_F(PencilsResultWidgetTest, SetUpAfterAWinItSendsTheSquadOffAndCreditsTheCoinsOnceAfterItsDelay) {
    int hidden = 0;
    ASSERT_TRUE(m_widget->SetupWidget(Record(true, 30.0), [&] { ++hidden; }));
    EXPECT_TRUE(m_widget->IsShowed().Value());
    EXPECT_TRUE(Active(m_next));
    EXPECT_FALSE(Active(m_restart));
    // These four frames, 0.4 s, end before the delay does, and the two further down reach 0.6 s
    // and pass it, so the test holds for a delay between those times.
    Step(0.1f, 4);
    EXPECT_EQ(m_level->SentOff, 0) << "the squad stays for the delay";
    EXPECT_EQ(GetUser().CoinsCount(), 100.0);
    ASSERT_TRUE(CoinsShown()) << "the counter is up before the coins take off";
    Step(0.1f, 2);
    EXPECT_EQ(m_level->SentOff, 1);
    EXPECT_EQ(GetUser().CoinsCount(), 130.0);
    EXPECT_TRUE(m_money->Credited) << "no other widget credits them again";
    // The balance jumps to 130 when the delay ends, but the counter on screen follows only as the
    // coins arrive, so its number is read after everything has settled.
    StepUntilSettled();
    EXPECT_EQ(Coins()->ShowedCoins(), 130.0) << "the coins flew to the counter";
    m_widget->HideWidget(true);
    // A second hide must neither call the callback again nor pay again: the count stays at 1 and
    // the balance at 130.
    m_widget->HideWidget(true);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(GetUser().CoinsCount(), 130.0);
}

TEST_F(PencilsResultWidgetTest, SetUpItLeavesNoCoinsBehindAndCreditsNothingTwice) {
    struct Case {
        const char* name;
        bool won;
        bool creditedBefore;
        bool hideAtOnce;
        double coins;  // the user's coins at the end (from 100)
        int sentOff;
    };
    const Case cases[] = {
        {"a defeat offers the restart and credits nothing", false, false, false, 100.0, 0},
        {"hidden before the delay: credited at once", true, false, true, 125.0, 1},
        {"coins another widget credited", true, true, false, 100.0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one user and one widget, so the balance goes back to 100 before each.
        GetUser().SetCoinsCount(100.0);
        // A level is worth 25 here. The defeat stays at 100, the win hidden early ends at 100 + 25
        // = 125, and the win already credited stays at 100 although its squad still leaves.
        auto record = Record(c.won, 25.0);
        // Has to be set before the set-up, so that the widget finds the coins already paid.
        m_money->Credited = c.creditedBefore;
        // The empty callback is allowed: hiding has to work with nobody to tell.
        ASSERT_TRUE(m_widget->SetupWidget(record, {}));
        EXPECT_EQ(Active(m_next), c.won);
        EXPECT_EQ(Active(m_restart), !c.won);
        // Hiding before the first step cuts the delay short, and the coins and the send-off must
        // not be lost with it. The ten frames after it would bring out a second payment from a
        // delay still running.
        if (c.hideAtOnce) m_widget->HideWidget(true);
        Step(0.1f, 10);
        EXPECT_EQ(GetUser().CoinsCount(), c.coins);
        EXPECT_EQ(m_level->SentOff, c.sentOff);
        // For the case hidden early this is a second hide. Settling afterwards keeps coins in
        // flight from running into the next case.
        m_widget->HideWidget(true);
        StepUntilSettled();
    }
}

}  // namespace
}  // namespace game
