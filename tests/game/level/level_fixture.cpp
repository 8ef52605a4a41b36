// The level fixture's set-up, compiled once for the whole test program.

#include "tests/game/level/level_fixture.h"

#include "core/storage/data_commands.h"
#include "core/storage/storage.h"
#include "core/ui/injected_template.h"
#include "game/level/game_templates.h"
#include "game/level/level_builder.h"
#include "game/level/squad_services.h"
#include "game/pencil/pencil_layers.h"
#include "game/progress/temporary_reward.h"
#include "gamecore/states/game_core_data_model.h"

namespace game::test {

// Fills the config tables, binds them with the storage, progress and squad services into one
// container, and registers the templates, so that a test can load a level with nothing but a
// document. Load parses the document, registers it as a template, instantiates that through the
// container and starts the level. Configs and fakes are bound as unowned instances, so a test may
// change a member before Load and the level sees the change. The templates are registered before
// the vibrations object, which is created from one of them by key.
LevelFixture::LevelFixture() {
    pencil::PencilLayers::Ensure(engine.GetLayers());
    for (ColorType type : {ColorType::Red, ColorType::Green, ColorType::Blue}) {
        ColorsConfig::ColorSettings settings;
        settings.type = type;
        settings.trailColor = glm::vec4(static_cast<float>(type), 0.0f, 0.0f, 1.0f);
        colors.m_settings.push_back(settings);
    }
    // Start pencils: level 0 gives 0, level 1 gives 1, level 2 gives 3.
    UpgradeParamsConfig::ParamsList start;
    start.Type = UpgradeParamType::StartCount;
    start.List = {{100, 0.0f}, {200, 1.5f}, {300, 3.0f}};
    upgrades.m_parameters.push_back(start);
    // Drawing time: no extra seconds at level 0 (a missing table would take one away).
    upgrades.m_parameters.push_back({UpgradeParamType::GrindingTime, {{100, 0.0f}, {200, 1.0f}}});

    c.Bind<platform::prefs::IPreferences>().FromUnownedInstance(prefs);
    c.Bind<core::IStorage>().To<core::Storage>().AsSingle();
    c.BindFactory<core::LoadDataCommand::Factory>();
    c.BindFactory<core::SaveDataCommand::Factory>();
    core::AutoBindDataModels::BindAll(c);
    TemporaryReward::Installer().InstallBindings(c);
    c.Bind<platform::haptics::IHaptics>().FromUnownedInstance(haptics);
    c.Bind<gamecore::Main::DataModel>().AsSingle();
    c.Bind<ColorsConfig>().FromUnownedInstance(colors);
    c.Bind<CommonGameConfig>().FromUnownedInstance(common);
    c.Bind<UpgradeParamsConfig>().FromUnownedInstance(upgrades);
    c.Bind<EpicPencilsConfig>().FromUnownedInstance(epics);
    c.Bind<gamecore::ILevelResult>().FromUnownedInstance(result);
    c.Bind<core::IAnalytics>().FromUnownedInstance(analytics);
    BindSquadServices(c);
    RegisterGameTemplates(engine.GetTemplates());
    vibrations = core::InstantiateInjected(c, engine, GameTemplateKeys::Vibrations, nullptr);
}

QuelmoLevelInfo& LevelFixture::Load(const std::string& document, int steps,
                                    const std::function<void(QuelmoLevelInfo&)>& beforeInitialize) {
    LevelDescResult parsed = ParseLevelDescText(document);
    EXPECT_TRUE(parsed.Level.has_value());
    auto desc = std::make_shared<LevelDesc>(*parsed.Level);
    // The lambda shares ownership of the description because the registered template stays in the
    // engine after this call returns.
    engine.GetTemplates().Register("test_level", [desc](platform::GameObject& root) { BuildLevel(root, *desc); });
    auto object = core::InstantiateInjected(c, engine, "test_level", nullptr);
    QuelmoLevelInfo* root = object.Get()->GetComponent<QuelmoLevelInfo>();
    level = root;
    // The hook runs when the objects exist but the level has not started, so a test can still
    // remove a built child such as the camera rig.
    if (beforeInitialize) beforeInitialize(*root);
    root->Initialize(nullptr);
    // With steps = 0 the caller gets the level before its first frame, with no player spawned yet.
    Steps(steps);
    return *root;
}

GameData& LevelFixture::Progress() { return c.Resolve<GameDataModel>().Data(); }

void LevelFixture::Steps(int n, float dt) {
    for (int i = 0; i < n; ++i) engine.Step(dt);
}

}  // namespace game::test
