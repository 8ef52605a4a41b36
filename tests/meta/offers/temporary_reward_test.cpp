// The epic-pencil offer: which pencil is offered (and whether at all), keeping it for a
// video, declining, a video that does not pay, and video answers after the panel is gone.
#include "meta/offers/temporary_reward_panel.h"

#include <gtest/gtest.h>

#include "core/contracts/analytics_event.h"
#include "core/modules/module_show_validator.h"
#include "core/ui/utils/ui_3d_object.h"
#include "game/configs/pencil_item.h"
#include "meta/offers/offers_layer.h"
#include "meta/offers/temporary_reward_module.h"
#include "platform/ui/button.h"
#include "tests/meta/offers/offers_fixture.h"

namespace meta::test {
namespace {

constexpr const char* kModule = TemporaryRewardModule::Name;

class TemporaryRewardTest : public OffersFixture {
protected:
    // Gives null before the UI exists and once the panel is gone, so the tests can wait for
    // either.
    TemporaryRewardPanel* Panel() { return m_ui ? m_ui->TryGetPanel<TemporaryRewardPanel>(OffersTemplates::TemporaryRewardPanelKey) : nullptr; }
    // Checks the whole parent chain, so a button under an inactive parent counts as not active. A
    // missing button does too.
    static bool Active(const platform::Ref<platform::ui::Button>& button) {
        return button && button->GetGameObject().ActiveInHierarchy();
    }
    // Shows the offer for the picked-up ids and steps until its panel is up.
    TemporaryRewardPanel& ShowOffer(std::vector<std::string> picked) {
        // May follow a Build made by the test itself; the items the test gave the user before are
        // still there afterwards.
        Build();
        // The ids are set before the show, since they decide whether the module may show and which
        // pencil it offers.
        Temporary().Data().TemporaryItems = std::move(picked);
        EXPECT_TRUE(TryShow(kModule));
        // Waits for the Show state and not just for the panel to exist, because it exists before
        // it has finished opening.
        EXPECT_TRUE(StepUntil([this] { return Panel() && Panel()->State() == core::UIPanel::PanelState::Show; }));
        return *Panel();
    }
    void Press(const platform::Ref<platform::ui::Button>& button) {
        // Raising OnClick directly would work on a hidden button as well, so the button must be
        // active first. A failed ASSERT leaves this helper only; the test goes on.
        ASSERT_TRUE(Active(button));
        button->OnClick.Raise();
    }
    std::shared_ptr<core::IItem> Equipped(game::ColorType color) {
        // Items that are not pencils and empty entries fail the cast and are passed over. The
        // first pencil of the colour is returned, or null if none is worn.
        for (const auto& item : GetUser().Data().EquippedItems)
            if (auto* pencil = dynamic_cast<game::PencilItem*>(item.get()); pencil && pencil->ColorType() == color)
                return item;
        return nullptr;
    }
    bool Owns(const std::string& id) { return GetUser().GetItem(id) != nullptr; }
    // "popup_name" of every offer event, as "event:popup".
    std::vector<std::string> OfferEvents() const {
        std::vector<std::string> out;
        for (const auto& sent : m_analytics.Events) {
            // rfind from position 0 can match only at the start, which makes this a prefix test.
            if (sent.Event.Name().rfind("offer_", 0) != 0) continue;
            const auto* popup = sent.Event.Find("popup_name");
            // An event without the field still gets its line, ending in the colon, so a missing
            // popup name shows up in the comparison.
            out.push_back(sent.Event.Name() + ":" + (popup ? core::ToText(*popup) : ""));
        }
        return out;
    }
};

TEST_F(TemporaryRewardTest, TheValidatorAndThePanelOfferTheFirstPickedUpIdThatNamesAnEpicPencil) {
    Build();
    auto validator = core::ModuleShowValidatorTypes::Create("TemporaryRewardValidator");
    ASSERT_NE(validator, nullptr);
    validator->Inject(*m_c);
    struct Case {
        std::vector<std::string> Picked;
        bool Shows;
        const char* Offered;
    };
    const Case cases[] = {
        {{}, false, nullptr},
        {{kGreenEpic, kBlueEpic}, true, kGreenEpic},  // two in one level: the first
        {{"crayon_gone_epic", kBlueEpic}, true, kBlueEpic},  // an id without a config is passed over
        {{"crayon_gone_epic"}, false, nullptr},
    };
    for (const Case& c : cases) {
        Temporary().Data().TemporaryItems = c.Picked;
        // The validator, the modules controller and OfferedEpic are asked about the same ids and
        // must agree. Otherwise the module could show with nothing to offer.
        EXPECT_EQ(validator->CanShow(nullptr), c.Shows) << c.Picked.size();
        EXPECT_EQ(Modules().IsCanShow(kModule, nullptr), c.Shows);
        const auto* offered = TemporaryReward::OfferedEpic(c.Picked, m_epics.get());
        EXPECT_EQ(offered ? offered->Config->Id() : "", c.Offered ? c.Offered : "");
    }
    // Without a list of epics there is no offer, whatever ids were picked up.
    EXPECT_EQ(TemporaryReward::OfferedEpic({kBlueEpic}, nullptr), nullptr);

    // The panel has to choose as the validator did: the first id has no config, so the blue one is
    // offered.
    TemporaryRewardPanel& panel = ShowOffer({"crayon_gone_epic", kBlueEpic});
    ASSERT_NE(panel.RewardConfig(), nullptr);
    EXPECT_EQ(panel.RewardConfig()->Id(), kBlueEpic);
    // The preview is the pencil, in the view.
    EXPECT_TRUE(StepUntil([&] { return panel.m_reward3DObjectNew->Model() != nullptr; }, 10));
}

TEST_F(TemporaryRewardTest, KeepingItForAVideoWearsItInPlaceOfItsColoursSkinAndSavesTheUser) {
    Build();
    // The plain blue pencil is the one to be replaced. The red one is the control, since a change
    // of the blue skin must leave it on.
    GetUser().AddItem(std::make_shared<game::PencilItem>("crayon_blue_plain", 1.0, game::ColorType::Blue), false, false);
    GetUser().EquipItem("crayon_blue_plain", false);
    GetUser().AddItem(std::make_shared<game::PencilItem>("crayon_red_plain", 1.0, game::ColorType::Red), false, false);
    GetUser().EquipItem("crayon_red_plain", false);
    TemporaryRewardPanel& panel = ShowOffer({kBlueEpic});

    EXPECT_TRUE(Active(panel.m_openButton));
    EXPECT_FALSE(Active(panel.m_closeButton));
    // 1.4 s and then 1.6 s after the panel is up lie on either side of the 1.5 s delay, which
    // catches a button that comes too early or too late.
    StepSeconds(1.4f);
    EXPECT_FALSE(Active(panel.m_closeButton));
    StepSeconds(0.2f);
    EXPECT_TRUE(Active(panel.m_closeButton)) << "the close button comes after 1.5 s";

    Press(panel.m_openButton);
    // The close button goes while the video runs, so the offer cannot be declined in the middle of
    // it.
    EXPECT_FALSE(Active(panel.m_closeButton));
    ASSERT_EQ(m_ads.Requests.size(), 1u);
    EXPECT_EQ(m_ads.Requests[0].Placement, "convent_to_epic");
    EXPECT_EQ(m_audio.Calls.back(), "stop");
    // Saves written at once and saves only requested are added up, so the check holds whichever
    // way the user is saved.
    const int savesBefore = m_prefs.SaveCount + m_prefs.SaveRequests;
    // The grant happens inside this call: the checks below run without a frame in between.
    m_ads.Reward();

    EXPECT_TRUE(Owns(kBlueEpic));
    ASSERT_NE(Equipped(game::ColorType::Blue), nullptr);
    EXPECT_EQ(Equipped(game::ColorType::Blue)->Id(), kBlueEpic);
    EXPECT_FALSE(GetUser().IsEquippedItem(*GetUser().GetItem("crayon_blue_plain")));
    EXPECT_TRUE(GetUser().IsEquippedItem(*GetUser().GetItem("crayon_red_plain"))) << "other colours keep theirs";
    EXPECT_GT(m_prefs.SaveCount + m_prefs.SaveRequests, savesBefore);
    EXPECT_EQ(m_analytics.Count("game_get_item"), 1u);
    // The whole text is compared, so the order of the fields counts as well. The count of 1 above
    // makes sure that this loop does compare something.
    for (const auto& sent : m_analytics.Events) {
        if (sent.Event.Name() != "game_get_item") continue;
        EXPECT_EQ(sent.Event.ToString(),
                      "game_get_item (\"item_type\": \"epic_pencil\", \"item_id\": \"crayon_blue_epic\", \"qty\": \"1\", "
                      "\"currency_type\": \"rewarded\", \"coins_minus\": \"0\", \"placement\": \"level\")");
    }
    EXPECT_EQ(OfferEvents(), (std::vector<std::string>{"offer_show_popup:convent_to_epic", "offer_accept_popup:convent_to_epic"}));
    EXPECT_EQ(m_audio.Calls.back(), "play music 0.5");
    EXPECT_FALSE(Active(panel.m_closeButton)) << "the video's close after the grant brings nothing back";

    EXPECT_TRUE(StepUntil([this] { return !ModuleShown(kModule); })) << "the panel's hide hides the module";
    // The module counts as hidden before its panel is destroyed, so the panel is waited for
    // separately.
    EXPECT_TRUE(StepUntil([this] { return Panel() == nullptr; }));
}

TEST_F(TemporaryRewardTest, AnEpicPencilOwnedAndWornAlreadyEndsUpWornOnce) {
    Build();
    // The user starts with the offered pencil owned and on, so the grant meets a duplicate in both
    // lists.
    GetUser().AddItem(std::make_shared<game::PencilItem>(kBlueEpic, 1.0, game::ColorType::Blue), false, false);
    GetUser().EquipItem(kBlueEpic, false);
    TemporaryRewardPanel& panel = ShowOffer({kBlueEpic});
    Press(panel.m_openButton);
    m_ads.Reward();
    size_t worn = 0;
    // An empty entry adds 0 and a match adds 1; wearing the pencil again without taking it off
    // first would give 2.
    for (const auto& item : GetUser().Data().EquippedItems) worn += item && item->Id() == kBlueEpic;
    EXPECT_EQ(worn, 1u);
    EXPECT_EQ(GetUser().GetItems<game::PencilItem>().size(), 1u);
}

TEST_F(TemporaryRewardTest, ClosingSkipsTheOfferAndHidesThePanelAMomentLater) {
    TemporaryRewardPanel& panel = ShowOffer({kGreenEpic});
    // 1.6 s is just past the 1.5 s after which the close button appears.
    StepSeconds(1.6f);
    Press(panel.m_closeButton);
    EXPECT_FALSE(Active(panel.m_openButton));
    EXPECT_FALSE(Active(panel.m_closeButton));
    // 0.6 s is still inside the 0.75 s delay, so the module must be shown here and hide only in
    // the wait below.
    StepSeconds(0.6f);
    EXPECT_TRUE(ModuleShown(kModule)) << "0.75 s before the panel goes";
    EXPECT_TRUE(StepUntil([this] { return !ModuleShown(kModule); }, 60));
    // A declined offer sends the skip event in place of the accept event, and no video was asked
    // for.
    EXPECT_EQ(OfferEvents(), (std::vector<std::string>{"offer_show_popup:convent_to_epic", "offer_skip_popup:convent_to_epic"}));
    EXPECT_EQ(m_analytics.Count("game_get_item"), 0u);
    EXPECT_FALSE(Owns(kGreenEpic));
    EXPECT_TRUE(m_ads.Requests.empty());
}

TEST_F(TemporaryRewardTest, AVideoThatDoesNotPayGrantsNothingAndOffersAgain) {
    TemporaryRewardPanel& panel = ShowOffer({kBlueEpic});
    Press(panel.m_openButton);
    // The video closes without a reward, so the music comes back but no pencil does.
    m_ads.Cancel();
    EXPECT_FALSE(Owns(kBlueEpic));
    EXPECT_EQ(m_audio.Calls.back(), "play music 0.5");
    // The delay starts anew when the video closes: at 1.4 s the button is still away, at 1.6 s it
    // is back.
    StepSeconds(1.4f);
    EXPECT_FALSE(Active(panel.m_closeButton));
    StepSeconds(0.2f);
    EXPECT_TRUE(Active(panel.m_closeButton)) << "back 1.5 s after the video closed";

    Press(panel.m_openButton);
    // Unlike a closed video, a failed one brings the open button back within the call, with no
    // delay to wait for.
    m_ads.Fail();
    EXPECT_TRUE(Active(panel.m_openButton)) << "a failed video offers the buttons again";
    EXPECT_FALSE(Owns(kBlueEpic));
    EXPECT_TRUE(ModuleShown(kModule));
    EXPECT_EQ(m_analytics.Count("game_get_item"), 0u);
}

TEST_F(TemporaryRewardTest, AVideoAnsweringAfterThePanelWasHiddenGrantsNothing) {
    TemporaryRewardPanel& panel = ShowOffer({kBlueEpic});
    Press(panel.m_openButton);
    // The plain reference dangles once the panel is destroyed. This Ref turns false instead, which
    // is how the wait below can tell.
    const platform::Ref<TemporaryRewardPanel> gone(&panel);
    Modules().HideModule(kModule);  // e.g. the level moved on
    ASSERT_TRUE(StepUntil([&] { return !gone && !ModuleLoaded(kModule); }));
    // Both answers are sent to a panel that no longer exists. Neither may reach it or change the
    // user.
    m_ads.Reward();
    m_ads.Fail();
    Step(3);
    EXPECT_FALSE(Owns(kBlueEpic));
    EXPECT_EQ(m_analytics.Count("game_get_item"), 0u);
}

}  // namespace
}  // namespace meta::test
