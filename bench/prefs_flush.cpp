// What a save costs the frame, on the game's real store after one played level: a
// model's save (its document into the store's memory) followed either by a write of
// prefs.json on the frame itself (what the frame would wait for: write, fsync, rename,
// fsync of the folder) or by the frame end's hand-over to the background writer (the
// store's text, then the writer does the file work). Wall-clock time: an fsync waits
// without using the processor.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/bot.h"
#include "app/game_app.h"
#include "core/modules/user/user.h"
#include "platform/log/log.h"

namespace {

class PlayedStore {
public:
    explicit PlayedStore(const char* name) : m_data(std::filesystem::temp_directory_path() / name) {
        std::filesystem::remove_all(m_data);
        app::GameOptions options;
        options.DataDirectory = m_data.string();
        m_game = std::make_unique<app::GameApp>(options);
        app::BotOptions botOptions;
        botOptions.Levels = 1;
        app::Bot bot(*m_game, botOptions);
        m_ready = bot.Run({});
    }
    ~PlayedStore() {
        m_game.reset();
        std::filesystem::remove_all(m_data);
    }
    bool Ready() const { return m_ready; }
    core::User& User() { return m_game->Project().Container().Resolve<core::User>(); }
    platform::prefs::FilePreferences& Preferences() { return m_game->Preferences(); }

private:
    std::filesystem::path m_data;
    std::unique_ptr<app::GameApp> m_game;
    bool m_ready = false;
};

void BM_SaveWrittenOnTheFrame(benchmark::State& state) {
    platform::ScopedLogCapture quiet;
    PlayedStore store("pencil-squad-bench-prefs-frame");
    if (!store.Ready()) return state.SkipWithError("the first level did not end");
    for (auto _ : state) {
        store.User().Save();
        store.Preferences().Save();
    }
    state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(store.Preferences().FilePath()));
}
BENCHMARK(BM_SaveWrittenOnTheFrame)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_SaveHandedToTheWriter(benchmark::State& state) {
    platform::ScopedLogCapture quiet;
    PlayedStore store("pencil-squad-bench-prefs-writer");
    if (!store.Ready()) return state.SkipWithError("the first level did not end");
    for (auto _ : state) {
        store.User().Save();
        store.Preferences().FlushRequestedSave();
    }
    store.Preferences().WaitForBackgroundWrites();
}
BENCHMARK(BM_SaveHandedToTheWriter)->UseRealTime()->Unit(benchmark::kMicrosecond);

// Every frame pays this: the frame end finds no request.
void BM_FrameEndWithoutASave(benchmark::State& state) {
    platform::ScopedLogCapture quiet;
    PlayedStore store("pencil-squad-bench-prefs-idle");
    if (!store.Ready()) return state.SkipWithError("the first level did not end");
    for (auto _ : state) store.Preferences().FlushRequestedSave();
}
BENCHMARK(BM_FrameEndWithoutASave)->Unit(benchmark::kNanosecond);

}  // namespace
