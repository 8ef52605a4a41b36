/*
 * Drives the shop panel as a player would, by tapping skins and closing, and checks what the user
 * owns and wears, what is paid, saved and sent, and what the gallery is told to show. A test
 * builds the services with some coins, opens the shop for one slot and taps entries by id; videos
 * are answered by hand through the fake ads. The modules controller is left out: Open shows the
 * module directly and Finish stands for the controller's part after a close. A second Open in the
 * same test comes after Close and Finish. The shown skins and the number of closes add up over the
 * openings.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/contracts/i_ads.h"
#include "core/contracts/i_analytics.h"
#include "core/contracts/i_audio_manager.h"
#include "core/modules/module_ui_panel.h"
#include "core/ui/panels/message_board_data.h"
#include "core/ui/panels/message_boards.h"
#include "meta/shop/shop_item.h"
#include "meta/shop/shop_module.h"
#include "meta/shop/shop_templates.h"
#include "meta/shop/ui/shop_item.h"
#include "meta/shop/ui/shop_panel.h"
#include "platform/log/log.h"
#include "platform/ui/button.h"
#include "tests/meta/shop/skin_fixture.h"
#include "tests/support/core/coins_test_support.h"
#include "tests/support/core/fake_ads.h"
#include "tests/support/core/recording_analytics.h"
#include "tests/support/core/recording_audio.h"

namespace shoptest {
namespace {

using meta::ShopItemType;
using meta::ShopModule;
using meta::ShopPanel;
using meta::Shop::Ui::ShopItem;

// Static, since the global provider list stores its address and the destructor looks for the same
// one.
const core::PanelTable& ShopPanels() {
    static const core::PanelTable table{{{ShopPanel::FullName, meta::ShopTemplates::PanelKey}}};
    return table;
}

class ShopPanelTest : public uitest::CoinsFixture, protected SkinSet {
protected:
    ShopPanelTest() {
        core::UIPanelsGuidProviders().push_back(&ShopPanels());
        meta::ShopTemplates::Register(m_engine.GetTemplates());
        RegisterTemplates(m_engine);
        EXPECT_TRUE(m_store.LoadCatalogueText(platform::Str(R"([
          {"key": ")", meta::ShopTemplates::PanelKey, R"(", "name": "ShopPanel", "type": "Template"}])")));
    }
    // Without this the table would stay in the global list for the tests that follow.
    ~ShopPanelTest() override { std::erase(core::UIPanelsGuidProviders(), &ShopPanels()); }

    void Build(double coins) {
        // These bindings are passed as a function so that they are made while the container is
        // still being set up.
        BuildWithUser(coins, [this](platform::di::Container& c) {
            Bind(c);
            core::DataModelBinding::BindData<meta::Shop::DataModel>(c);
            c.Bind<core::IAds>().FromUnownedInstance(m_ads);
            c.Bind<core::IAnalytics>().FromUnownedInstance(m_analytics);
            c.Bind<core::IAudioManager>().FromUnownedInstance(m_audio);
        });
        // The shop's record is loaded after the container exists and before a panel reads the open
        // prices from it.
        m_container->Resolve<meta::Shop::DataModel>().Load();
    }
    // Shows the module for a slot and its panel; the gallery's side records what it is asked to show.
    ShopPanel& Open(ShopItemType type, int extId, int level, const std::string& defaultSkin = "frame_default") {
        // The module is put on an object by hand, so its services, loading and showing are called
        // here in the order needed.
        auto& object = m_engine.CreateGameObject("ShopModule");
        m_module = &object.AddComponent<ShopModule>();
        m_module->SetServices(&GetUser(), nullptr, m_rewards.get());
        auto args = std::make_shared<ShopModule::ShowArgs>();
        args->ItemType = type;
        args->ExtId = extId;
        args->CurrentLevel = level;
        // An empty name stands for a slot without a default skin.
        args->DefaultSkin = defaultSkin.empty() ? nullptr : &Skin(defaultSkin);
        // A null config is recorded as a word, so an unwanted call with nothing in it would show
        // in the list.
        args->OnChangeItem = [this](const meta::ShopItemConfig* config) { m_shown.push_back(config ? config->Id() : "null"); };
        // A second Open replaces the connection but does not reset the counter, so closes add up
        // over the test.
        m_closedConnection = args->OnShopWindowClosed.Connect([this] { ++m_closed; });
        // The arguments are handed over at loading; the panel data made from the module below
        // depends on them.
        m_module->LoadAssets(args, nullptr);
        m_module->Show(nullptr);
        ShopPanel* panel = ShowAndWait<ShopPanel>(
            std::make_shared<core::ModuleWithArgsUiPanelData<ShopModule, ShopModule::ShowArgs>>(*m_module), kStep);
        // An ASSERT cannot be used here, as it returns without a value and this method has to
        // return a panel.
        EXPECT_NE(panel, nullptr);
        // Ten more frames let the panel finish opening before its state is checked.
        Step(kStep, 10);
        EXPECT_EQ(panel->State(), core::UIPanel::PanelState::Show);
        return *panel;
    }
    ShopItem& Entry(ShopPanel& panel, const std::string& id) {
        for (ShopItem* item : panel.Items())
            if (item->Config()->Id() == id) return *item;
        // Throwing ends the test with the missing id in the message, where a null would crash at
        // the tap.
        throw std::runtime_error("no entry " + id);
    }
    // Goes through the entry's real button. Its object's name carries the id, and that is checked
    // on the way.
    void Tap(ShopPanel& panel, const std::string& id) {
        ShopItem& entry = Entry(panel, id);
        ASSERT_EQ(entry.Button()->GetGameObject().Name(), "ShopItem_" + id);
        entry.Button()->Click();
    }
    void Close(ShopPanel& panel) {
        platform::ui::Button* close = nullptr;
        for (auto* button : panel.GetGameObject().GetComponentsInChildren<platform::ui::Button>())
            if (button->GetGameObject().Name() == ShopPanel::CloseButtonName) close = button;
        ASSERT_NE(close, nullptr);
        close->Click();
    }
    // What the modules controller would do on the close: the module hides, its UI hides the panel.
    void Finish() {
        // The order matters: the module hides first, then its panel. The frames after that let the
        // panel go, so the next Open starts without it.
        m_module->Hide();
        m_manager->HidePanel<ShopPanel>();
        Step(kStep, 20);
        EXPECT_EQ(m_manager->TryGetPanel<ShopPanel>(), nullptr);
    }
    // Leaves out events with other names, in the order sent, so an empty list means that no skin
    // was reported as got.
    std::vector<std::string> Sent() const {
        std::vector<std::string> texts;
        for (const auto& sent : m_analytics.Events)
            if (sent.Event.Name() == ShopPanel::GetItemEvent) texts.push_back(sent.Event.ToString());
        return texts;
    }
    // Builds the expected text with the fields in the order they are sent. GetItem("frame",
    // "picture3_frame_gold", "coins", 300) ends in "coins_minus": "300".
    static std::string GetItem(const std::string& type, const std::string& id, const std::string& currency, int coins) {
        return platform::Str("game_get_item (\"item_type\": \"", type, "\", \"item_id\": \"", id,
                             "\", \"qty\": \"1\", \"currency_type\": \"", currency, "\", \"placement\": \"gallery\", \"coins_minus\": \"",
                             coins, "\")");
    }
    std::string Notice() {
        // Gives no text when the popup is not there or has no data, so a test can compare without
        // checking for null.
        auto* notice = m_manager->TryGetPanel<core::NotificationPopupPanel>();
        return notice && notice->Data() ? notice->Data()->Message : "";
    }
    meta::Shop::DataModel& ShopData() { return m_container->Resolve<meta::Shop::DataModel>(); }
    // A skin is owned for one slot at a time: frame_gold for slot 2 is the item frame_gold_2.
    bool Owned(const std::string& id, int ext) { return GetUser().GetItem(Skin(id).OwnedId(ext)) != nullptr; }
    bool Equipped(const std::string& id, int ext) { return EquippedCount(GetUser(), Skin(id).OwnedId(ext)) > 0; }

    test::FakeAds m_ads;
    test::RecordingAnalytics m_analytics;
    test::RecordingAudio m_audio;
    // Belongs to the object made in Open; each Open points it at the new module.
    ShopModule* m_module = nullptr;
    std::vector<std::string> m_shown;
    int m_closed = 0;
    platform::Subscription m_closedConnection;
};

TEST(ShopItemBadgesTest, EachBadgeFollowsOwnershipLevelPriceAndSelection) {
    using meta::Shop::Ui::BadgesFor;
    using meta::Shop::Ui::ShopItemBadges;
    struct Case {
        const char* Name;
        bool Owned, Equipped, Reached, Free, Unlocked, Selected;
        ShopItemBadges Expected;  // locked bg, enabled bg, try, price, ads, free, equipped, locked
    };
    // Ownership comes first, and an owned skin shows no price, video or lock. Otherwise the level
    // decides: below it the lock shows, even for a free skin. With the level reached, a free skin
    // shows its free badge. An open coin price shows "try" until the skin is selected and the
    // price after that, and a price not opened yet shows the video badge when selected.
    const Case cases[] = {
        {"coins, not selected", false, false, true, false, true, false, {true, false, true, false, false, false, false, false}},
        {"coins, selected", false, false, true, false, true, true, {true, false, false, true, false, false, false, false}},
        {"video, selected", false, false, true, false, false, true, {true, false, false, false, true, false, false, false}},
        {"below its level, selected", false, false, false, false, true, true, {true, false, false, false, false, false, false, true}},
        {"free, reached", false, false, true, true, false, false, {true, false, false, false, false, true, false, false}},
        {"free, below its level", false, false, false, true, false, true, {true, false, false, false, false, false, false, true}},
        {"owned", true, false, true, false, true, true, {false, true, false, false, false, false, false, false}},
        {"owned and equipped", true, true, false, false, false, false, {false, true, false, false, false, false, true, false}},
    };
    // BadgesFor works from plain flags, so the whole table is checked without a panel or a user.
    for (const Case& c : cases)
        EXPECT_EQ(BadgesFor(c.Owned, c.Equipped, c.Reached, c.Free, c.Unlocked, c.Selected), c.Expected) << c.Name;
}

TEST_F(ShopPanelTest, ACoinSkinIsTriedOnThenBoughtOnTheSecondTap) {
    Build(500.0);
    // The default is worn in slot 2, so the purchase has something to take off.
    Own(GetUser(), Skin("frame_default"), 2, true);
    ShopPanel& panel = Open(ShopItemType::Frame, 2, 0);
    // The first tap selects the skin and shows it in the gallery. Nothing is paid or owned yet.
    Tap(panel, "frame_gold");
    EXPECT_EQ(m_shown, (std::vector<std::string>{"frame_gold"}));
    EXPECT_TRUE(Entry(panel, "frame_gold").Badges().Price);
    EXPECT_FALSE(Owned("frame_gold", 2));
    Tap(panel, "frame_gold");
    // 500 - 300 = 200 coins are left.
    EXPECT_EQ(GetUser().CoinsCount(), 200.0);
    EXPECT_TRUE(Owned("frame_gold", 2));
    EXPECT_TRUE(Equipped("frame_gold", 2));
    // A slot wears one skin, so putting on the new one takes the old one off.
    EXPECT_FALSE(Equipped("frame_default", 2));
    // Slots count from 0 and pictures from 1, so slot 2 is reported as picture3.
    EXPECT_EQ(Sent(), (std::vector<std::string>{GetItem("frame", "picture3_frame_gold", "coins", 300)}));
    EXPECT_EQ(m_analytics.Events.back().Type, core::AnalyticsType::Amplitude);
    EXPECT_TRUE(m_analytics.Events.back().DefaultParams);
    Close(panel);
    EXPECT_EQ(m_shown.back(), "frame_gold");  // bought: nothing to put back
    EXPECT_TRUE(Equipped("frame_gold", 2));
    EXPECT_EQ(m_closed, 1);
    // Saved: the skin as a shop item of the user, its open price in the shop's record.
    EXPECT_NE(m_prefs.GetString(GetUser().FullName()).find("Assets.Modules.Shop.ShopItem"), std::string::npos);
    EXPECT_NE(m_prefs.GetString("Zantor.Meta.Shop.DataModel").find("frame_gold_2"), std::string::npos);
    // Reads the user back from what was saved. The skin must return under its own type, not as a
    // plain item.
    GetUser().Load();
    EXPECT_NE(std::dynamic_pointer_cast<meta::Shop::ShopItem>(GetUser().GetItem("frame_gold_2")), nullptr);
}

TEST_F(ShopPanelTest, WithoutEnoughCoinsTheNoticeShowsAndClosingPutsTheRealSkinBack) {
    Build(200.0);
    Own(GetUser(), Skin("frame_default"), 2, true);
    ShopPanel& panel = Open(ShopItemType::Frame, 2, 0);
    Tap(panel, "frame_gold");
    // The second tap tries to buy, but 200 coins do not cover the price of 300.
    Tap(panel, "frame_gold");
    // The notice needs a few frames to come up.
    Step(kStep, 4);
    EXPECT_EQ(Notice(), "Not enough money!");
    EXPECT_EQ(GetUser().CoinsCount(), 200.0);
    EXPECT_FALSE(Owned("frame_gold", 2));
    EXPECT_TRUE(Sent().empty());
    Close(panel);
    // The frame was only tried on, so closing shows the one really worn again.
    EXPECT_EQ(m_shown, (std::vector<std::string>{"frame_gold", "frame_default"}));
    EXPECT_TRUE(Equipped("frame_default", 2));
    Close(panel);  // closing twice closes once
    EXPECT_EQ(m_closed, 1);
}

TEST_F(ShopPanelTest, AVideoSkinIsGrantedOnItsRewardAndNothingChangesWhenTheVideoFails) {
    Build(0.0);
    // Level 3 is high enough for this skin, so the selected entry shows the video badge and not
    // the lock.
    ShopPanel& panel = Open(ShopItemType::Frame, 0, 3);
    Tap(panel, "frame_ads");
    EXPECT_TRUE(Entry(panel, "frame_ads").Badges().Ads);
    // The first tap tried the skin on; the second asks for the video and stops the music.
    Tap(panel, "frame_ads");
    ASSERT_EQ(m_ads.Requests.size(), 1u);
    EXPECT_EQ(m_ads.Requests.back().Placement, "gallery_get_item");
    EXPECT_EQ(m_audio.Calls, (std::vector<std::string>{"stop"}));
    // After a failed video the music plays again, but the skin stays unowned, its price closed and
    // its badge as before.
    m_ads.Fail();
    EXPECT_EQ(m_audio.Calls.back(), "play music 0.5");
    EXPECT_FALSE(Owned("frame_ads", 0));
    EXPECT_FALSE(ShopData().IsUnlocked("frame_ads_0"));
    EXPECT_TRUE(Entry(panel, "frame_ads").Badges().Ads);

    // The skin is still selected after the failure, so a single tap asks for the next video.
    Tap(panel, "frame_ads");
    m_ads.Reward();
    EXPECT_TRUE(Owned("frame_ads", 0));
    EXPECT_TRUE(Equipped("frame_ads", 0));
    EXPECT_TRUE(ShopData().IsUnlocked("frame_ads_0"));
    // A skin got for a video is reported with 0 coins and the currency "rewarded".
    EXPECT_EQ(Sent(), (std::vector<std::string>{GetItem("frame", "picture1_frame_ads", "rewarded", 0)}));
}

TEST_F(ShopPanelTest, AVideoAndCoinsSkinShowsItsPriceAfterTheVideoAndIsBoughtOnTheNextTap) {
    Build(150.0);
    ShopPanel& panel = Open(ShopItemType::Frame, 1, 0);
    Tap(panel, "frame_combo");
    Tap(panel, "frame_combo");
    // The video only opens the price here. The skin is neither owned nor reported until the coins
    // are paid.
    m_ads.Reward();
    EXPECT_FALSE(Owned("frame_combo", 1));
    EXPECT_TRUE(Entry(panel, "frame_combo").Badges().Price);
    EXPECT_TRUE(Sent().empty());
    Tap(panel, "frame_combo");
    // The third tap pays and asks for no second video: 150 - 100 = 50 coins are left.
    EXPECT_EQ(m_ads.Requests.size(), 1u);
    EXPECT_TRUE(Owned("frame_combo", 1));
    EXPECT_EQ(GetUser().CoinsCount(), 50.0);
    EXPECT_EQ(Sent(), (std::vector<std::string>{GetItem("frame", "picture2_frame_combo", "coins", 100)}));
}

TEST_F(ShopPanelTest, AFreeSkinComesOnTheFirstTapOnlyFromItsLevel) {
    Build(0.0);
    // Level 1 is below the skin's level, so it may be tried on but not taken.
    ShopPanel& early = Open(ShopItemType::Frame, 0, 1);
    Tap(early, "frame_free");
    EXPECT_FALSE(Owned("frame_free", 0));
    EXPECT_EQ(m_shown, (std::vector<std::string>{"frame_free"}));  // tried on only
    EXPECT_TRUE(Entry(early, "frame_free").Badges().Locked);
    // A second tap, which would buy a coin skin, does nothing while the level is not reached, and
    // no video is asked for.
    Tap(early, "frame_free");
    EXPECT_FALSE(Owned("frame_free", 0));
    EXPECT_TRUE(m_ads.Requests.empty());
    Close(early);
    // The first panel has to be gone before the next slot opens.
    Finish();

    // Level 3 is enough. A free skin is owned and worn on the first tap, without trying it on
    // first.
    ShopPanel& reached = Open(ShopItemType::Frame, 1, 3);
    Tap(reached, "frame_free");
    EXPECT_TRUE(Owned("frame_free", 1));
    EXPECT_TRUE(Equipped("frame_free", 1));
    EXPECT_EQ(Sent(), (std::vector<std::string>{GetItem("frame", "picture2_frame_free", "free", 0)}));
}

TEST_F(ShopPanelTest, TheItemIdNamesTheSlotsOwnerAndNumber) {
    struct Case {
        ShopItemType Type;
        int Ext;
        const char* Skin;
        const char* Default;
        std::string Expected;
    };
    // The number is the slot plus 1. It follows "picture" for frames and "room" for decor, and
    // stands alone for columns, so column slot 4 gives 5_column_marble.
    const Case cases[] = {
        {ShopItemType::Frame, 4, "frame_gold", "frame_default", GetItem("frame", "picture5_frame_gold", "coins", 300)},
        {ShopItemType::Decor, 0, "decor_vase", "decor_default", GetItem("decor", "room1_decor_vase", "coins", 80)},
        {ShopItemType::Column, 4, "column_marble", "column_default", GetItem("column", "5_column_marble", "coins", 120)},
    };
    // Enough for all three purchases: 300 + 80 + 120 = 500.
    Build(1000.0);
    for (const Case& c : cases) {
        // Cleared for each case, so that the list holds just this purchase.
        m_analytics.Events.clear();
        ShopPanel& panel = Open(c.Type, c.Ext, 0, c.Default);
        Tap(panel, c.Skin);
        // The first tap tries the skin on and this one buys it.
        Tap(panel, c.Skin);
        EXPECT_EQ(Sent(), (std::vector<std::string>{c.Expected}));
        Close(panel);
        Finish();
    }
}

TEST_F(ShopPanelTest, AnOwnedSkinIsEquippedOnTheFirstTapAndStaysOnAfterClosing) {
    Build(0.0);
    Own(GetUser(), Skin("frame_default"), 3, true);
    // Owned but not worn, so one tap is enough: it equips and takes nothing from a user with 0
    // coins.
    Own(GetUser(), Skin("frame_late"), 3, false);
    ShopPanel& panel = Open(ShopItemType::Frame, 3, 0);
    Tap(panel, "frame_late");
    EXPECT_TRUE(Equipped("frame_late", 3));
    EXPECT_FALSE(Equipped("frame_default", 3));
    Close(panel);
    // The skin is really worn by the time the shop closes, so the gallery is not told to change
    // anything back.
    EXPECT_EQ(m_shown, (std::vector<std::string>{"frame_late"}));
    EXPECT_TRUE(Equipped("frame_late", 3));
}

TEST_F(ShopPanelTest, TheListHoldsTheSlotsCategoryDefaultFirstThenByLevelWithTiesInTheConfigsOrder) {
    // Enough skins of one level that an unstable sort would reorder them.
    for (int i = 0; i < 24; ++i)
        AddSkin("frame_tie" + std::to_string(i), ShopItemType::Frame, meta::ShopPriceType::Coins, 1, 10);
    Build(0.0);
    // The default is frame_late, to show that it leads the list whatever its own level is.
    ShopPanel& panel = Open(ShopItemType::Frame, 0, 0, "frame_late");
    std::vector<std::string> order;
    for (ShopItem* item : panel.Items()) order.push_back(item->Config()->Id());
    // After the default come the frames in order of level. The ties keep the order they were added
    // in, 0 to 23; sorting by name would put frame_tie10 before frame_tie2.
    std::vector<std::string> expected{"frame_late", "frame_gold", "frame_default", "frame_combo"};
    for (int i = 0; i < 24; ++i) expected.push_back("frame_tie" + std::to_string(i));
    for (const char* id : {"frame_ads", "frame_free"}) expected.push_back(id);
    EXPECT_EQ(order, expected);
    // Coin skins enter the open prices when the list is built; video skins do not.
    EXPECT_TRUE(ShopData().IsUnlocked("frame_gold_0"));
    // A video skin's price opens only after its video, so building the list must leave it closed.
    EXPECT_FALSE(ShopData().IsUnlocked("frame_ads_0"));
}

TEST_F(ShopPanelTest, ClosingATryOnWithoutARealSkinFallsBackToTheDefaultOrOnlyTakesTheTryOnOff) {
    Build(0.0);
    {
        ShopPanel& panel = Open(ShopItemType::Frame, 0, 0);
        // With no skin worn in the slot there is no real one to go back to.
        ASSERT_EQ(panel.LastValidEquippedItem(), nullptr);  // nothing equipped for picture 0
        Tap(panel, "frame_gold");
        Close(panel);
        // The close therefore shows the default that Open passed in.
        EXPECT_EQ(m_shown, (std::vector<std::string>{"frame_gold", "frame_default"}));
        Finish();
    }
    // Clears the shown skins only. The count of closes goes on, which is why 2 is expected at the
    // end.
    m_shown.clear();
    // Neither a worn skin nor a default this time, so there is nothing to put in place of the one
    // tried on.
    ShopPanel& panel = Open(ShopItemType::Frame, 1, 0, "");
    Tap(panel, "frame_gold");
    Close(panel);
    // The gallery gets no second call, not even one with a null config.
    EXPECT_EQ(m_shown, (std::vector<std::string>{"frame_gold"}));
    EXPECT_FALSE(Equipped("frame_gold", 1));
    EXPECT_EQ(m_closed, 2);
}

TEST_F(ShopPanelTest, AVideoRewardThatArrivesAfterTheShopClosedGrantsNothing) {
    Build(0.0);
    ShopPanel& panel = Open(ShopItemType::Frame, 0, 3);
    Tap(panel, "frame_ads");
    // The video is now asked for and still unanswered when the shop closes.
    Tap(panel, "frame_ads");
    Close(panel);
    // The capture starts after the close, so the message found in it belongs to the late reward.
    platform::ScopedLogCapture log;
    // Closing gave up the selection that the video was for, so the reward neither grants the skin
    // nor opens its price.
    m_ads.Reward();
    EXPECT_FALSE(Owned("frame_ads", 0));
    EXPECT_FALSE(ShopData().IsUnlocked("frame_ads_0"));
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(log.Sink().Contains("came after its skin was left"));
}

TEST_F(ShopPanelTest, TheBannerHidesWhileTheShopShowsAndAdsChangesRefreshTheSelection) {
    Build(0.0);
    ShopPanel& panel = Open(ShopItemType::Frame, 0, 3);
    // Opening the shop has hidden the banner once by now.
    EXPECT_EQ(m_ads.BannerHides, 1);
    Tap(panel, "frame_ads");
    // A change in the ads shows the selected skin again, so the same id is recorded twice after
    // one tap.
    m_ads.EventRewardedVideoAvailabilityChanged.Raise(false);
    EXPECT_EQ(m_shown, (std::vector<std::string>{"frame_ads", "frame_ads"}));
    Close(panel);
    Finish();
    // The banner is back once, after the shop was closed and hidden.
    EXPECT_EQ(m_ads.BannerDisplays, 1);
}

}  // namespace
}  // namespace shoptest
