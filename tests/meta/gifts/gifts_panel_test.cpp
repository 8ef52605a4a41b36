// The gift module's own panel: gifts in a row up to the row's count.
#include "meta/gifts/gifts_panel.h"

#include <gtest/gtest.h>

#include "platform/ui/text.h"
#include "tests/meta/gifts/gifts_fixture.h"

namespace meta::gifts_test {
namespace {

// Plays the module's panel through on a stepped engine: tap a button, answer the fake ad, let time
// pass, then check coins, items, analytics and whether the panel is still up. The fixture makes
// the panel loadable, Shown fills the config, builds the module and waits for the panel, and On
// and Tap work on the panel that Shown stored in m_package, so Shown comes first in each test.
constexpr const char* kPackageKey = "a1000000000000000000000000000001";

class GiftsPanelTest : public GiftsFixture {
protected:
    GiftsPanelTest() {
        // The provider list is global and holds a pointer, so the table is a function-local static
        // with one lasting address, which the destructor uses to take the entry out again before
        // the next test.
        core::UIPanelsGuidProviders().push_back(&Table());
        // The key in this text must stay equal to kPackageKey: the table leads from the panel's
        // name to the key, and the catalogue from the key to the template.
        EXPECT_TRUE(m_store.LoadCatalogueText(
            R"([{"key": "a1000000000000000000000000000001", "name": "GiftsPackagePanel", "type": "Template"}])"));
    }
    ~GiftsPanelTest() override { std::erase(core::UIPanelsGuidProviders(), &Table()); }
    static const core::PanelTable& Table() {
        static const core::PanelTable table{{{GiftsPanel::FullName, kPackageKey}}};
        return table;
    }
    GiftsPanel& Shown(std::vector<PostLevelGifts> rows, int level) {
        m_config.postLevelsGifts = std::move(rows);
        // Three gifts are more than the rows here hand out (two at most), so it is the row's count
        // that ends a showing, not the end of the list.
        m_config.m_gifts = {CoinsGift(10), PencilGift("crayon_red", game::ColorType::Red), CoinsGift(30)};
        Build(level);
        ShowCoins();
        m_package = ShowAndWait<GiftsPanel>(std::make_shared<GiftsPanelShowArgs>(*m_module), kStep);
        EXPECT_NE(m_package, nullptr);
        return *m_package;
    }
    // A button under a hidden parent counts as off, as does a missing or locked one.
    bool On(std::string_view name) {
        platform::GameObject* object = Find(m_package->GetGameObject(), name);
        auto* b = object ? object->GetComponent<platform::ui::Button>() : nullptr;
        return b && object->ActiveInHierarchy() && b->IsInteractable();
    }
    bool Tap(std::string_view name) {
        return On(name) && Find(m_package->GetGameObject(), name)->GetComponent<platform::ui::Button>()->Click();
    }
    GiftsPanel* m_package = nullptr;
};

TEST_F(GiftsPanelTest, ARowOfTwoOffersASecondGiftOnceAndClosesAfterIt) {
    Shown({{3, 2, true}}, 3);
    ASSERT_TRUE(Tap("OpenFreeButton"));
    EXPECT_FALSE(On("CloseButton"));
    Seconds(1.0f);  // opened
    StepUntilSettled();  // the coins flown: the next offer
    Seconds(1.5f);
    EXPECT_EQ(GetUser().CoinsCount(), 10.0);
    ASSERT_TRUE(On("OpenFreeButton"));
    EXPECT_EQ(Find(m_package->GetGameObject(), "OpenFreeButton")->GetComponentInChildren<platform::ui::Text>(true)->GetText(),
              "ONE MORE");
    EXPECT_TRUE(On("CloseButton"));
    ASSERT_TRUE(Tap("OpenFreeButton"));
    Seconds(3.0f);
    EXPECT_TRUE(Owns("crayon_red"));
    // The exact list shows that the second offer sends gift_show, with index 2, while the first
    // offer sends none.
    EXPECT_EQ(m_analytics.Names(), (std::vector<std::string>{"gift_collect", "gift_show", "gift_collect"}));
    EXPECT_EQ(m_analytics.Events[1].Event.ToString(), R"(gift_show ("index": "2"))");
    EXPECT_FALSE(m_manager->IsShow<GiftsPanel>());
    EXPECT_EQ(GiftIndex(), 2);
}

TEST_F(GiftsPanelTest, AVideoGiftIsGrantedOnceAndTheCloseButtonStaysAwayWhileItOpens) {
    Shown({{5, 1, false}}, 5);
    ASSERT_TRUE(Tap("OpenButton"));
    ASSERT_EQ(m_ads.Requests.back().Placement, "gift");
    m_ads.Reward();
    Seconds(0.3f);
    EXPECT_FALSE(On("CloseButton"));
    Seconds(1.0f);
    StepUntilSettled();
    Seconds(1.5f);
    EXPECT_EQ(GetUser().CoinsCount(), 10.0);
    EXPECT_EQ(m_analytics.Count("gift_collect"), 1u);
    EXPECT_FALSE(m_manager->IsShow<GiftsPanel>());
}

TEST_F(GiftsPanelTest, AFailedVideoOffersTheGiftAgainWithTheCloseButtonAtOnce) {
    Shown({{5, 1, false}}, 5);
    ASSERT_TRUE(Tap("OpenButton"));
    m_ads.Fail();
    // One frame is enough here: after a failure the close button must not wait for its usual
    // delay.
    Step(kStep);
    EXPECT_TRUE(On("OpenButton"));
    EXPECT_TRUE(On("CloseButton"));
    ASSERT_TRUE(Tap("CloseButton"));
    Seconds(1.0f);
    EXPECT_FALSE(m_manager->IsShow<GiftsPanel>());
    EXPECT_EQ(m_analytics.Count("gift_collect"), 0u);
}

}  // namespace
}  // namespace meta::gifts_test
