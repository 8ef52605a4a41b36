/*
 * Takes a test from a gift table to a panel whose buttons can be pressed. The constructor makes
 * the panel and its templates known to the engine, Build binds the services, loads the data and
 * shows the module, and ShowPanel opens the panel on that module. The order matters: a test fills
 * m_config first, since Build already shows the module; the data accessors resolve from the
 * container Build makes; and the button helpers read m_panel, which is null until ShowPanel.
 */
#pragma once
// The gifts module and the game's gift panel over the coins fixture: the user, the gift
// data and the game data in memory, a gift table and list set by each test, the epic
// pencils, fake ads, recorded analytics and audio. Module() is the gifts module shown
// after the user's current level; ShowPanel() shows the game's panel for it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/contracts/i_ads.h"
#include "core/contracts/i_analytics.h"
#include "core/contracts/i_audio_manager.h"
#include "core/modules/rewards/coins_reward_config.h"
#include "core/ui/ui_panels.h"
#include "game/configs/epic_pencils_config.h"
#include "game/configs/pencil_item.h"
#include "game/configs/pencil_reward_config.h"
#include "game/progress/game_data_model.h"
#include "gamecore/states/game_core_data_model.h"
#include "meta/gifts/gift_data.h"
#include "meta/gifts/gift_installer.h"
#include "meta/gifts/gifts_config.h"
#include "meta/gifts/gifts_module.h"
#include "meta/gifts/gifts_templates.h"
#include "meta/gifts/quelmo_gifts_panel.h"
#include "platform/ui/button.h"
#include "tests/support/core/coins_test_support.h"
#include "tests/support/core/fake_ads.h"
#include "tests/support/core/recording_analytics.h"
#include "tests/support/core/recording_audio.h"

namespace meta::gifts_test {

inline std::shared_ptr<core::CoinsRewardConfig> CoinsGift(double value) {
    auto coins = std::make_shared<core::CoinsRewardConfig>();
    // The id carries the whole part of the amount, so 150 becomes coins_150, and two amounts that
    // differ only after the point share an id.
    coins->SetId("coins_" + std::to_string(static_cast<int>(value)));
    coins->SetValue(value);
    return coins;
}

inline std::shared_ptr<game::PencilRewardConfig> PencilGift(std::string id, game::ColorType color) {
    auto pencil = std::make_shared<game::PencilRewardConfig>();
    pencil->SetId(std::move(id));
    pencil->ColorType = color;
    return pencil;
}

class GiftsFixture : public uitest::CoinsFixture {
protected:
    static constexpr const char* kPanelKey = GiftsTemplates::PanelKey;

    GiftsFixture() {
        // The provider list is global and keeps a pointer, so the destructor has to take it out
        // again or it would pile up from test to test.
        core::UIPanelsGuidProviders().push_back(&Panels());
        GiftsTemplates::Register(m_engine.GetTemplates());
        // Ties each guid to a template name, so the store can find the panel and its two reward
        // views among the templates registered above.
        EXPECT_TRUE(m_store.LoadCatalogueText(R"([
          {"key": "3448d6e2511b841458b44b37a2e719bd", "name": "GiftsPanel", "type": "Template"},
          {"key": "c01d5a7e3b9f4c2a8e6d1b0a9f8e7d6c", "name": "Gifts/ui_Coins", "type": "Template"},
          {"key": "d12e6b8f4ca05d3b9f7e2c1b0a9f8e7d", "name": "Gifts/ui_Pencil", "type": "Template"}])"));
        m_epic = PencilGift("crayon_blue_epic", game::ColorType::Blue);
        // The table shares the object held in m_epic, so a test can compare a reward it was given
        // with that pointer or its id.
        m_epics.Items.push_back({game::ColorType::Blue, m_epic, 300});
        m_epics.EpicCoinsReward = 1000;
    }
    ~GiftsFixture() override { std::erase(core::UIPanelsGuidProviders(), &Panels()); }

    static const core::PanelTable& Panels() {
        // Being static, the table keeps one address, which the destructor relies on to find the
        // entry added by the constructor.
        static const core::PanelTable table{{{QuelmoGiftsPanel::FullName, GiftsTemplates::PanelKey}}};
        return table;
    }

    // The table and list first; then the services, the module shown after `level`.
    GiftsModule& Build(int level, double coins = 0.0) {
        // The callback adds the gift bindings to those the coins fixture makes for its user.
        BuildWithUser(coins, [this](platform::di::Container& c) {
            c.Bind<core::IAds>().FromUnownedInstance(m_ads);
            c.Bind<core::IAnalytics>().FromUnownedInstance(m_analytics);
            c.Bind<core::IAudioManager>().FromUnownedInstance(m_audio);
            // Bound as an unowned instance: the fixture keeps the config, and the container hands
            // out this same object.
            c.Bind<GiftsConfig>().FromUnownedInstance(m_config);
            c.Bind<game::EpicPencilsConfig>().FromUnownedInstance(m_epics);
            core::DataModelBinding::BindData<game::GameDataModel>(c);
            c.Bind<gamecore::Main::DataModel>().AsSingle();
            Gift::Installer().InstallBindings(c);
        });
        // Both data models are loaded and the level is set before the module is shown, because it
        // decides by the user's current level.
        GiftData().Load();
        GameData().Load();
        GetUser().Data().SetCurrentLevelNumber(level);
        platform::GameObject& object = m_engine.CreateGameObject("GiftsModule");
        m_module = &object.AddComponent<GiftsModule>();
        // The module takes its services from the container, so this has to come before Show.
        m_module->Inject(*m_container);
        m_module->Show(nullptr);
        return *m_module;
    }

    QuelmoGiftsPanel* ShowPanel() {
        // Uses the module made by Build, so Build has to come first. The panel is kept for the
        // button helpers.
        m_panel = ShowAndWait<QuelmoGiftsPanel>(std::make_shared<GiftsPanelShowArgs>(*m_module), kStep);
        return m_panel;
    }
    // Asks the manager because m_panel is not reset when the panel closes.
    bool PanelShown() { return m_manager->IsShow<QuelmoGiftsPanel>(); }

    // Buttons by the names the bot reads.
    platform::ui::Button* Button(std::string_view name) {
        // Gives null both when no object has the name and when the object has no Button.
        platform::GameObject* object = Find(m_panel->GetGameObject(), name);
        return object ? object->GetComponent<platform::ui::Button>() : nullptr;
    }
    bool Visible(std::string_view name) {
        platform::ui::Button* b = Button(name);
        // A button counts when it exists, its whole parent chain is active and it accepts input.
        return b && b->GetGameObject().ActiveInHierarchy() && b->IsInteractable();
    }
    // The buttons a player could press now, in the panel's order.
    std::vector<std::string> VisibleButtons() {
        std::vector<std::string> names;
        // Results follow this list's order, so tests can compare whole vectors; a button missing
        // from the list would not be reported.
        for (const char* name : {"OpenButton", "OpenAgainButton", "OpenForKeyButton", "OpenFreeButton", "ContinueButton",
                                 "ConvertPencilButton", "ConvertCoinsButton", "TakeCoinsButton", "CloseButton"})
            if (Visible(name)) names.emplace_back(name);
        return names;
    }
    bool Press(std::string_view name) {
        // A click on a hidden or disabled button is refused, as it would be for a player, and the
        // test gets false.
        if (!Visible(name)) return false;
        return Button(name)->Click();
    }
    // Steps through the box's open animation.
    void Seconds(float seconds) { Step(kStep, static_cast<int>(seconds / kStep + 0.5f)); }

    Gift::DataModel& GiftData() { return m_container->Resolve<Gift::DataModel>(); }
    game::GameDataModel& GameData() { return m_container->Resolve<game::GameDataModel>(); }
    // Dereferences the last session's data directly, so a session has to exist in the data model.
    gamecore::SessionArgs& Session() { return *m_container->Resolve<gamecore::Main::DataModel>().LastSessionData(); }
    int GiftIndex() { return GiftData().Data().GiftConfigIndex; }
    bool Owns(const std::string& id) { return GetUser().GetItem(id) != nullptr; }
    std::vector<std::string> EquippedIds() {
        std::vector<std::string> ids;
        // Passes over empty slots and items without an id, so the result can be shorter than the
        // list of equipped items.
        for (const auto& item : GetUser().Data().EquippedItems)
            if (item && item->Id()) ids.push_back(*item->Id());
        return ids;
    }

    // Searches depth first, starting with the root itself, and returns the first match, so of two
    // objects with one name the earlier wins. Whether an object is active plays no part here;
    // Visible checks that.
    static platform::GameObject* Find(platform::GameObject& root, std::string_view name) {
        if (root.Name() == name) return &root;
        for (platform::Transform* child : root.GetTransform().Children())
            if (platform::GameObject* found = Find(child->GetGameObject(), name)) return found;
        return nullptr;
    }

    // Empty until the test fills it, which has to happen before Build shows the module.
    GiftsConfig m_config;
    game::EpicPencilsConfig m_epics;
    std::shared_ptr<game::PencilRewardConfig> m_epic;
    test::FakeAds m_ads;
    test::RecordingAnalytics m_analytics;
    test::RecordingAudio m_audio;
    GiftsModule* m_module = nullptr;
    QuelmoGiftsPanel* m_panel = nullptr;
};

}  // namespace meta::gifts_test
