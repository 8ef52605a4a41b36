// The level root's own bookkeeping: the banner, the subscriptions it ends however the
// level goes, and what it hands to the screens after the level.
#include <gtest/gtest.h>

#include <any>

#include "core/contracts/i_ads.h"
#include "game/coloring/coloring_manager.h"
#include "tests/game/level/level_fixture.h"
#include "game/controls/result_panel_data.h"
#include "game/progress/temporary_reward.h"
#include "gamecore/loader/i_level_handover.h"
#include "gamecore/states/session_args.h"

namespace game::test {
namespace {

// Loads a minimal level with one start pencil and checks what the root leaves behind in the
// objects around it: the ad service's banner event, the observers of the start pencils upgrade and
// the session's records. The fixture binds the fake ads before a test body loads a level, and its
// destructor destroys a level that the test left alive.
const char* kLevel = R"({"id": "root", "trackLength": 30, "trackWidth": 9, "startPencils": ["Red"], "coloring": true,
                         "items": []})";

class LevelRootTest : public LevelFixture {
protected:
    LevelRootTest() { c.Bind<core::IAds>().FromUnownedInstance(ads); }
    ~LevelRootTest() override {
        // The base members, the ads among them, are still alive here, so the level can end its
        // subscriptions on them. Get() gives null when the test has already destroyed the level.
        if (QuelmoLevelInfo* root = level.Get()) engine.DestroyImmediate(root->GetGameObject());
    }
    size_t StartPencilsObservers() { return Progress().StartPencilsLevel.ObserverCount(); }
};

TEST_F(LevelRootTest, TheBannerShowsOnceOneLoadsAndHidesWhenTheLevelEnds) {
    QuelmoLevelInfo& root = Load(kLevel);
    // The level asks for the banner at start even with none loaded, which is the first display;
    // the event below makes it 1 + 1 = 2.
    EXPECT_EQ(ads.BannerDisplays, 1);
    EXPECT_EQ(ads.EventBannerLoaded.Count(), 1u) << "none was loaded: it waits";
    ads.BannerLoaded = true;
    ads.EventBannerLoaded.Raise();
    EXPECT_EQ(ads.BannerDisplays, 2);
    EXPECT_EQ(ads.EventBannerLoaded.Count(), 0u);
    // The handler left after the first event, so a second one finds no listener and the count
    // stays at 2.
    ads.EventBannerLoaded.Raise();
    EXPECT_EQ(ads.BannerDisplays, 2) << "shown once";
    root.DeInitialize();
    EXPECT_EQ(ads.BannerHides, 1);
}

// The game may close with a level on screen: the engine destroys it without the loader's
// DeInitialize, and the banner's handler and the upgrade's subscription must go with it.
TEST_F(LevelRootTest, ALevelEndsItsSubscriptionsWhetherDeInitialisedOrOnlyDestroyed) {
    for (const bool deInitialize : {true, false}) {
        SCOPED_TRACE(deInitialize ? "de-initialised, then destroyed" : "only destroyed");
        // Counted anew in each pass, so the check covers just the observer that this pass's level
        // adds.
        const size_t observersBefore = StartPencilsObservers();
        QuelmoLevelInfo& root = Load(kLevel);
        ASSERT_NE(root.Player(), nullptr);
        ASSERT_EQ(ads.EventBannerLoaded.Count(), 1u);
        ASSERT_EQ(StartPencilsObservers(), observersBefore + 1);

        if (deInitialize) root.DeInitialize();
        engine.DestroyImmediate(root.GetGameObject());
        EXPECT_EQ(ads.EventBannerLoaded.Count(), 0u);
        EXPECT_EQ(StartPencilsObservers(), observersBefore);
        // The fake's counter runs on through both passes, so the check compares with a snapshot
        // and not with a fixed number.
        const int displays = ads.BannerDisplays;
        ads.EventBannerLoaded.Raise();
        EXPECT_EQ(ads.BannerDisplays, displays) << "nobody left to show the banner for";
    }
}

TEST_F(LevelRootTest, LaterScreensFindTheLevelAsItsHandOverUnderLevelInfo) {
    QuelmoLevelInfo& root = Load(kLevel);
    gamecore::SessionArgs* session = root.Session();
    ASSERT_NE(session, nullptr);
    auto result = session->GetWidgetArgs<ResultPanelData>();
    ASSERT_NE(result, nullptr);
    // The entry is a reference that does not keep the level alive: it gives the root now and null
    // once the level is destroyed at the end.
    const auto entry = result->GetArgs<gamecore::LevelHandoverRef>(ResultPanelData::LevelInfoKey);
    gamecore::ILevelHandover* played = entry.Get();
    ASSERT_EQ(played, &root);

    // The session's coin record, as the level fills it.
    session->GetWidgetArgs<gamecore::MoneyProfitData>()->SoftMoneyProfit = 7.0;
    ASSERT_NE(played->MoneyRecord(), nullptr);
    EXPECT_EQ(played->MoneyRecord()->SoftMoneyProfit, 7.0);

    EXPECT_EQ(played->EpicPickup(), "") << "no epic pencil picked up";
    // With two epic items held, the hand-over names the first in the list.
    c.Resolve<TemporaryReward::DataModel>().Data().TemporaryItems = {"crayon_red_epic", "crayon_blue_epic"};
    EXPECT_EQ(played->EpicPickup(), "crayon_red_epic");

    ColoringManager* coloring = root.GetColoringManager();
    ASSERT_NE(coloring, nullptr);
    ASSERT_TRUE(coloring->IsInited());
    played->ReleaseColoring();
    EXPECT_FALSE(coloring->IsInited());
    EXPECT_FALSE(coloring->GetGameObject().ActiveSelf());

    engine.DestroyImmediate(root.GetGameObject());
    EXPECT_EQ(entry.Get(), nullptr);
}

}  // namespace
}  // namespace game::test
