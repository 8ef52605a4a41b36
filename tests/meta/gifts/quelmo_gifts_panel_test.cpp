// The game's gift panel: one gift per showing, opened free, for a key or for a video;
// coins or a skin at its end, and the conversions.
#include "meta/gifts/quelmo_gifts_panel.h"

#include <gtest/gtest.h>

#include "core/modules/rewards/character_gift_config.h"
#include "game/controls/result_panel_data.h"
#include "gamecore/loader/i_level_handover.h"
#include "platform/log/log.h"
#include "platform/ui/text.h"
#include "tests/meta/gifts/gifts_fixture.h"

namespace meta::gifts_test {
namespace {

// Opens one gift per showing in each way the panel offers and follows it to its end: coins taken
// or converted, a pencil kept or turned into its epic, or a gift granted as it is. Shown or Build
// prepares the config and the user, ShowPanel brings up the panel, and Press, the fake ads and
// stepped time drive it. The checks read the visible buttons, the balance, the items, the
// analytics and the gift position, which moves on when a gift is granted and not when a video
// fails.
constexpr float kOpen = 1.0f;  // more than the box's open animation

// The level just played, as the session record names it: counts its colouring's release.
class PlayedLevel final : public gamecore::LevelInfo, public gamecore::ILevelHandover {
public:
    void ReleaseColoring() override { ++Releases; }
    // The empty answers below just complete the interface; the test reads nothing but Releases.
    std::shared_ptr<gamecore::MoneyProfitData> MoneyRecord() const override { return nullptr; }
    std::string EpicPickup() const override { return {}; }
    void DisappearPencils() override {}
    int Releases = 0;
};

class QuelmoGiftsPanelTest : public GiftsFixture {
protected:
    // The table is fixed, so the level alone picks the case: 3 is a free row, 5 is a row that
    // needs a video or a key, and a level such as 4 has no row.
    QuelmoGiftsPanel& Shown(int level, std::vector<std::shared_ptr<core::RewardConfig>> gifts, double coins = 0.0) {
        m_config.postLevelsGifts = {{3, 1, true}, {5, 1, false}};
        m_config.m_gifts = std::move(gifts);
        Build(level, coins);
        QuelmoGiftsPanel* panel = ShowPanel();
        EXPECT_NE(panel, nullptr);
        ShowCoins();
        return *panel;
    }
};

TEST_F(QuelmoGiftsPanelTest, TheOpeningButtonFollowsTheRowAndTheKey) {
    struct Case {
        int Level;
        int Keys;
        std::vector<std::string> Buttons;
    };
    m_config.postLevelsGifts = {{3, 1, true}, {5, 1, false}};
    m_config.m_gifts = {CoinsGift(100)};
    Build(3);
    // A free row wins over a key: level 3 with one key still shows the free button. On level 5 the
    // key decides, with 1 giving the key button and 0 the video button.
    for (const Case& c : {Case{3, 0, {"OpenFreeButton"}}, Case{3, 1, {"OpenFreeButton"}}, Case{5, 1, {"OpenForKeyButton"}},
                          Case{5, 0, {"OpenButton"}}}) {
        GetUser().Data().SetCurrentLevelNumber(c.Level);
        GameData().Data().KeysCount = c.Keys;
        // Hiding and showing the module makes each case a new showing, after the level and the
        // keys have been set.
        m_module->Hide();
        m_module->Show(nullptr);
        ASSERT_NE(ShowPanel(), nullptr);
        // Read before any waiting, so the close button is not in the list yet.
        EXPECT_EQ(VisibleButtons(), c.Buttons) << c.Level << " " << c.Keys;
        if (c.Level == 3) {
            EXPECT_EQ(Find(m_panel->GetGameObject(), "OpenFreeButton")->GetComponentInChildren<platform::ui::Text>(true)->GetText(),
                      "OPEN");
        }
        Seconds(1.5f);  // the close button comes after its delay
        EXPECT_TRUE(Visible("CloseButton"));
        m_manager->HidePanel<QuelmoGiftsPanel>();
        // Gives the hidden panel time to go before the next case shows it again.
        Seconds(0.5f);
    }
}

TEST_F(QuelmoGiftsPanelTest, TheGiftGrowsInAlongItsCurveAndStaysAtItsEndSize) {
    QuelmoGiftsPanel& panel = Shown(3, {CoinsGift(100)});
    platform::GameObject* gift = panel.m_firstGift.transform.Get();
    ASSERT_NE(gift, nullptr);
    Seconds(0.25f);  // the curve's peak
    EXPECT_GT(gift->GetTransform().LocalScale().x, 1.0f);
    // With the quarter second above this makes 3.25 seconds, so the scale is read after the curve
    // has ended and must hold at exactly 1.
    Seconds(3.0f);  // past its length (three keys: three seconds)
    EXPECT_FLOAT_EQ(gift->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(QuelmoGiftsPanelTest, AFreeCoinsGiftIsCreditedOnceWhenTakenAndThePanelCloses) {
    Shown(3, {CoinsGift(150), CoinsGift(20)}, 5.0);
    ASSERT_TRUE(Press("OpenFreeButton"));
    EXPECT_EQ(VisibleButtons(), std::vector<std::string>{});  // no closing while it opens
    Seconds(kOpen);
    EXPECT_EQ(GetUser().CoinsCount(), 5.0);  // offered first: convert or take
    EXPECT_EQ(VisibleButtons(), std::vector<std::string>{"ConvertCoinsButton"});
    Seconds(1.5f);
    // The take button comes later than the convert button, which stood alone a moment ago. Coins
    // are credited by this press and not by the opening: 5 + 150 = 155.
    ASSERT_TRUE(Press("TakeCoinsButton"));
    EXPECT_EQ(GetUser().CoinsCount(), 155.0);
    EXPECT_EQ(GiftIndex(), 1);
    // The event carries the gift's own 150, not the new balance of 155.
    EXPECT_EQ(m_analytics.Texts(), std::vector<std::string>{R"(gift_collect ("index": "1", "id": "Coins", "value": "150"))"});
    // The result is left unchecked because the button may already be gone; what counts is that the
    // balance stays at 155 and is not credited again.
    Press("TakeCoinsButton");
    StepUntilSettled();
    Seconds(1.0f);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(GetUser().CoinsCount(), 155.0);
}

TEST_F(QuelmoGiftsPanelTest, AVideoOpeningGrantsOnceAndItsClosedCallbackOnlyBringsTheMusicBack) {
    Shown(5, {PencilGift("crayon_red", game::ColorType::Red), CoinsGift(20)});
    ASSERT_TRUE(Press("OpenButton"));
    ASSERT_EQ(m_ads.Requests.size(), 1u);
    EXPECT_EQ(m_ads.Requests[0].Placement, "gift");
    EXPECT_EQ(m_audio.Calls, std::vector<std::string>{"stop"});
    // Two callbacks arrive from this one call. Granting in both would move the position to 2 and
    // send a second gift_collect.
    m_ads.Reward();  // success, then closed
    EXPECT_EQ(m_audio.Calls, (std::vector<std::string>{"stop", "play music 0.5"}));
    Seconds(1.5f);  // past the close button's delay: it stays away while the gift opens
    EXPECT_EQ(GiftIndex(), 1);
    EXPECT_EQ(m_analytics.Count("gift_collect"), 1u);
    // Unlike coins, a pencil is owned and equipped without a further press. Red has no epic, so no
    // conversion is offered and only the continue button is left.
    EXPECT_TRUE(Owns("crayon_red"));
    EXPECT_EQ(EquippedIds(), std::vector<std::string>{"crayon_red"});
    EXPECT_EQ(VisibleButtons(), std::vector<std::string>{"ContinueButton"});
    ASSERT_TRUE(Press("ContinueButton"));
    Seconds(1.0f);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(GiftIndex(), 1);
}

TEST_F(QuelmoGiftsPanelTest, AFailedOrCancelledVideoKeepsTheOfferAndGrantsNothing) {
    Shown(5, {CoinsGift(100)});
    ASSERT_TRUE(Press("OpenButton"));
    m_ads.Fail();
    // Checked before any frame has run: the offer is back at once, while the close button needs
    // the step that follows.
    EXPECT_EQ(VisibleButtons(), std::vector<std::string>{"OpenButton"});
    Step(kStep);
    EXPECT_TRUE(Visible("CloseButton"));  // at once after a failure
    ASSERT_TRUE(Press("OpenButton"));
    m_ads.Cancel();
    // After a cancel the test waits out the close button's delay, so it does not claim that the
    // button is there at once.
    Seconds(1.5f);
    EXPECT_TRUE(Visible("CloseButton"));
    EXPECT_EQ(m_analytics.Count("gift_collect"), 0u);
    EXPECT_EQ(GiftIndex(), 0);
}

TEST_F(QuelmoGiftsPanelTest, TheKeyIsSpentOnOpeningAndTheGiftCannotBeClosedAwayMeanwhile) {
    Shown(5, {PencilGift("crayon_red", game::ColorType::Red)});
    GameData().Data().KeysCount = 3;
    // The keys were set while the panel was already up, so it is hidden and shown again to make
    // its offer from the new count.
    m_manager->HidePanel<QuelmoGiftsPanel>();
    Seconds(0.5f);
    ASSERT_NE(ShowPanel(), nullptr);
    Seconds(1.5f);
    ASSERT_TRUE(Visible("CloseButton"));
    ASSERT_TRUE(Press("OpenForKeyButton"));
    // Opening uses up the whole count, not a single key: 3 becomes 0.
    EXPECT_EQ(GameData().Data().KeysCount, 0);
    // No frame has run since the press, so the button must go within the press itself; the check
    // after 0.3 seconds shows that it does not return while the gift opens.
    EXPECT_FALSE(Visible("CloseButton"));
    Seconds(0.3f);
    EXPECT_FALSE(Visible("CloseButton"));
    Seconds(kOpen);
    EXPECT_TRUE(Owns("crayon_red"));
    EXPECT_EQ(GiftIndex(), 1);
}

TEST_F(QuelmoGiftsPanelTest, TheOpenedGiftBecomesCoinsAPencilOrAConversionOffer) {
    auto bluePlain = PencilGift("crayon_blue", game::ColorType::Blue);
    auto redPlain = PencilGift("crayon_red", game::ColorType::Red);  // no epic of its colour
    struct Case {
        const char* Name;
        std::shared_ptr<core::RewardConfig> Gift;
        bool OwnsEpic;
        GiftOpenResult::Kind Kind;
        double Coins;
        // Compared by address, so it must be the very config held by the epics list; null means
        // that no conversion is offered.
        const game::PencilRewardConfig* ConvertTo;
    };
    const std::vector<Case> cases = {
        {"coins", CoinsGift(150), false, GiftOpenResult::Kind::Coins, 150.0, nullptr},
        {"a pencil without an epic", redPlain, false, GiftOpenResult::Kind::Pencil, 0.0, nullptr},
        {"a pencil whose epic is owned", bluePlain, true, GiftOpenResult::Kind::Coins, 300.0, nullptr},
        {"the epic itself", m_epic, false, GiftOpenResult::Kind::Pencil, 0.0, nullptr},
        {"a pencil with an epic to become", bluePlain, false, GiftOpenResult::Kind::Pencil, 0.0, m_epic.get()},
    };
    // These cases call the decision function directly. The build is here for the user it supplies,
    // and the gift in the config plays no part.
    m_config.m_gifts = {CoinsGift(1)};
    Build(1);
    for (const Case& c : cases) {
        // Owning the epic turns the blue pencil into 300 coins, as there is nothing left to
        // convert to.
        if (c.OwnsEpic) GetUser().AddItem(m_epic->GetRewardItem(), false, false);
        const GiftOpenResult result = DecideGiftOpenResult(*c.Gift, &m_epics, &GetUser());
        EXPECT_EQ(result.Type, c.Kind) << c.Name;
        EXPECT_EQ(result.Coins, c.Coins) << c.Name;
        EXPECT_EQ(result.ConvertTo, c.ConvertTo) << c.Name;
        // The last case uses the same blue pencil and expects an offer, so the epic owned by an
        // earlier case must be removed first.
        if (c.OwnsEpic) GetUser().Data().Items.clear();
    }
    core::CharacterGiftConfig other;
    EXPECT_EQ(DecideGiftOpenResult(other, &m_epics, &GetUser()).Type, GiftOpenResult::Kind::Plain);
}

TEST_F(QuelmoGiftsPanelTest, ConvertingAPencilKeepsBothSkinsAndEquipsTheEpicForItsColour) {
    Shown(3, {PencilGift("crayon_blue", game::ColorType::Blue)});
    // An older blue pencil is equipped first, so that the opened one has to replace it: one pencil
    // is equipped for the colour, not two.
    GetUser().AddItem(std::make_shared<game::PencilItem>("crayon_blue_old", 1.0, game::ColorType::Blue), true, false);
    ASSERT_TRUE(Press("OpenFreeButton"));
    Seconds(kOpen);
    EXPECT_EQ(EquippedIds(), std::vector<std::string>{"crayon_blue"});
    EXPECT_EQ(VisibleButtons(), std::vector<std::string>{"ConvertPencilButton"});
    ASSERT_TRUE(Press("ConvertPencilButton"));
    ASSERT_EQ(m_ads.Requests.back().Placement, "convert_to_epic");
    m_ads.Reward();
    // Both skins are checked before any frame runs, so the reward callback itself grants the epic
    // and equips it in place of the plain pencil.
    EXPECT_TRUE(Owns("crayon_blue"));
    EXPECT_TRUE(Owns("crayon_blue_epic"));
    EXPECT_EQ(EquippedIds(), std::vector<std::string>{"crayon_blue_epic"});
    Seconds(1.5f);
    // A conversion taken is not offered again, and the close button stays away.
    EXPECT_EQ(VisibleButtons(), std::vector<std::string>{"ContinueButton"});
    // The conversion sends a second gift_collect, yet the position stays at 1: both events belong
    // to one gift of the list.
    EXPECT_EQ(m_analytics.Names(), (std::vector<std::string>{"gift_collect", "gift_collect"}));
    EXPECT_EQ(GiftIndex(), 1);
}

TEST_F(QuelmoGiftsPanelTest, ConvertingCoinsCreditsTheEpicAmountInstead) {
    Shown(3, {CoinsGift(150)});
    ASSERT_TRUE(Press("OpenFreeButton"));
    Seconds(kOpen);
    EXPECT_EQ(Find(m_panel->GetGameObject(), "ConvertCoinsButton")->GetComponentInChildren<platform::ui::Text>(true)->GetText(),
              "CONVERT TO 1000");
    ASSERT_TRUE(Press("ConvertCoinsButton"));
    m_ads.Reward();
    // The larger amount replaces the gift's 150. Crediting both would give 1150.
    EXPECT_EQ(GetUser().CoinsCount(), 1000.0);
    EXPECT_EQ(m_analytics.Texts(), std::vector<std::string>{R"(gift_collect ("index": "1", "id": "Coins", "value": "1000"))"});
    StepUntilSettled();
    Seconds(1.0f);
    EXPECT_FALSE(PanelShown());
    // Read again after the coins have flown and the panel has closed, to show that the plain
    // amount is not added late.
    EXPECT_EQ(GetUser().CoinsCount(), 1000.0);
}

TEST_F(QuelmoGiftsPanelTest, AGiftThatIsNeitherCoinsNorAPencilIsGrantedAsItIs) {
    auto other = std::make_shared<core::CharacterGiftConfig>();
    other->SetId("hero");
    Shown(3, {other});
    ASSERT_TRUE(Press("OpenFreeButton"));
    Seconds(kOpen + 1.0f);
    EXPECT_TRUE(Owns("hero"));
    EXPECT_EQ(GiftIndex(), 1);
    EXPECT_EQ(VisibleButtons(), std::vector<std::string>{"ContinueButton"});
}

TEST_F(QuelmoGiftsPanelTest, WithoutAGiftToOpenThePanelLogsAndCloses) {
    Shown(4, {CoinsGift(10)});  // shown outside the table: no row
    platform::ScopedLogCapture log;
    // Without a row the panel still shows the video button, so the lack of a gift comes to light
    // only after the video has been watched.
    ASSERT_TRUE(Press("OpenButton"));
    m_ads.Reward();
    Seconds(kOpen + 1.0f);
    EXPECT_TRUE(log.Sink().Contains("QuelmoGiftsPanel: no gift config to open; the panel closes"));
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(GetUser().CoinsCount(), 0.0);
}

TEST_F(QuelmoGiftsPanelTest, VideoCallbacksAfterThePanelIsGoneDoNothing) {
    Shown(5, {CoinsGift(100)});
    ASSERT_TRUE(Press("OpenButton"));
    // The handle turns false once the object is destroyed, which a raw pointer could not show.
    const platform::Handle<platform::GameObject> panel = m_panel->GetGameObject().GetHandle();
    m_manager->HidePanel<QuelmoGiftsPanel>();
    Seconds(1.0f);
    // Hiding may already have destroyed the panel, so it is destroyed here only if it is still
    // alive. The assertion below makes sure that the reward really reaches a panel that is gone.
    if (panel) m_engine.Destroy(panel);
    Step(kStep);
    ASSERT_FALSE(panel);
    m_ads.Reward();
    Seconds(kOpen);
    EXPECT_EQ(m_analytics.Count("gift_collect"), 0u);
    EXPECT_EQ(GiftIndex(), 0);
}

TEST_F(QuelmoGiftsPanelTest, ShowingFreesThePlayedLevelsColouringOnceAndCopesWithoutALevel) {
    m_config.postLevelsGifts = {{3, 1, true}};
    m_config.m_gifts = {CoinsGift(100)};
    Build(3);
    auto& level = m_engine.CreateGameObject("Level").AddComponent<PlayedLevel>();
    auto& record = *Session().GetOrCreateWidgetArgs<game::ResultPanelData>();
    // The entry must be in the session record before the panel is shown, since the release happens
    // on showing.
    record.OtherArgs[game::ResultPanelData::LevelInfoKey] = gamecore::LevelHandoverRef(level);
    ASSERT_NE(ShowPanel(), nullptr);
    EXPECT_EQ(level.Releases, 1);
    Seconds(0.5f);
    EXPECT_EQ(level.Releases, 1) << "once per showing, not per frame";
    m_manager->HidePanel<QuelmoGiftsPanel>();
    Seconds(0.5f);

    // The level gone, or no entry at all: the gift still shows.
    m_engine.DestroyImmediate(level.GetGameObject());
    // The first pass keeps an entry whose level is destroyed, the second has no entry. Both must
    // still offer the free gift.
    for (bool withEntry : {true, false}) {
        if (!withEntry) record.OtherArgs.clear();
        m_module->Hide();
        m_module->Show(nullptr);
        ASSERT_NE(ShowPanel(), nullptr) << withEntry;
        EXPECT_EQ(VisibleButtons(), std::vector<std::string>{"OpenFreeButton"}) << withEntry;
        m_manager->HidePanel<QuelmoGiftsPanel>();
        Seconds(0.5f);
    }
}

}  // namespace
}  // namespace meta::gifts_test
