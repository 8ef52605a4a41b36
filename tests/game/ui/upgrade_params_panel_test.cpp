/*
 * Exercises the upgrade panel from what its cards offer to what a purchase leaves behind. Tests
 * set levels and coins, show the panel, press a card's button and then compare the card, the live
 * game data, the stored JSON, the analytics events and the audio calls. A coin purchase completes
 * within the press, while a video purchase waits for the ad fake to reward, cancel or fail. Levels
 * are counted from 0 in the data and from 1 in labels and events. Cards are drawn from the data on
 * showing, so levels and coins are set before Show.
 */
#include "game/ui/upgrade_params_panel.h"

#include <gtest/gtest.h>

#include "game/ui/upgrade_param_button.h"
#include "platform/json/serializer.h"
#include "platform/log/log.h"
#include "platform/ui/text.h"
#include "tests/game/ui/level_panels_fixture.h"

namespace game::panels_test {
namespace {

// Tables of the fixture: count 100, 200, 300; strength 150, 250; paint 50, 60, 70, 80.
class UpgradeParamsPanelTest : public LevelPanelsFixture {
protected:
    UpgradeParamsPanel* Show(std::function<void()> onClose = nullptr) {
        auto data = std::make_shared<UpgradeParamsPanelData>();
        data->LevelInfo = m_level;
        data->OnCloseCallback = std::move(onClose);
        return ShowAndWait<UpgradeParamsPanel>(data);
    }
    // The card names follow the item names seen by the player, not the enum: GrindingTime is the
    // strength card, and ColoringChance falls to the default as paint.
    static const char* CardName(UpgradeParamType type) {
        switch (type) {
            case UpgradeParamType::StartCount: return "UpgradeCount";
            case UpgradeParamType::GrindingTime: return "UpgradeStrength";
            default: return "UpgradePaint";
        }
    }
    platform::GameObject& Card(UpgradeParamsPanel& panel, UpgradeParamType type) { return *Part(panel, CardName(type)); }
    UpgradeParamButton& Button(UpgradeParamsPanel& panel, UpgradeParamType type) {
        return *Card(panel, type).GetComponent<UpgradeParamButton>();
    }
    // Which of coins / video / max shows, as "coins 200", "video" or "max".
    std::string Offer(UpgradeParamsPanel& panel, UpgradeParamType type) {
        platform::GameObject& card = Card(panel, type);
        const bool coins = FindInTree(card, "BuyForCoins")->ActiveSelf();
        const bool video = FindInTree(card, "BuyForAds")->ActiveSelf();
        const bool max = FindInTree(card, "MaxLevel")->ActiveSelf();
        // The bools add up as integers, so a sum other than 1, none showing included, gives a text
        // that no test expects and the comparison fails.
        if (coins + video + max != 1) return "several";
        if (max) return "max";
        if (video) return "video";
        return "coins " + Button(panel, type).m_currencyLabel.Get()->GetText();
    }
    std::string LevelLabel(UpgradeParamsPanel& panel, UpgradeParamType type) {
        return Button(panel, type).m_levelLabel.Get()->GetText();
    }
    // The start count is a reactive value, so setting it notifies its subscribers; the other two
    // levels are plain numbers. None of this redraws a panel that is already open.
    void SetLevels(int count, int strength, int paint) {
        GameData().Data().StartPencilsLevel.SetValue(count);
        GameData().Data().GrindingTimeLevel = strength;
        GameData().Data().ColoringChanceLevel = paint;
    }
    // Parses what was written to the preferences, not the live model, so a check against it shows
    // that the purchase was saved.
    nlohmann::json StoredGameData() {
        return nlohmann::json::parse(m_prefs.GetString("Modules.Core.Modules.Scripts.Model.GameData.GameDataModel"));
    }
    // Looks for the Coins entry in the stored user's item list. The -1 for a missing entry or
    // value cannot be mistaken for an empty purse.
    double StoredCoins() {
        const auto user = nlohmann::json::parse(m_prefs.GetString("Modules.Core.Modules.Scripts.Model.User.User"));
        for (const auto& item : user["Items"])
            if (item.value("Id", "") == "Coins") return item.value("Value", -1.0);
        return -1.0;
    }
};

TEST_F(UpgradeParamsPanelTest, EachButtonOffersCoinsTheVideoOrTheMaximum) {
    struct Case {
        UpgradeParamType type;
        int level;
        double coins;
        std::string offer;
        std::string label;
    };
    // A level is the index of the row whose price is offered, and the last row offers nothing
    // more. With the count prices 100, 200, 300, level 0 costs 100, level 1 costs 200 and level 2
    // is the maximum, so 300 is not offered. Having exactly the price is enough: 100 coins give
    // the coin offer, 99 the video.
    const Case cases[] = {
        {UpgradeParamType::StartCount, 0, 100, "coins 100", "Level 1"},
        {UpgradeParamType::StartCount, 0, 99, "video", "Level 1"},
        {UpgradeParamType::StartCount, 1, 1000, "coins 200", "Level 2"},
        {UpgradeParamType::StartCount, 2, 1000, "max", "Level 3"},  // the last row
        {UpgradeParamType::StartCount, 2, 0, "max", "Level 3"},
        {UpgradeParamType::StartCount, 7, 1000, "max", "Level 8"},  // past the table
        {UpgradeParamType::GrindingTime, 0, 150, "coins 150", "Level 1"},
        {UpgradeParamType::GrindingTime, 1, 1000, "max", "Level 2"},
        {UpgradeParamType::ColoringChance, 2, 69, "video", "Level 3"},
        {UpgradeParamType::ColoringChance, 2, 70, "coins 70", "Level 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ToString(c.type) << " level " << c.level << " coins " << c.coins);
        // Cleared first so that a level from the previous case does not carry over; just the card
        // under test is then raised.
        SetLevels(0, 0, 0);
        if (c.type == UpgradeParamType::StartCount) SetLevels(c.level, 0, 0);
        if (c.type == UpgradeParamType::GrindingTime) SetLevels(0, c.level, 0);
        if (c.type == UpgradeParamType::ColoringChance) SetLevels(0, 0, c.level);
        User().SetCoinsCount(c.coins);
        UpgradeParamsPanel* panel = Show();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(Offer(*panel, c.type), c.offer);
        EXPECT_EQ(LevelLabel(*panel, c.type), c.label);
        // The panel is hidden at the end of each case so that the next Show draws it afresh from
        // the new levels and coins.
        ASSERT_TRUE(HideAndWait<UpgradeParamsPanel>());
    }
}

TEST_F(UpgradeParamsPanelTest, TheLevelLabelUsesTheLocalisedTerm) {
    // The placeholder takes the level counted from 1: the stored 1 becomes "Lv. 2", and the
    // strength card at 0 becomes "Lv. 1". The source has to be added and refreshed before the
    // panel draws its labels.
    ASSERT_TRUE(m_l10n.AddSource("test", R"({"languages": [{"name": "English", "code": "en"}],
                                             "terms": {"level": {"English": "Lv. {0}"}}})"));
    m_l10n.RefreshSources();
    SetLevels(1, 0, 0);
    UpgradeParamsPanel* panel = Show();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(LevelLabel(*panel, UpgradeParamType::StartCount), "Lv. 2");
    EXPECT_EQ(LevelLabel(*panel, UpgradeParamType::GrindingTime), "Lv. 1");
}

TEST_F(UpgradeParamsPanelTest, BuyingWithCoinsPaysUpgradesSavesAndRefreshesEveryButton) {
    // 260 coins put the cards on different sides of their prices. Paying 100 for count leaves 160,
    // too little for the next count at 200 but enough for strength at 150; paying that leaves 10,
    // less than the 50 for paint.
    User().SetCoinsCount(260);
    UpgradeParamsPanel* panel = Show();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Offer(*panel, UpgradeParamType::GrindingTime), "coins 150");
    ASSERT_TRUE(Click(Card(*panel, UpgradeParamType::StartCount), "BuyForCoins"));

    EXPECT_DOUBLE_EQ(User().CoinsCount(), 160.0);
    EXPECT_DOUBLE_EQ(StoredCoins(), 160.0);
    EXPECT_EQ(GameData().Data().StartPencilsLevel.Value(), 1);
    // The reactive level is stored as an object with a Value, unlike the paint level, which is
    // stored as a bare number.
    EXPECT_EQ(StoredGameData()["StartPencilsLevel"]["Value"], 1);
    EXPECT_EQ(LevelLabel(*panel, UpgradeParamType::StartCount), "Level 2");
    EXPECT_EQ(Offer(*panel, UpgradeParamType::StartCount), "video");           // 200 > 160
    EXPECT_EQ(Offer(*panel, UpgradeParamType::GrindingTime), "coins 150");     // still affordable
    ASSERT_EQ(m_analytics.Events.size(), 1u);
    const auto& sent = m_analytics.Events[0];
    // The event carries the level reached, counted from 1, and the price paid: going from stored
    // level 0 to 1 reports "2" and "100".
    EXPECT_EQ(sent.Event.ToString(),
              "game_upgrade_item (\"item_name\": \"count\", \"upgrade_level\": \"2\", \"is_rewarded\": \"False\", "
              "\"coins_minus\": \"100\")");
    // The text form puts quotes around every value, so the type held in the event is checked
    // separately.
    EXPECT_TRUE(std::holds_alternative<bool>(*sent.Event.Find("is_rewarded")));
    EXPECT_EQ(sent.Type, core::AnalyticsType::Amplitude);
    EXPECT_TRUE(sent.DefaultParams);

    ASSERT_TRUE(Click(Card(*panel, UpgradeParamType::GrindingTime), "BuyForCoins"));
    EXPECT_DOUBLE_EQ(User().CoinsCount(), 10.0);
    EXPECT_EQ(GameData().Data().GrindingTimeLevel, 1);
    // Strength has two rows, so a single purchase reaches its last one.
    EXPECT_EQ(Offer(*panel, UpgradeParamType::GrindingTime), "max");
    EXPECT_EQ(Offer(*panel, UpgradeParamType::ColoringChance), "video");  // refreshed after the other buy
    EXPECT_EQ(m_analytics.Events[1].Event.ToString(),
              "game_upgrade_item (\"item_name\": \"strength\", \"upgrade_level\": \"2\", \"is_rewarded\": \"False\", "
              "\"coins_minus\": \"150\")");
}

TEST_F(UpgradeParamsPanelTest, BuyingWithCoinsChecksTheCoinsAgainWhenPressed) {
    User().SetCoinsCount(100);
    UpgradeParamsPanel* panel = Show();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(Offer(*panel, UpgradeParamType::StartCount), "coins 100");
    // The coins went elsewhere after the button was drawn.
    User().SetCoinsCount(40);
    // Opened before the press, so that the one warning logged by the refused purchase is counted.
    platform::ScopedLogCapture capture;
    Click(Card(*panel, UpgradeParamType::StartCount), "BuyForCoins");
    EXPECT_DOUBLE_EQ(User().CoinsCount(), 40.0);
    EXPECT_EQ(GameData().Data().StartPencilsLevel.Value(), 0);
    EXPECT_TRUE(m_analytics.Events.empty());
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Warning), 1u);
    EXPECT_EQ(Offer(*panel, UpgradeParamType::StartCount), "video");  // redrawn with the real balance

    // A stale press at the maximum buys nothing either.
    SetLevels(2, 0, 0);
    User().SetCoinsCount(1000);
    // The card last drew the video offer, so its coin button is inactive; calling the handler
    // directly gets past that. The refusal must also redraw the card, which then shows the
    // maximum.
    Button(*panel, UpgradeParamType::StartCount).OnBuyForCoinsClick();
    EXPECT_EQ(GameData().Data().StartPencilsLevel.Value(), 2);
    EXPECT_DOUBLE_EQ(User().CoinsCount(), 1000.0);
    EXPECT_EQ(Offer(*panel, UpgradeParamType::StartCount), "max");
    // The video handler checks the maximum as well, before it asks for an ad.
    Button(*panel, UpgradeParamType::StartCount).OnBuyForAdsClick();
    EXPECT_TRUE(m_ads.Requests.empty());
}

TEST_F(UpgradeParamsPanelTest, BuyingStartCountRaisesTheReactiveLevel) {
    std::vector<int> seen;
    // Subscribing delivers the current value at once, which is why the expected list starts with 0
    // before the two purchases add 1 and 2.
    auto subscription = GameData().Data().StartPencilsLevel.Subscribe([&](const int& level) { seen.push_back(level); });
    User().SetCoinsCount(1000);
    UpgradeParamsPanel* panel = Show();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Click(Card(*panel, UpgradeParamType::StartCount), "BuyForCoins"));
    // This press pays the second price, 200, which works because the first purchase redrew the
    // card with its new offer.
    ASSERT_TRUE(Click(Card(*panel, UpgradeParamType::StartCount), "BuyForCoins"));
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
    // The callback writes to a local vector, so the subscription must end before the vector does;
    // the game data lives on in the fixture.
    subscription->Dispose();
}

TEST_F(UpgradeParamsPanelTest, AFinishedVideoUpgradesForFreeAndTheMusicComesBackOnce) {
    User().SetCoinsCount(0);
    // Paint at level 1 costs 60, so with no coins the card offers the video.
    SetLevels(0, 0, 1);
    UpgradeParamsPanel* panel = Show();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(Offer(*panel, UpgradeParamType::ColoringChance), "video");
    ASSERT_TRUE(Click(Card(*panel, UpgradeParamType::ColoringChance), "BuyForAds"));
    ASSERT_EQ(m_ads.Requests.size(), 1u);
    EXPECT_EQ(m_ads.Requests[0].Placement, "game_upgrade_item");
    EXPECT_EQ(m_ads.Requests[0].CooldownId, "");
    EXPECT_EQ(m_audio.Calls, (std::vector<std::string>{"stop"}));
    EXPECT_EQ(GameData().Data().ColoringChanceLevel, 1);  // nothing before the reward

    // The reward arrives as a separate step, and the upgrade, the save, the redraw, the event and
    // the music all hang on it. The event reports a cost of 0 and is_rewarded as true.
    m_ads.Reward();
    EXPECT_EQ(GameData().Data().ColoringChanceLevel, 2);
    EXPECT_EQ(StoredGameData()["ColoringChanceLevel"], 2);
    EXPECT_DOUBLE_EQ(User().CoinsCount(), 0.0);
    EXPECT_EQ(LevelLabel(*panel, UpgradeParamType::ColoringChance), "Level 3");
    // Comparing the whole call list also rules out a second resume.
    EXPECT_EQ(m_audio.Calls, (std::vector<std::string>{"stop", "play music 0.5"}));
    EXPECT_EQ(m_analytics.Texts(),
              (std::vector<std::string>{"game_upgrade_item (\"item_name\": \"paint\", \"upgrade_level\": \"3\", "
                                        "\"is_rewarded\": \"True\", \"coins_minus\": \"0\")"}));
}

TEST_F(UpgradeParamsPanelTest, ACancelledOrFailedVideoOnlyResumesTheMusic) {
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail);
        // Both rounds share one audio fake, so the calls of the cancelled round must go before the
        // failed round is compared.
        m_audio.Calls.clear();
        UpgradeParamsPanel* panel = Show();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(Click(Card(*panel, UpgradeParamType::StartCount), "BuyForAds"));
        if (fail) m_ads.Fail();
        else m_ads.Cancel();
        EXPECT_EQ(m_audio.Calls, (std::vector<std::string>{"stop", "play music 0.5"}));
        EXPECT_EQ(GameData().Data().StartPencilsLevel.Value(), 0);
        EXPECT_TRUE(m_analytics.Events.empty());
        ASSERT_TRUE(HideAndWait<UpgradeParamsPanel>());
    }
}

TEST_F(UpgradeParamsPanelTest, ARewardAfterThePanelWentAwayIsIgnoredSafely) {
    UpgradeParamsPanel* panel = Show();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Click(Card(*panel, UpgradeParamType::StartCount), "BuyForAds"));
    ASSERT_TRUE(HideAndWait<UpgradeParamsPanel>());
    // The panel pointer must not be used from here on. The exact call list requires one resume in
    // total, whether hiding the panel or the late reward brings it about.
    m_ads.Reward();
    EXPECT_EQ(m_audio.Calls, (std::vector<std::string>{"stop", "play music 0.5"}));
}

TEST_F(UpgradeParamsPanelTest, TheCloseButtonHandsBackOnce) {
    int closed = 0;
    UpgradeParamsPanel* panel = Show([&] { ++closed; });
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Click(*panel, "CloseButton"));
    // The panel is still up after the first press, so a second one reaches it; the callback must
    // already be used up by then.
    ASSERT_TRUE(Click(*panel, "CloseButton"));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(m_manager->IsShow<UpgradeParamsPanel>());  // the level hides it

    ASSERT_TRUE(HideAndWait<UpgradeParamsPanel>());
    // Calling an empty std::function throws, so the panel has to test the callback before using
    // it.
    panel = Show();  // no callback: nothing to call
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Click(*panel, "CloseButton"));
}

TEST_F(UpgradeParamsPanelTest, TheSettingsButtonOpensSettingsForTheLevel) {
    UpgradeParamsPanel* panel = Show();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(Click(*panel, "SettingsButton"));
    // The settings panel is not expected at once after the press; these frames give it time to
    // open before it is looked up.
    Frame(4);
    auto* settings = m_manager->TryGetPanel<SettingsPanel>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->PausedLevel(), m_level);
}

TEST(UpgradeParamButtonTest, ItemNamesByType) {
    EXPECT_EQ(UpgradeParamButton::ItemName(UpgradeParamType::StartCount), "count");
    EXPECT_EQ(UpgradeParamButton::ItemName(UpgradeParamType::GrindingTime), "strength");
    EXPECT_EQ(UpgradeParamButton::ItemName(UpgradeParamType::ColoringChance), "paint");
    platform::ScopedLogCapture capture;
    // The value 9 lies outside the named types and must reach the fallback, which logs exactly one
    // error and still returns a usable name.
    EXPECT_EQ(UpgradeParamButton::ItemName(static_cast<UpgradeParamType>(9)), "unknown");
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "Unknown UpgradeParamType "), 1u);
}

}  // namespace
}  // namespace game::panels_test
