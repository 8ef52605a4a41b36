#pragma once
// The game's composition root: the platform services, the project container built by
// the framework's installers, and the scenes of the build.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/audio/audio_database.h"
#include "core/debug/debug_tools.h"
#include "core/installers/project_context.h"
#include "platform/audio/i_audio_backend.h"
#include "platform/assets/asset_store.h"
#include "platform/common/subscription.h"
#include "platform/engine/engine.h"
#include "platform/l10n/localization.h"
#include "platform/net/curl_http_client.h"
#include "platform/prefs/file_preferences.h"
#include "platform/prefs/preferences_auto_save.h"
#include "platform/render/render_system.h"
#include "platform/resources/resources.h"

namespace app {

#ifdef NDEBUG
inline constexpr bool kDebugBuild = false;
#else
inline constexpr bool kDebugBuild = true;
#endif

struct GameOptions {
    std::string DataDirectory;            // empty: the platform's default data folder
    std::string ContentDirectory;         // empty: the platform's content search
    std::optional<uint32_t> Seed;         // seeds the engine's random generator
    bool RealTimeClock = false;           // frame clock from the machine instead of the steps
    // Makes the sound backend once the engine exists (the window's device backend);
    // empty: the headless backend.
    std::function<std::shared_ptr<platform::audio::IAudioBackend>(platform::Engine&)> AudioBackend;
    // The debug options panel's entries (the game core's ads, coins and level controls,
    // the crash test): on in debug builds; a release build offers them when asked.
    bool DebugOptions = kDebugBuild;
    // Where the desktop stand-in of remote configuration reads its values (a JSON file of
    // key -> text, or an https address); empty: the setting in content, else none.
    std::string RemoteValuesSource;
};

class GameApp {
public:
    static constexpr float FrameTime = 1.0f / 60.0f;
    // The game's name on the start-up screen.
    static constexpr const char* Title = "Pencil Squad";
    // The engine template of the game-core module's catalogue entry.
    static constexpr const char* GameCoreTemplateKey = "GameCoreModule";

    explicit GameApp(GameOptions options);
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Builds the project container and loads the first scene. False (logged) when the
    // set-up failed.
    bool Start();
    void Step(float dt = FrameTime);

    // The loading screen has been hidden: start-up is over.
    bool IsStartupFinished() const;
    // The player's level index in the current bundle (-1 before the project is built).
    int LevelIndex();

    platform::Engine& Engine() { return *m_engine; }
    core::ProjectContext& Project() { return *m_project; }
    platform::prefs::FilePreferences& Preferences() { return *m_preferences; }
    platform::assets::AssetStore& Assets() { return *m_assets; }
    // Draws each frame through the backend a window sets (none headless).
    platform::RenderSystem& Render() { return *m_render; }
    // The level templates registered from content at Start, in catalogue order.
    const std::vector<std::string>& LevelIds() const { return m_levelIds; }
    // The sound database read at Start (null before, or when the resource is missing).
    const std::shared_ptr<core::AudioDatabase>& Sounds() const { return m_sounds; }

private:
    // The sound database resource, read once (none when missing or unreadable, logged).
    std::shared_ptr<core::AudioDatabase> ReadSounds();

    GameOptions m_options;
    std::unique_ptr<platform::Engine> m_engine;
    std::unique_ptr<platform::prefs::FilePreferences> m_preferences;
    std::unique_ptr<platform::prefs::PreferencesAutoSave> m_autoSave;
    std::unique_ptr<platform::resources::Resources> m_resources;
    std::unique_ptr<platform::assets::AssetStore> m_assets;
    std::unique_ptr<platform::l10n::Localization> m_localization;
    // The game's one HTTP client, pumped at the end of every frame (its callbacks run there).
    std::unique_ptr<platform::net::CurlHttpClient> m_http;
    platform::Subscription m_httpPump;
    std::unique_ptr<core::ProjectContext> m_project;
    std::shared_ptr<core::AudioDatabase> m_sounds;
    std::unique_ptr<platform::RenderSystem> m_render;
    std::unique_ptr<core::DebugTools::Hook> m_debugTools;
    std::vector<std::string> m_levelIds;
    bool m_started = false;
};

}  // namespace app
