// The game-core fixture's set-up and helpers, compiled once for the whole test program.

#include "tests/gamecore/game_core_fixture.h"

#include <utility>

#include "core/modules/module_context.h"
#include "core/storage/data_commands.h"
#include "core/storage/storage.h"
#include "gamecore/module/game_core_installer.h"
#include "platform/di/signal_bus_installer.h"
#include "tests/support/gamecore/flow_support.h"

namespace gamecore::test {

// Assembles a game-core module for flow tests and drives it frame by frame. The constructor
// prepares config and level assets, so a test can still change them before Start binds the
// containers and builds the module's object. The step helpers then advance the engine and watch
// the animator's state. Accessors that go through the root object need Start to have run, and
// teardown goes from object to module container to project. Level events gather in one log shared
// by the whole process.
std::vector<std::string>& LevelLog() {
    static std::vector<std::string> log;
    return log;
}

void TestLevel::Initialize(std::shared_ptr<LevelConfig> config) {
    LevelInfo::Initialize(std::move(config));
    LevelLog().push_back("init:" + GetGameObject().Name());
    // The entry is logged before the hook runs, so a hook that throws still leaves its "init:"
    // line.
    if (OnInitialize) OnInitialize(*this);
}

void TestLevel::DeInitialize() {
    LevelLog().push_back("deinit:" + GetGameObject().Name());
    LevelInfo::DeInitialize();
}

GameCoreFixture::GameCoreFixture() {
    // The log and the hook are static and outlive a fixture; without this reset a test would see
    // the previous one's entries or call a hook with dead captures.
    LevelLog().clear();
    TestLevel::OnInitialize = nullptr;
    m_config = std::make_shared<GameCoreConfig>();
    m_config->ShowMenu = false;
    m_config->ShowMenuAfterLevel = false;
    m_config->ShowResultScreen = false;
    m_config->m_levelsConfig = std::make_shared<LevelsConfig>();
    m_config->m_levelsConfig->Bundles = {LevelsBundle{
        "default_levels", {{"L1", true, {"s1", "s2", "s3"}}, {"L2", true, {"s4"}}}}};
    m_config->m_levelsConfigAddressable =
        flowtest::AddLevels(m_engine, m_store, 4, [](platform::GameObject& root) { root.AddComponent<TestLevel>(); });
}

GameCoreFixture::~GameCoreFixture() {
    if (m_root) m_engine.DestroyImmediate(*m_root);
    if (m_module) m_module->Dispose();
    m_project.Dispose();
}

void GameCoreFixture::Start() {
    auto& c = m_project;
    flowtest::BindStorageAndUser(c, m_engine, m_prefs, m_store);
    c.Bind<core::IAnalytics>().FromUnownedInstance(m_analytics);
    c.Bind<GameCoreConfig>().FromInstance(m_config);
    c.Bind<GameCoreAnalyticsConfig>().FromInstance(m_analyticsConfig);
    Main::Installer().InstallBindings(c);
    // The installer's result screens need the UI; the flow tests run without them
    // (or with the recording queue below) unless they ask for them.
    if (!m_withInstalledResultScreens) c.Unbind<IResultScreenController>();

    m_module = c.CreateSubContainer();
    if (m_withResultScreens) m_module->Bind<IResultScreenController>().FromUnownedInstance(m_resultScreens);
    m_root = &m_engine.CreateGameObject("GameCore");
    BuildGameCoreTemplate<GameCoreModule>(*m_root, m_states);
    core::ModuleContentsInstaller::Install(*m_module, {m_root});
}

void GameCoreFixture::DestroyModule() {
    // m_root becomes null before the object dies, so the destructor does not destroy it twice and
    // StateName gives an empty name from then on.
    if (m_root) m_engine.DestroyImmediate(*std::exchange(m_root, nullptr));
}

void GameCoreFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) m_engine.Step(1.0f / 60.0f);
}

bool GameCoreFixture::StepUntilState(const std::string& state, int limit) {
    for (int i = 0; i < limit; ++i) {
        // The state is checked before each step, so a state already reached costs no frame; the
        // default limit of 30 allows 30 steps and a last check after the loop.
        if (StateName() == state) return true;
        Step();
    }
    return StateName() == state;
}

std::string GameCoreFixture::StateName() const {
    auto* animator = m_root ? m_root->GetComponent<platform::anim::Animator>() : nullptr;
    return animator ? animator->GetCurrentStateName() : "";
}

platform::anim::Animator& GameCoreFixture::Animator() const {
    return *m_root->GetComponent<platform::anim::Animator>();
}
StateManagerProxy& GameCoreFixture::Hub() { return m_project.Resolve<StateManagerProxy>(); }
core::User& GameCoreFixture::User() { return m_project.Resolve<core::User>(); }
core::LevelsBundleProgressData& GameCoreFixture::Progress() { return User().Data().Levels.Current(); }
GameCoreModule& GameCoreFixture::Module() { return *m_root->GetComponent<GameCoreModule>(); }
LevelLoader& GameCoreFixture::Loader() { return *m_root->GetComponentInChildren<LevelLoader>(true); }

}  // namespace gamecore::test
