// The shop as the gallery reaches it: shown by name through the modules controller with
// the content's module config, its panel listing the slot's skins, and closed by its
// close button, which hides and unloads the module.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/installers/core_installers.h"
#include "core/installers/ui_installer.h"
#include "core/modules/loader_configs.h"
#include "core/modules/modules_container.h"
#include "core/modules/modules_controller.h"
#include "core/storage/data_commands.h"
#include "core/storage/data_model.h"
#include "core/ui/ui_manager.h"
#include "core/ui/ui_panels.h"
#include "meta/shop/shop_data.h"
#include "meta/shop/shop_module.h"
#include "meta/shop/shop_templates.h"
#include "meta/shop/ui/shop_item.h"
#include "meta/shop/ui/shop_panel.h"
#include "platform/resources/resources.h"
#include "platform/ui/button.h"
#include "tests/meta/shop/skin_fixture.h"
#include "tests/support/core/test_commands.h"
#include "tests/support/memory_preferences.h"

namespace shoptest {
namespace {

// The catalogue text in the constructor maps this key to the ShopModule template.
constexpr const char* kModuleKey = "e3b1c2d4f5a6478b9c0d1e2f3a4b5c6e";

// The table is static because the provider list keeps its address, and the destructor removes it
// by that same address.
const core::PanelTable& ShopPanels() {
    static const core::PanelTable table{{{meta::ShopPanel::FullName, meta::ShopTemplates::PanelKey}}};
    return table;
}

// The content's config of the shop module, alone.
nlohmann::json ShopModuleConfig() {
    platform::resources::Resources resources;
    // A resource that is not found is read as an empty object and gives no configs. The test's
    // check for exactly one config then fails, so it does not pass for nothing.
    const nlohmann::json all = nlohmann::json::parse(resources.Load("LoaderConfigs").value_or("{}"));
    nlohmann::json configs = nlohmann::json::array();
    // Configs without a name are passed over, and the other modules are left out so that their
    // templates and assets are not needed here.
    for (const auto& config : all.value("Configs", nlohmann::json::array()))
        if (config.value("m_name", "") == meta::ShopModule::Name) configs.push_back(config);
    return {{"Configs", configs}};
}

// Puts the real installers, modules controller and UI manager together over an in-memory store of
// preferences, with the shop as the only module.
class ShopModuleFlowTest : public ::testing::Test, protected SkinSet {
protected:
    ShopModuleFlowTest() {
        // The list is global and outlives the test, so the destructor has to take the table out
        // again.
        core::UIPanelsGuidProviders().push_back(&ShopPanels());
        auto& templates = m_engine.GetTemplates();
        core::UIInstaller::RegisterDefaultTemplates(templates);
        meta::ShopTemplates::Register(templates);
        RegisterTemplates(m_engine);
        m_engine.GetScenes().RegisterScene("Boot", 0, [](platform::Scene&) {});
        m_engine.GetScenes().LoadScene(0);
        // The text is joined from pieces so that the keys come from the constants. Each entry
        // leads from a key to a template registered in the engine.
        EXPECT_TRUE(m_assets.LoadCatalogueText(platform::Str(R"({"entries": [
            {"key": "6047015e28a30406eb835efa486bfb5d", "type": "Template", "template": "LoadingPanel"},
            {"key": ")", kModuleKey, R"(", "type": "Template", "template": "ShopModule"},
            {"key": ")", meta::ShopTemplates::PanelKey, R"(", "type": "Template", "template": "ShopPanel"}]})")));
        auto& c = *m_c;
        // The engine, the preferences and the assets are bound before the installers, and all
        // bindings are made before Build.
        c.Bind<platform::Engine>().FromUnownedInstance(m_engine);
        c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(m_prefs);
        c.Bind<platform::assets::AssetStore>().FromUnownedInstance(m_assets);
        core::CoreInstaller().InstallBindings(c);
        core::CoreAddressablesInstaller().InstallBindings(c);
        core::UIInstaller().InstallBindings(c);
        Bind(c);
        m_configs = core::LoaderConfigs::FromJson(ShopModuleConfig());
        m_configs->InstallBindings(c);
        c.Build();
        // The user is loaded once the container is built, before a panel can ask what is owned.
        c.Resolve<core::User>().Load();
    }
    ~ShopModuleFlowTest() override {
        // Disposed by hand while the engine, the preferences and the assets, which the container
        // does not own, are all still there.
        m_c->Dispose();
        std::erase(core::UIPanelsGuidProviders(), &ShopPanels());
    }
    // Runs at 60 frames a second: 30 frames are half a second and 60 are a whole one.
    void Step(int frames) {
        for (int i = 0; i < frames; ++i) m_engine.Step(1.0f / 60.0f);
    }

    platform::Engine m_engine;
    test::MemoryPreferences m_prefs;
    platform::assets::AssetStore m_assets;
    std::shared_ptr<platform::di::Container> m_c = std::make_shared<platform::di::Container>();
    std::shared_ptr<core::LoaderConfigs> m_configs;
};

TEST_F(ShopModuleFlowTest, TheGalleryShowsTheShopByNameAndItsCloseButtonHidesIt) {
    // Makes sure that the content lists the shop exactly once before anything is shown.
    ASSERT_EQ(m_configs->Configs.size(), 1u);
    auto args = std::make_shared<meta::ShopModule::ShowArgs>();
    args->ItemType = meta::ShopItemType::Decor;
    // Slot number 1 becomes the end of the ids kept for this slot, as in decor_vase_1 below.
    args->ExtId = 1;
    args->DefaultSkin = &Skin("decor_default");
    std::vector<std::string> shown;
    args->OnChangeItem = [&shown](const meta::ShopItemConfig* config) { shown.push_back(config->Id()); };
    int closed = 0;
    // The subscription is held for the whole test, because letting it go would end the connection
    // before the close.
    const platform::Subscription onClosed = args->OnShopWindowClosed.Connect([&closed] { ++closed; });

    auto& controller = m_c->Resolve<core::ModulesController>();
    auto show = controller.TryShowModule(meta::ShopModule::Name, args);
    ASSERT_NE(show, nullptr);
    // The module and its panel load and open over several frames.
    Step(30);
    auto& ui = m_c->Resolve<core::UIManager>();
    auto* panel = ui.TryGetPanel<meta::ShopPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->State(), core::UIPanel::PanelState::Show);
    std::vector<std::string> listed;
    for (auto* entry : panel->Items()) listed.push_back(entry->Config()->Id());
    // Frames and columns are left out, and the slot's default comes first.
    EXPECT_EQ(listed, (std::vector<std::string>{"decor_default", "decor_vase"}));
    // Its data model came with the module's installer.
    EXPECT_TRUE(m_c->Resolve<meta::Shop::DataModel>().IsUnlocked("decor_vase_1"));

    // The last entry is decor_vase. One tap tries it on, which the gallery's side hears as a
    // changed item.
    panel->Items().back()->Button()->Click();
    EXPECT_EQ(shown, (std::vector<std::string>{"decor_vase"}));
    platform::ui::Button* close = nullptr;
    // The panel has a button for each skin as well, so the close button is picked out by its name.
    for (auto* button : panel->GetGameObject().GetComponentsInChildren<platform::ui::Button>())
        if (button->GetGameObject().Name() == meta::ShopPanel::CloseButtonName) close = button;
    ASSERT_NE(close, nullptr);
    close->Click();
    // The vase was tried on and not bought, so the close puts the default back before the shop
    // goes.
    EXPECT_EQ(shown, (std::vector<std::string>{"decor_vase", "decor_default"}));
    EXPECT_EQ(closed, 1);
    // Hiding and unloading take frames too. After a second both the panel and the module must be
    // gone.
    Step(60);
    EXPECT_EQ(ui.TryGetPanel<meta::ShopPanel>(), nullptr);
    EXPECT_EQ(m_c->Resolve<core::ModulesContainer>().TryGetModule(meta::ShopModule::Name), nullptr);  // unloaded on hide
}

}  // namespace
}  // namespace shoptest
