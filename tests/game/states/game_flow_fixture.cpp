// The game flow fixture's set-up and helpers, compiled once for the whole test program.

#include "tests/game/states/game_flow_fixture.h"

#include "core/modules/module_context.h"
#include "core/storage/data_commands.h"
#include "core/storage/data_model.h"
#include "core/storage/storage.h"
#include "gamecore/levels/levels_config.h"
#include "gamecore/module/game_core_installer.h"
#include "gamecore/module/game_core_template.h"
#include "platform/anim/animator.h"
#include "platform/di/signal_bus_installer.h"
#include "tests/support/gamecore/flow_support.h"

namespace game::states::test {

// Builds the game's module on a hand-stepped engine and drives its level flow for the tests. The
// constructor only fills the config, so a test can still change it, the interstitial settings or
// the result screens before Start, which binds everything and builds the module's object. From
// then on time passes only through Step, and the win and lose helpers wait for a state and then
// report to the hub. Hub, User and the data accessors read the project container, Module the built
// object.
GameFlowFixture::GameFlowFixture() {
    m_config = std::make_shared<gamecore::GameCoreConfig>();
    m_config->ShowMenu = false;
    m_config->ShowMenuAfterLevel = false;
    m_config->ShowResultScreen = false;
    m_config->Restarts = 0;
    m_config->m_levelsConfig = std::make_shared<gamecore::LevelsConfig>();
    m_config->m_levelsConfig->Bundles = {gamecore::LevelsBundle{"default_levels", {{"L1", true, {"s1", "s2"}}, {"L2", true, {"s3"}}}}};
    m_config->m_levelsConfigAddressable = flowtest::AddLevels(
        m_engine, m_store, 3, [](platform::GameObject& root) { root.AddComponent<gamecore::LevelInfo>(); });
}

GameFlowFixture::~GameFlowFixture() {
    // Goes in the reverse order of Start: the object first, then the module container it was
    // installed from, then the project container above that. Both checks are for a test that ends
    // without calling Start.
    if (m_root) m_engine.DestroyImmediate(*m_root);
    if (m_module) m_module->Dispose();
    m_project.Dispose();
}

void GameFlowFixture::Start() {
    auto& c = m_project;
    flowtest::BindStorageAndUser(c, m_engine, m_prefs, m_store);
    core::DataModelBinding::BindData<GameDataModel>(c);
    // The recorders are fixture members, so the container must not own them; the configs below are
    // shared pointers it can hold along with the fixture.
    c.Bind<core::IAnalytics>().FromUnownedInstance(m_analytics);
    c.Bind<core::IAds>().FromUnownedInstance(m_ads);
    c.Bind<core::IAudioManager>().FromUnownedInstance(m_audio);
    c.Bind<coloring::ColoringConfig>().FromInstance(m_coloring);
    c.Bind<gamecore::GameCoreConfig>().FromInstance(m_config);
    c.Bind<gamecore::GameCoreAnalyticsConfig>().FromInstance(m_analyticsConfig);
    gamecore::Main::Installer().InstallBindings(c);
    // The installer's result screens need the UI; these tests run without them, or with
    // the recording ones.
    c.Unbind<gamecore::IResultScreenController>();

    m_module = c.CreateSubContainer();
    // Bound in the module container only when a test has set the pointer before Start; setting it
    // later has no effect.
    if (m_resultScreens) m_module->Bind<gamecore::IResultScreenController>().FromUnownedInstance(*m_resultScreens);
    m_root = &m_engine.CreateGameObject("GameCore");
    gamecore::BuildGameCoreTemplate<ZurararEdarArirErodiz>(*m_root, GameStates(m_interstitial));
    core::ModuleContentsInstaller::Install(*m_module, {m_root});
}

void GameFlowFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_engine.Step(1.0f / 60.0f);
}

// The state is checked before each frame, so a flow already there uses no frames, and once more
// after the last one: a limit of 30 means up to 30 steps and 31 checks.
bool GameFlowFixture::StepUntilState(const std::string& state, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (StateName() == state) return true;
        Step();
    }
    return StateName() == state;
}

// Empty before Start or without an animator, so waiting for a named state then fails instead of
// crashing.
std::string GameFlowFixture::StateName() const {
    auto* animator = m_root ? m_root->GetComponent<platform::anim::Animator>() : nullptr;
    return animator ? animator->GetCurrentStateName() : "";
}

void GameFlowFixture::WinLevel() {
    const int index = User().Data().CurrentLevelIndex().Value();
    // The level index moves on only after the last sub-level. For L1, the first pass reports s1
    // and the index stays 0; the second reports s2, the index becomes 1 and the loop ends. Ten
    // passes is the cap, so a stuck flow fails the check below instead of looping forever.
    for (int sub = 0; sub < 10 && User().Data().CurrentLevelIndex().Value() == index; ++sub) {
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(StepUntilState("SubLevelStart"));
        Step();
        Hub().OnLevelComplete();
        Step(2);
    }
    ASSERT_EQ(User().Data().CurrentLevelIndex().Value(), index + 1);
}

void GameFlowFixture::LoseLevel() {
    ASSERT_TRUE(StepUntilState("SubLevelStart"));
    Step();
    Hub().OnLevelFail();
    Step();
}

gamecore::StateManagerProxy& GameFlowFixture::Hub() { return m_project.Resolve<gamecore::StateManagerProxy>(); }
core::User& GameFlowFixture::User() { return m_project.Resolve<core::User>(); }
// Needs Start first: it dereferences the module's object, which is null until then.
ZurararEdarArirErodiz& GameFlowFixture::Module() { return *m_root->GetComponent<ZurararEdarArirErodiz>(); }
gamecore::Main::DataModel& GameFlowFixture::Session() { return m_project.Resolve<gamecore::Main::DataModel>(); }
GameDataModel& GameFlowFixture::GameData() { return m_project.Resolve<GameDataModel>(); }

}  // namespace game::states::test
