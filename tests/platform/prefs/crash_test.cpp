// A writer killed with SIGKILL at random moments while saving must never leave a torn
// prefs.json: the next load sees exactly one complete generation, never older than
// what the last check saw.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/engine/random.h"
#include "platform/log/log.h"
#include "platform/prefs/file_preferences.h"
#include "tests/support/temp_dir.h"

namespace platform::prefs {
namespace {

// Large and of a length that changes with the generation, so a file cut short or
// mixed from two saves cannot pass for a good one.
std::string Blob(int generation) {
    const size_t size = 32 * 1024 + static_cast<size_t>(generation % 997) * 37;
    std::string s(size, static_cast<char>('a' + generation % 26));
    s += std::to_string(generation);
    return s;
}

// Runs in the forked child: only file I/O, then _exit. Writes one byte when loaded and
// one after each save, so the parent can aim its kills at the save loop.
[[noreturn]] void RewriteUntilKilled(const std::string& dir, int readyFd) {
    FilePreferences prefs(dir);
    int generation = prefs.GetInt("gen", 0);
    const char ready = 'r';
    (void)!::write(readyFd, &ready, 1);
    for (int i = 0; i < 400; ++i) {  // bound in case the kill never comes
        ++generation;
        prefs.DeleteAll();
        prefs.SetInt("gen", generation);
        prefs.SetString("blob", Blob(generation));
        prefs.SetString("blob2", Blob(generation + 1));
        prefs.SetFloat("half", static_cast<float>(generation) * 0.5f);
        if (!prefs.Save()) ::_exit(2);
        const char saved = 's';
        (void)!::write(readyFd, &saved, 1);
    }
    ::_exit(0);
}

TEST(FilePreferencesCrash, KilledWriterLeavesTheOldOrTheNewFile) {
    test::TempDir dir;
    Random rng(20240611);
    int lastGeneration = 0;
    int generationsSeenToChange = 0;
    int64_t saveMicros = 1000;  // measured on the first iteration
    std::chrono::steady_clock::time_point saveStart;
    const auto started = std::chrono::steady_clock::now();

    for (int iteration = 0; iteration < 40; ++iteration) {
        SCOPED_TRACE(Str("iteration ", iteration));
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            RewriteUntilKilled(dir.Path(), pipeFds[1]);
        }
        ::close(pipeFds[1]);
        // Whatever fails below, the child goes and the pipe is closed.
        struct Reaper {
            pid_t Pid;
            int Fd;
            ~Reaper() {
                if (Pid > 0) {
                    ::kill(Pid, SIGKILL);
                    ::waitpid(Pid, nullptr, 0);
                }
                ::close(Fd);
            }
        } reaper{child, pipeFds[0]};

        // Wait (bounded) for the child to have loaded the store and finished 0-2 saves,
        // then kill it at a random moment within about one save's time: mostly in the
        // middle of writing, sometimes between saves.
        const int savesToWait = iteration == 0 ? 2 : rng.Range(0, 3);
        for (int b = 0; b <= savesToWait; ++b) {
            pollfd ready{pipeFds[0], POLLIN, 0};
            ASSERT_EQ(::poll(&ready, 1, 5000), 1) << "child did not start or save";
            char byte = 0;
            ASSERT_EQ(::read(pipeFds[0], &byte, 1), 1);
            if (iteration == 0 && b == 1) saveStart = std::chrono::steady_clock::now();
        }
        if (iteration == 0) {
            const auto oneSave = std::chrono::steady_clock::now() - saveStart;
            saveMicros = std::max<int64_t>(100, std::chrono::duration_cast<std::chrono::microseconds>(oneSave).count());
        }
        std::this_thread::sleep_for(std::chrono::microseconds(rng.Range(0, static_cast<int>(saveMicros) + 1)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        reaper.Pid = 0;
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "child failed to save, status " << status;

        ScopedLogCapture cap;
        FilePreferences prefs(dir.Path());
        ASSERT_EQ(cap.Sink().Count(LogLevel::Warning), 0u) << cap.Lines().front().Text;
        ASSERT_TRUE(prefs.KeptAsidePath().empty());
        const int generation = prefs.GetInt("gen", 0);
        ASSERT_GE(generation, lastGeneration);
        if (generation > 0) {
            ASSERT_EQ(prefs.GetString("blob"), Blob(generation));
            ASSERT_EQ(prefs.GetString("blob2"), Blob(generation + 1));
            ASSERT_EQ(prefs.GetFloat("half"), static_cast<float>(generation) * 0.5f);
            ASSERT_EQ(prefs.Values().Count(), 4u);
        }
        if (generation != lastGeneration) ++generationsSeenToChange;
        lastGeneration = generation;
    }
    EXPECT_GT(generationsSeenToChange, 0) << "no child ever finished a save";
    const auto elapsed = std::chrono::steady_clock::now() - started;
    RecordProperty("milliseconds", static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
    RecordProperty("save_microseconds", static_cast<int>(saveMicros));
}

}  // namespace
}  // namespace platform::prefs
