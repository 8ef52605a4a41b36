#include "app/game_app.h"

#include <exception>

#include "app/main_module.h"
#include "core/audio/audio_installer.h"
#include "core/core_layer.h"
#include "core/loading/core_loader.h"
#include "core/modules/user/user.h"
#include "core/ui/injected_template.h"
#include "game/game_layer.h"
#include "game/level/game_templates.h"
#include "game/level/level_builder.h"
#include "game/states/zurarar_edar_arir_erodiz.h"
#include "game/ui/level_panel_templates.h"
#include "gamecore/gamecore_layer.h"
#include "gamecore/config/game_core_config.h"
#include "meta/meta_layer.h"
#include "platform/debug/debug_options.h"
#include "platform/engine/clock.h"
#include "platform/log/log.h"
#include "platform/resources/content_directory.h"
#include "platform/ui/ui_event_system.h"
#include "services/services_layer.h"

namespace app {

namespace {
constexpr const char* kMainSceneName = "Main";
}  // namespace

GameApp::GameApp(GameOptions options) : m_options(std::move(options)) {
    platform::EngineOptions engineOptions;
    if (m_options.RealTimeClock) engineOptions.RealClock = std::make_shared<platform::SteadyRealClock>();
    m_engine = std::make_unique<platform::Engine>(engineOptions);
    if (!m_options.DataDirectory.empty()) m_engine->GetApplication().SetDataPath(m_options.DataDirectory);
    if (!m_options.ContentDirectory.empty()) platform::resources::SetContentDirectory(m_options.ContentDirectory);
    if (m_options.Seed) m_engine->GetRandom().InitState(*m_options.Seed);

    m_preferences = std::make_unique<platform::prefs::FilePreferences>(m_engine->GetApplication().DataPath());
    m_autoSave = std::make_unique<platform::prefs::PreferencesAutoSave>(*m_engine, *m_preferences);
    m_resources = std::make_unique<platform::resources::Resources>();
    m_assets = std::make_unique<platform::assets::AssetStore>();
    m_localization = std::make_unique<platform::l10n::Localization>();
    m_http = std::make_unique<platform::net::CurlHttpClient>();
    m_httpPump = m_engine->OnFrameEnd.Connect([this] { m_http->Update(); });
    m_project = std::make_unique<core::ProjectContext>(*m_engine);
    // No backend until a window sets one: a headless frame walks no scene for drawing.
    m_render = std::make_unique<platform::RenderSystem>(*m_engine);
}

GameApp::~GameApp() {
    // Saved before anything it reads from goes away.
    m_autoSave.reset();
    // The scene's objects and their routines use the project's services (a loading step
    // may still be running when the window closes during start-up): they end first.
    m_engine->DestroyAllObjects();
    m_debugTools.reset();
    m_project.reset();
}

bool GameApp::Start() {
    if (m_started) return true;
    m_started = true;
    m_assets->LoadCatalogue();

    auto& container = m_project->Container();
    container.Bind<platform::Engine>().FromUnownedInstance(*m_engine);
    container.Bind<platform::prefs::IPreferences>().FromUnownedInstance(*m_preferences);
    container.Bind<platform::resources::Resources>().FromUnownedInstance(*m_resources);
    container.Bind<platform::assets::AssetStore>().FromUnownedInstance(*m_assets);
    container.Bind<platform::l10n::Localization>().FromUnownedInstance(*m_localization);
    container.Bind<platform::net::IHttpClient>().FromUnownedInstance(*m_http);
    m_project->ReadResource = [this](const std::string& name) -> std::optional<std::string> {
        if (!m_resources->Exists(name)) return std::nullopt;
        return m_resources->Load(name);
    };
    if (m_options.AudioBackend) {
        if (auto backend = m_options.AudioBackend(*m_engine))
            container.Bind<platform::audio::IAudioBackend>().FromInstance(std::move(backend));
    }
    m_sounds = ReadSounds();

    // Each layer registers its own types, panel rows, templates and installers, lowest first.
    const core::LayerRegistry layer{*m_engine, *m_project};
    core::RegisterCoreLayer(layer, core::CoreLayerSettings{Title, m_sounds});
    gamecore::RegisterGameCoreLayer(layer, GameCoreTemplateKey);
    game::RegisterGameLayer(layer);
    meta::RegisterMetaLayer(layer);
    services::RegisterServicesLayer(
        layer, services::ServicesLayerSettings{m_options.RemoteValuesSource, Title, game::LevelPanelTemplates::Settings});
    // The game's module and states take the framework's place under the same entry.
    game::states::RegisterGameModuleTemplate(m_engine->GetTemplates(), GameCoreTemplateKey);
    MainModule::RegisterTemplate(m_engine->GetTemplates());
    // Last: a level document may not take the name of a template built in code.
    m_levelIds = game::RegisterLevelTemplates(m_engine->GetTemplates(), *m_assets);

    try {
        m_project->RunHooks();
        m_project->Install();
    } catch (const std::exception& error) {
        platform::Log::Error(platform::Str("The project container cannot be built: ", error.what()));
        return false;
    }
    if (m_options.DebugOptions) {
        // The game core registers its options when the loading state is left with its
        // switch on; the crash test joins once the first scene has loaded.
        if (auto* config = container.TryResolve<gamecore::GameCoreConfig>()) config->m_srdebuggerEnabled = true;
        m_debugTools =
            std::make_unique<core::DebugTools::Hook>(*m_engine, container.Resolve<platform::debug::DebugOptions>());
    }

    // Scene 0 ("Startup") is core's; scene 1 is the game's.
    auto& scenes = m_engine->GetScenes();
    scenes.RegisterScene(kMainSceneName, 1, [this](platform::Scene&) {
        // The game's scene: the vibration manager and the UI's pointer input (each level
        // brings its own camera rig).
        core::InstantiateInjected(m_project->Container(), *m_engine, game::GameTemplateKeys::Vibrations, nullptr);
        m_engine->CreateGameObject("EventSystem").AddComponent<platform::ui::UIEventSystem>();
    });
    return scenes.LoadScene(0, platform::LoadSceneMode::Single) != nullptr;
}

void GameApp::Step(float dt) { m_engine->Step(dt); }

bool GameApp::IsStartupFinished() const {
    core::CoreLoader* loader = core::CoreLoader::Instance();
    return loader && loader->IsLoadingHidden();
}

}  // namespace app

namespace app {

int GameApp::LevelIndex() {
    auto* user = m_started ? m_project->Container().TryResolve<core::User>() : nullptr;
    return user ? user->Data().CurrentLevelIndex().Value() : -1;
}

}  // namespace app
