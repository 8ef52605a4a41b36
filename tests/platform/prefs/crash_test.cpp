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
#include "support/temp_dir.h"

namespace platform::prefs {
namespace {

// Large and of a length that changes with the generation, so a file cut short or
// mixed from two saves cannot pass for a good one.
std::string Blob(int generation) {
    const size_t size = 96 * 1024 + static_cast<size_t>(generation % 997) * 37;
    std::string s(size, static_cast<char>('a' + generation % 26));
    s += std::to_string(generation);
    return s;
}

// Runs in the forked child: only file I/O, then _exit.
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
    }
    ::_exit(0);
}

TEST(FilePreferencesCrash, KilledWriterLeavesTheOldOrTheNewFile) {
    test::TempDir dir;
    Random rng(20240611);
    int lastGeneration = 0;
    int generationsSeenToChange = 0;
    const auto started = std::chrono::steady_clock::now();

    for (int iteration = 0; iteration < 48; ++iteration) {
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

        // Wait (bounded) for the child to have loaded the store, then let it run for a
        // random moment before the kill.
        pollfd ready{pipeFds[0], POLLIN, 0};
        ASSERT_EQ(::poll(&ready, 1, 5000), 1) << "child did not start";
        char byte = 0;
        ASSERT_EQ(::read(pipeFds[0], &byte, 1), 1);
        ::close(pipeFds[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(rng.Range(0, 6000)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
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
}

}  // namespace
}  // namespace platform::prefs
