/*
 * Checks which buttons the gallery panel shows, when the income button appears and pays out, and
 * when the menu state of the level flow completes. The panel tests show or open the panel on the
 * fixture's objects and move a wall clock by hand. The flow tests add a sub-container with a state
 * proxy, attach the gallery controller to it, and then fire the enter and exit events themselves
 * instead of running a state machine. There, progress is set before Build, and Attach comes before
 * Enter, since the controller reacts to the proxy's events.
 */
#include "meta/gallery/ui/meta_game_panel.h"

#include <chrono>
#include <memory>

#include <gtest/gtest.h>

#include "gamecore/config/game_core_config.h"
#include "gamecore/states/state_manager_proxy.h"
#include "game/states/game_states.h"
#include "meta/gallery/gallery_builder.h"
#include "tests/meta/gallery/gallery_fixture.h"

namespace meta::gallery::test {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

class MetaGamePanelTest : public GalleryFixture {};

TEST_F(MetaGamePanelTest, TheLayoutFollowsTheRevealTheSelectionAndTheRoom) {
    struct Case {
        const char* name;
        bool tutorial, selected;
        int room, maxRoom;
        bool start, prev, next, pointer, menu;
    };
    // Rooms count from zero and maxRoom is the last index that can be reached, not a number of
    // rooms. Room 1 with maxRoom 2 still has a next button, room 2 with maxRoom 2 has none, and 0
    // with 0 has neither arrow.
    const Case cases[] = {
        {"one room", false, false, 0, 0, true, false, false, false, true},
        {"a middle room", false, false, 1, 2, true, true, true, false, true},
        {"the last unlocked room", false, false, 2, 2, true, true, false, false, true},
        {"a reveal waits", true, false, 1, 2, false, false, false, true, false},
        {"a slot is selected", false, true, 1, 2, false, true, true, false, true},
    };
    // The panel is shown once and each case updates that same instance, so a button hidden by one
    // case has to come back in a later one. The previous-room button, for instance, is off while a
    // reveal waits and on again when a slot is selected.
    m_manager->ShowPanel(GalleryTemplateKeys::PanelKey, std::make_shared<MetaGamePanelData>());
    ASSERT_TRUE(WaitShown());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto data = std::make_shared<MetaGamePanelData>();
        data->IsTutorial = c.tutorial;
        data->IsItemSelected = c.selected;
        data->CurrentRoom = c.room;
        data->MaxRooms = c.maxRoom;
        m_manager->UpdatePanelById(GalleryTemplateKeys::PanelKey, data);
        Frame(2);
        EXPECT_EQ(FindInTree(Panel()->GetGameObject(), "StartGameButton")->ActiveSelf(), c.start);
        EXPECT_EQ(FindInTree(Panel()->GetGameObject(), "EditModeButton")->ActiveSelf(), c.start);
        EXPECT_EQ(FindInTree(Panel()->GetGameObject(), "PrevRoomButton")->ActiveSelf(), c.prev);
        EXPECT_EQ(FindInTree(Panel()->GetGameObject(), "NextRoomButton")->ActiveSelf(), c.next);
        EXPECT_EQ(IsActive("TutorialPointer"), c.pointer);
        EXPECT_EQ(IsActive("Menu"), c.menu);
    }
}

TEST_F(MetaGamePanelTest, TheIncomeButtonWaitsOnTheWallClockAndCollectsThroughTheCoinCredit) {
    // Setting the last collection to the present makes the wait start from zero, so nothing has
    // been earned when the panel opens: the button is hidden and the wait runs.
    SetProgress(1, -1);
    GameData().Data().IsIncomeAvailable = true;
    GameData().Data().LastIncomeCollectedTime = game::LocalDateTime::FromLocalTime(m_clock->LocalNow());
    User().SetCoinsCount(5);
    Open();
    EXPECT_FALSE(IsActive("PassiveIncomeButton"));
    EXPECT_TRUE(Panel()->IsIncomeWaitRunning());

    m_clock->Advance(minutes{9});
    Frame();
    EXPECT_FALSE(IsActive("PassiveIncomeButton"));
    // Game time alone does not make the step: the income counts wall-clock minutes.
    Frame(100);
    EXPECT_FALSE(IsActive("PassiveIncomeButton"));

    // Together with the 9 minutes before, this is 10 minutes and 1 second, just past the first
    // ten-minute step. One completed picture earns 20 for that step, which the label shows.
    m_clock->Advance(minutes{1} + seconds{1});
    Frame();
    ASSERT_TRUE(IsActive("PassiveIncomeButton"));
    auto* label = FindInTree(Panel()->GetGameObject(), "PassiveIncomeButton")->GetComponentInChildren<platform::ui::Text>();
    ASSERT_TRUE(label);
    EXPECT_EQ(label->GetText(), "+20$");

    // The 20 is added to the 5 coins set above. Collecting also moves the saved time to the
    // present, so the button hides at once and a new wait begins.
    ASSERT_TRUE(Click("PassiveIncomeButton"));
    EXPECT_EQ(User().CoinsCount(), 25.0);
    EXPECT_FALSE(IsActive("PassiveIncomeButton"));
    EXPECT_TRUE(Panel()->IsIncomeWaitRunning());
    EXPECT_EQ(GameData().Data().LastIncomeCollectedTime, game::LocalDateTime::FromLocalTime(m_clock->LocalNow()));
}

TEST_F(MetaGamePanelTest, NoIncomeButtonBeforeTheFirstReveal) {
    SetProgress(3, -1);  // IsIncomeAvailable stays false; the clock's default is long ago
    Open();
    // Ten hours would be far more than one step, so the unset flag is what keeps the button away.
    m_clock->Advance(minutes{600});
    Frame(2);
    EXPECT_FALSE(IsActive("PassiveIncomeButton"));
    EXPECT_FALSE(Panel()->IsIncomeWaitRunning());
}

// The gallery in the level flow: opened by the menu state, and the room panel's going away
// completes that state exactly once.
class GalleryFlowTest : public GalleryFixture {
protected:
    // The config gets its value and is bound before Build. The container does not own it, so the
    // fixture keeps it as a member.
    GalleryFlowTest() : m_flowContainer(m_container.CreateSubContainer()), m_flow(*m_flowContainer) {
        m_flow.BindInterfacesAndSelfTo<gamecore::StateManagerProxy>().AsSingle();
        m_config.ShowMenu = true;
        m_flow.Bind<gamecore::GameCoreConfig>().FromUnownedInstance(m_config);
        m_flow.Build();
        // Completions are counted rather than flagged, so that a second one would be noticed.
        m_completed = Proxy().OnStateCompleteEvent().Connect([this] { ++m_completions; });
    }
    // The proxy is bound as a single instance, so each call reaches the object that the controller
    // and m_completed listen to.
    gamecore::StateManagerProxy& Proxy() { return m_flow.Resolve<gamecore::StateManagerProxy>(); }
    void Enter() { Proxy().StateEnterSubscribers().CallEvent(*m_menu); }
    void Exit() { Proxy().StateExitSubscribers().CallEvent(*m_menu); }

    // Must be declared before m_flow, whose initializer dereferences it, because members are
    // initialized in order of declaration.
    std::shared_ptr<platform::di::Container> m_flowContainer;
    platform::di::Container& m_flow;
    gamecore::GameCoreConfig m_config;
    std::shared_ptr<game::states::QuelmoMenuState> m_menu = std::make_shared<game::states::QuelmoMenuState>();
    platform::Subscription m_completed;
    int m_completions = 0;
};

TEST_F(GalleryFlowTest, WithoutACompletedPictureTheMenuGoesOnAtOnce) {
    Build();
    m_controller->Attach(m_flow);
    // No progress was set, so there is no picture to show. The state completes inside this call,
    // without a frame in between, and the gallery is never opened.
    Enter();
    EXPECT_EQ(m_completions, 1);
    EXPECT_FALSE(m_controller->IsInited());
    EXPECT_FALSE(m_scene->GetGameObject().ActiveSelf());
}

TEST_F(GalleryFlowTest, TheMenuOpensTheGalleryAndTheStartButtonCompletesItOnce) {
    SetProgress(2, -1);
    Build();
    m_controller->Attach(m_flow);
    Enter();
    // Everything up to the banner is expected directly after Enter, with no frame run. The panel
    // alone has to be waited for.
    ASSERT_TRUE(m_controller->IsInited());
    EXPECT_TRUE(m_scene->GetGameObject().ActiveSelf());
    EXPECT_EQ(m_analytics.Count("game_open_gallery"), 1u);
    EXPECT_TRUE(m_audio.MusicPlaying);
    EXPECT_EQ(m_ads.BannerDisplays, 1);
    ASSERT_TRUE(WaitShown());

    ASSERT_TRUE(Click("StartGameButton"));
    EXPECT_EQ(m_completions, 0);  // when the panel has gone, not when it starts going
    Frame(20);
    EXPECT_FALSE(Panel());
    EXPECT_EQ(m_completions, 1);
    // The usual exit after a completion has to close the gallery and stop its music and banner,
    // yet leave the count at 1.
    Exit();
    Frame(5);
    EXPECT_EQ(m_completions, 1);
    EXPECT_FALSE(m_controller->IsInited());
    EXPECT_FALSE(m_scene->GetGameObject().ActiveSelf());
    EXPECT_FALSE(m_audio.MusicPlaying);
    EXPECT_EQ(m_ads.BannerHides, 1);
}

TEST_F(GalleryFlowTest, LeavingTheMenuOtherwiseClosesTheGalleryWithoutCompletingAgain) {
    SetProgress(2, -1);
    Build();
    m_controller->Attach(m_flow);
    Enter();
    ASSERT_TRUE(WaitShown());
    m_scene->OnSelectItem("Picture_0");  // a camera move under way
    // Here the panel goes away because the state is left, not because the player pressed start, so
    // its going must not be reported as a completion.
    Exit();
    Frame(20);
    EXPECT_FALSE(Panel());
    EXPECT_EQ(m_completions, 0);
}

}  // namespace
}  // namespace meta::gallery::test
