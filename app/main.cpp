// The game's entry point.
//   pencil-squad --headless [--data-dir DIR] [--max-frames N] [--seed S] [--levels L]
// Headless, the game runs start-up at a fixed 1/60 s step and exits 0 after N frames,
// or when start-up has finished; with --levels, once the level flow has then won L
// more levels.
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/game_app.h"
#include "platform/log/log.h"

namespace {

struct Arguments {
    bool Headless = false;
    app::GameOptions Options;
    std::optional<long> MaxFrames;
    std::optional<long> Levels;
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
        } else if (arg == "--data-dir" && hasValue) {
            args.Options.DataDirectory = argv[++i];
        } else if (arg == "--max-frames" && hasValue) {
            args.MaxFrames = ParseNumber(argv[++i]);
            if (!args.MaxFrames) args.Ok = false;
        } else if (arg == "--levels" && hasValue) {
            args.Levels = ParseNumber(argv[++i]);
            if (!args.Levels) args.Ok = false;
        } else if (arg == "--seed" && hasValue) {
            auto seed = ParseNumber(argv[++i]);
            if (!seed) args.Ok = false;
            else args.Options.Seed = static_cast<uint32_t>(*seed);
        } else {
            platform::Log::Error(platform::Str("Unknown or incomplete argument '", arg, "'"));
            args.Ok = false;
        }
    }
    return args;
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args = Parse(argc, argv);
    if (!args.Ok) {
        platform::Log::Error("usage: pencil-squad --headless [--data-dir DIR] [--max-frames N] [--seed S] [--levels L]");
        return 2;
    }
    if (!args.Headless) platform::Log::Info("No window backend yet: running headless");

    app::GameApp game(args.Options);
    if (!game.Start()) return EXIT_FAILURE;

    // Without a frame limit, start-up must end; the cap only guards against a hang.
    constexpr long kStartupFrameCap = 60 * 60 * 5;
    const long limit = args.MaxFrames.value_or(kStartupFrameCap);
    long frame = 0;
    for (; frame < limit && !game.Engine().IsQuitRequested(); ++frame) {
        if (!args.MaxFrames && game.IsStartupFinished()) break;
        game.Step();
    }
    if (!args.MaxFrames && !game.IsStartupFinished()) {
        platform::Log::Error(platform::Str("Start-up did not finish within ", limit, " frames"));
        return EXIT_FAILURE;
    }
    if (args.Levels && !args.MaxFrames && game.IsStartupFinished()) {
        // The level flow runs on after start-up; each level takes a handful of frames.
        constexpr long kFramesPerLevelCap = 60 * 60;
        const int start = game.LevelIndex();
        const long levelLimit = frame + *args.Levels * kFramesPerLevelCap;
        for (; frame < levelLimit && game.LevelIndex() < start + *args.Levels; ++frame) game.Step();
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
