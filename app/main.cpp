// The game's entry point.
//   pencil-squad --headless [--data-dir DIR] [--max-frames N] [--seed S] [--levels L]
//   pencil-squad --headless --bot | --bot-idle [--levels L] [--data-dir DIR] [--seed S]
//   pencil-squad [--window] [--data-dir DIR] [--max-frames N] [--seed S] [--debug-options]
//                [--remote-values FILE|URL] [--ads adapter|simulator]
//                [--bot | --bot-idle] [--levels L] [--screenshot-at F --screenshot out.png]...
// Headless, the game runs start-up at a fixed 1/60 s step and exits 0 after N frames,
// or when start-up has finished; with --levels, once the level flow has then won L
// more levels (a bot plays them through the game's input). --bot plays L levels (all the
// authored ones by default) and prints one line per level; --bot-idle never steers.
// In a window (the default) it runs until the window is closed, or for N frames, drawing
// the cameras' scenes through OpenGL under the UI, on the machine's clock. The picture
// of frame F (scene and UI) is saved as a PNG and the run goes on; the pair may be given
// more than once. A run that takes screenshots keeps the game on the injected clock and
// steps it a fixed 1/60 s per drawn frame, as fast as the machine draws, so frame F shows
// the same moment on a fast machine and under software rendering.
// --debug-options fills the debug options panel (F1 in the window) with the game core's
// and the crash-test entries; a debug build does so without it.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/bot.h"
#include "app/game_app.h"
#include "platform/assets/asset_store.h"
#include "platform/log/log.h"
#include "platform/render/render_system.h"
#include "platform/sdl/asset_sprites.h"
#include "platform/sdl/gl_render_backend.h"
#include "platform/sdl/sdl_audio_backend.h"
#include "platform/sdl/ui_camera_pass.h"
#include "platform/sdl/window_runner.h"

namespace {

struct Arguments {
    bool Headless = false;
    app::GameOptions Options;
    std::optional<long> MaxFrames;
    std::optional<long> Levels;
    bool Bot = false;
    bool BotIdle = false;
    std::vector<long> ScreenshotFrames;
    std::vector<std::string> ScreenshotPaths;
    bool Ok = true;
};

std::optional<long> ParseNumber(const char* text) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!text[0] || *end || value < 0) return std::nullopt;
    return value;
}

Arguments Parse(int argc, char** argv) {
    Arguments args;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--headless") {
            args.Headless = true;
        } else if (arg == "--window") {
            args.Headless = false;
        } else if (arg == "--data-dir" && hasValue) {
            args.Options.DataDirectory = argv[++i];
        } else if (arg == "--max-frames" && hasValue) {
            args.MaxFrames = ParseNumber(argv[++i]);
            if (!args.MaxFrames) args.Ok = false;
        } else if (arg == "--seed" && hasValue) {
            auto seed = ParseNumber(argv[++i]);
            if (!seed) args.Ok = false;
            else args.Options.Seed = static_cast<uint32_t>(*seed);
        } else if (arg == "--levels" && hasValue) {
            args.Levels = ParseNumber(argv[++i]);
            if (!args.Levels) args.Ok = false;
        } else if (arg == "--remote-values" && hasValue) {
            args.Options.RemoteValuesSource = argv[++i];
        } else if (arg == "--ads" && hasValue) {
            args.Options.AdsNetwork = argv[++i];
            if (args.Options.AdsNetwork != "adapter" && args.Options.AdsNetwork != "simulator") args.Ok = false;
        } else if (arg == "--debug-options") {
            args.Options.DebugOptions = true;
        } else if (arg == "--bot") {
            args.Bot = true;
        } else if (arg == "--bot-idle") {
            args.Bot = true;
            args.BotIdle = true;
        } else if (arg == "--screenshot-at" && hasValue) {
            const auto frame = ParseNumber(argv[++i]);
            if (!frame) args.Ok = false;
            else args.ScreenshotFrames.push_back(*frame);
        } else if (arg == "--screenshot" && hasValue) {
            args.ScreenshotPaths.emplace_back(argv[++i]);
        } else {
            platform::Log::Error(platform::Str("Unknown or incomplete argument '", arg, "'"));
            args.Ok = false;
        }
    }
    if (args.ScreenshotFrames.size() != args.ScreenshotPaths.size()) {
        platform::Log::Error("--screenshot-at and --screenshot go together, one of each per picture");
        args.Ok = false;
    }
    if (args.Headless && !args.ScreenshotPaths.empty()) {
        platform::Log::Error("Screenshots need the window: drop --headless");
        args.Ok = false;
    }
    return args;
}

// The bot plays N levels (all authored levels by default) and prints one line each.
int RunBot(const Arguments& args) {
    app::GameApp game(args.Options);
    app::BotOptions options;
    options.Steer = !args.BotIdle;
    options.Levels = args.Levels.value_or(-1);
    if (options.Levels < 0) {
        game.Start();
        options.Levels = static_cast<long>(game.LevelIds().size());
    }
    app::Bot bot(game, options);
    // A printed line means the level's progress is on disk: a test may kill the game as
    // soon as it reads one.
    const bool ok = bot.Run([&game](const app::BotLevelResult& result) {
        game.Preferences().WaitForBackgroundWrites();
        std::printf("%s\n", app::Bot::Format(result).c_str());
        std::fflush(stdout);
    });
    if (!ok) return EXIT_FAILURE;
    long won = 0;
    for (const auto& result : bot.Results()) won += result.Won;
    std::printf("bot: %ld of %zu levels won\n", won, bot.Results().size());
    const app::Bot::CoinsSeen& coins = bot.Coins();
    std::printf("bot: coins credited %.2f, spent %.2f, from %.2f to %.2f\n", coins.Credited, coins.Spent, coins.First,
                coins.Now);
    return EXIT_SUCCESS;
}

int RunHeadless(const Arguments& args) {
    if (args.Bot) return RunBot(args);
    app::GameApp game(args.Options);
    if (!game.Start()) return EXIT_FAILURE;

    // Without a frame limit, start-up must end; the cap only guards against a hang.
    constexpr long kStartupFrameCap = 60 * 60 * 5;
    const long limit = args.MaxFrames.value_or(kStartupFrameCap);
    long frame = 0;
    // The privacy popup of a first start is accepted through its buttons, as a player would.
    app::Bot consent(game, {});
    bool accepted = false;
    for (; frame < limit && !game.Engine().IsQuitRequested(); ++frame) {
        if (!args.MaxFrames && game.IsStartupFinished()) break;
        consent.AcceptConsent();
        if (consent.ConsentAccepted() && !accepted) {
            accepted = true;
            platform::Log::Info("pencil-squad: the privacy popup was accepted (headless start)");
        }
        game.Step();
    }
    if (!args.MaxFrames && !game.IsStartupFinished()) {
        platform::Log::Error(platform::Str("Start-up did not finish within ", limit, " frames"));
        return EXIT_FAILURE;
    }
    if (args.Levels && !args.MaxFrames && game.IsStartupFinished()) {
        // The level flow runs on after start-up; a level waits for its player, so the bot plays.
        constexpr long kFramesPerLevelCap = 60 * 180;
        const int start = game.LevelIndex();
        const long levelLimit = frame + *args.Levels * kFramesPerLevelCap;
        app::Bot player(game, {});
        for (; frame < levelLimit && game.LevelIndex() < start + *args.Levels; ++frame) {
            player.Think();
            game.Step();
        }
        if (game.LevelIndex() < start + *args.Levels) {
            platform::Log::Error(platform::Str("The level flow won ", game.LevelIndex() - start, " of ", *args.Levels,
                                               " levels"));
            return EXIT_FAILURE;
        }
        platform::Log::Info(platform::Str("pencil-squad: ", *args.Levels, " levels won, now at level index ",
                                          game.LevelIndex()));
    }
    platform::Log::Info(platform::Str("pencil-squad: ", frame, " frames, start-up ",
                                      game.IsStartupFinished() ? "finished" : "running"));
    return EXIT_SUCCESS;
}

// The decoded sound of each database entry, by the name the game plays it under, read
// from the file its catalogue entry names; a sound that cannot be read stays silent.
class SoundFiles {
public:
    explicit SoundFiles(app::GameApp& game) : m_game(game) {}

    std::shared_ptr<const platform::audio::AudioClip> Find(const std::string& name) {
        if (const auto it = m_clips.find(name); it != m_clips.end()) return it->second;
        std::shared_ptr<const platform::audio::AudioClip> clip;
        if (const auto& sounds = m_game.Sounds()) {
            if (const core::AudioConfig* config = sounds->GetSoundByName(name)) {
                const auto* entry = m_game.Assets().Find(config->AudioClip.Key());
                if (entry && entry->Type == platform::assets::AssetType::AudioClip)
                    clip = platform::sdl::LoadWav(entry->ResolvedPath, name);
            }
        }
        m_clips.emplace(name, clip);
        return clip;
    }

private:
    app::GameApp& m_game;
    std::unordered_map<std::string, std::shared_ptr<const platform::audio::AudioClip>> m_clips;
};

int RunWindow(Arguments args) {
    std::shared_ptr<platform::sdl::SdlAudioBackend> audio;
    // Screenshots want repeatable frames: the game stays on the injected clock and each
    // drawn frame steps it by the fixed frame time. Otherwise the frame clock is real time.
    const bool fixedStep = !args.ScreenshotPaths.empty();
    args.Options.RealTimeClock = !fixedStep;
    args.Options.AudioBackend = [&audio](platform::Engine& engine) {
        audio = std::make_shared<platform::sdl::SdlAudioBackend>(&engine.GetScheduler());
        return audio;
    };
    app::GameApp game(args.Options);
    // The window first: the screen has its size before the first scene is built.
    platform::sdl::WindowRunner window(game.Engine());
    if (!window.IsReady()) {
        platform::Log::Error("The window cannot open; run with --headless where there is no display");
        return EXIT_FAILURE;
    }
    if (!game.Start()) return EXIT_FAILURE;

    SoundFiles sounds(game);
    if (audio) audio->SetClipResolver([&sounds](const platform::audio::AudioClip& clip) { return sounds.Find(clip.Name); });
    platform::sdl::AssetSprites sprites(game.Assets());
    window.SetSprites(&sprites);
    // The cameras' scenes through OpenGL, under the canvases.
    auto scene = std::make_shared<platform::sdl::GlRenderBackend>();
    scene->Attach(window);
    game.Render().SetBackend(scene);
    // The backend's GL objects need the window's context: it is let go before the window.
    struct DetachScene {
        platform::RenderSystem& Render;
        ~DetachScene() { Render.SetBackend(nullptr); }
    } detachScene{game.Render()};
    // The UI camera's models (the panels' 3D previews), each over its canvas.
    platform::sdl::UiCameraPass uiModels(game.Engine(), window);

    platform::sdl::WindowRunOptions run;
    run.MaxFrames = args.MaxFrames;
    for (size_t i = 0; i < args.ScreenshotPaths.size(); ++i)
        run.Screenshots.push_back({args.ScreenshotFrames[i], args.ScreenshotPaths[i]});
    if (fixedStep) run.FixedStep = app::GameApp::FrameTime;
    // In the window the bot plays on the window's frames, as a player's finger would.
    std::unique_ptr<app::Bot> bot;
    size_t reported = 0;
    if (args.Bot) {
        app::BotOptions options;
        options.Steer = !args.BotIdle;
        options.Levels = args.Levels.value_or(static_cast<long>(game.LevelIds().size()));
        bot = std::make_unique<app::Bot>(game, options);
    }
    const long frames = window.Run(run, [&](float dt) {
        if (bot && game.IsStartupFinished()) {
            bot->Think();
            for (; reported < bot->Results().size(); ++reported) {
                std::printf("%s\n", app::Bot::Format(bot->Results()[reported]).c_str());
                std::fflush(stdout);
            }
            if (bot->IsDone()) game.Engine().Quit();
        }
        game.Step(dt);
    });
    if (audio) audio->SetClipResolver({});
    platform::Log::Info(platform::Str("pencil-squad: ", frames, " frames in the window, start-up ",
                                      game.IsStartupFinished() ? "finished" : "running"));
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args = Parse(argc, argv);
    if (!args.Ok) {
        platform::Log::Error(
            "usage: pencil-squad [--headless | --window] [--data-dir DIR] [--max-frames N] [--seed S] [--levels L] "
            "[--debug-options] [--remote-values FILE|URL] [--ads adapter|simulator] [--bot | --bot-idle] "
            "[--screenshot-at F --screenshot out.png]... (screenshots step the game 1/60 s per drawn frame)");
        return 2;
    }
    return args.Headless ? RunHeadless(args) : RunWindow(std::move(args));
}
