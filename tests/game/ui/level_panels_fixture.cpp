// The level panels fixture's set-up and helpers, compiled once for the whole test program.

#include "tests/game/ui/level_panels_fixture.h"

#include "core/addressables/assets_provider.h"
#include "core/installers/ui_installer.h"
#include "core/storage/data_commands.h"
#include "core/storage/storage.h"
#include "game/ui/level_panel_templates.h"
#include "platform/di/signal_bus_installer.h"
#include "platform/ui/button.h"

namespace game::panels_test {

// Searches depth first in child order, so when a name occurs twice, a deep match under an early
// child wins over a shallow one under a later child.
platform::GameObject* FindInTree(platform::GameObject& root, std::string_view name) {
    if (root.Name() == name) return &root;
    for (platform::Transform* child : root.GetTransform().Children())
        if (platform::GameObject* found = FindInTree(child->GetGameObject(), name)) return found;
    return nullptr;
}

// The value of a row is simply its index: prices {150, 250} give the rows (150, 0) and (250, 1).
UpgradeParamsConfig::ParamsList Rows(UpgradeParamType type, std::vector<int> prices) {
    UpgradeParamsConfig::ParamsList list;
    list.Type = type;
    for (size_t i = 0; i < prices.size(); ++i) list.List.push_back({prices[i], static_cast<float>(i)});
    return list;
}

// The order matters: all bindings come before Build, and Build comes before the first Resolve. The
// container only refers to the instances bound as unowned. They are members declared ahead of
// m_container, so it is destroyed before they are.
LevelPanelsFixture::LevelPanelsFixture() {
    auto& templates = m_engine.GetTemplates();
    RegisterLevelPanelTemplates(templates);
    core::UIInstaller::RegisterDefaultTemplates(templates);
    // ASSERT_TRUE cannot be used in a constructor because it returns from the function, so a
    // failure is recorded here and the set-up goes on.
    EXPECT_TRUE(m_store.LoadCatalogue());

    m_upgrades.m_parameters = {Rows(UpgradeParamType::StartCount, {100, 200, 300}),
                               Rows(UpgradeParamType::GrindingTime, {150, 250}),
                               Rows(UpgradeParamType::ColoringChance, {50, 60, 70, 80})};

    auto& c = m_container;
    c.Bind<platform::Engine>().FromUnownedInstance(m_engine);
    c.Bind<platform::assets::AssetStore>().FromUnownedInstance(m_store);
    platform::di::InstallSignalBus(c);
    c.Bind<core::AssetsProvider>().AsSingle();
    core::UIInstaller().InstallBindings(c);
    c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(m_prefs);
    c.Bind<core::IStorage>().To<core::Storage>().AsSingle();
    c.BindFactory<core::LoadDataCommand::Factory>();
    c.BindFactory<core::SaveDataCommand::Factory>();
    core::DataModelBinding::BindData<core::User>(c);
    core::DataModelBinding::BindData<GameDataModel>(c);
    c.Bind<UpgradeParamsConfig>().FromUnownedInstance(m_upgrades);
    c.Bind<CommonGameConfig>().FromUnownedInstance(m_common);
    c.Bind<core::IAds>().FromUnownedInstance(m_ads);
    c.Bind<core::IAnalytics>().FromUnownedInstance(m_analytics);
    c.Bind<core::IAudioManager>().FromUnownedInstance(m_audio);
    c.Bind<platform::l10n::Localization>().FromUnownedInstance(m_l10n);
    c.Build();
    // The data models are loaded before any panel can read them. GoogleTest builds a new fixture,
    // and with it new preferences, for each test, so no progress carries over.
    User().Load();
    GameData().Load();
    m_manager = &c.Resolve<core::UIManager>();

    auto& levelObject = m_engine.CreateGameObject("level");
    m_level = &levelObject.AddComponent<QuelmoLevelInfo>();
    // The squad hangs under the level root. The engine owns both objects, and the fixture keeps
    // plain pointers to their components.
    m_player = &m_engine.CreateGameObject("player", &levelObject.GetTransform()).AddComponent<player::PlayerController>();
    m_level->SetPlayer(m_player);
}

core::User& LevelPanelsFixture::User() { return m_container.Resolve<core::User>(); }
GameDataModel& LevelPanelsFixture::GameData() { return m_container.Resolve<GameDataModel>(); }

// Frame(3) is three steps of 0.1 s and not one of 0.3 s, so work that needs one frame for each
// stage gets its turns.
void LevelPanelsFixture::Frame(int count) {
    for (int i = 0; i < count; ++i) m_engine.Step(kFrame);
}

platform::GameObject* LevelPanelsFixture::Part(core::UIPanel& panel, std::string_view name) {
    return FindInTree(panel.GetGameObject(), name);
}

// Parents count too: a part that is active itself but sits under a hidden parent gives false, as
// does a name that is not found.
bool LevelPanelsFixture::IsActive(core::UIPanel& panel, std::string_view name) {
    platform::GameObject* object = Part(panel, name);
    return object && object->ActiveInHierarchy();
}

// Inactive buttons are found as well; whether a press is accepted is left to the button, whose
// answer is passed on.
bool LevelPanelsFixture::Click(platform::GameObject& root, std::string_view name) {
    platform::GameObject* object = FindInTree(root, name);
    auto* button = object ? object->GetComponent<platform::ui::Button>() : nullptr;
    return button && button->Click();
}

bool LevelPanelsFixture::Click(core::UIPanel& panel, std::string_view name) {
    return Click(panel.GetGameObject(), name);
}

}  // namespace game::panels_test
