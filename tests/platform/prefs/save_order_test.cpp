// The file calls of a save, in order: the data must be synced before the rename makes
// it prefs.json, and the folder synced after it, on the direct path (Save) and on the
// background writer's (the frame end).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/prefs/file_preferences.h"
#include "tests/support/recording_file_ops.h"
#include "tests/support/temp_dir.h"

namespace platform::prefs {
namespace {

namespace fs = std::filesystem;

// The calls of one complete save. Renaming before the data is synced could, after a power cut,
// leave prefs.json naming a file whose contents never reached the disk. Syncing the folder
// afterwards makes the rename itself last.
const std::vector<std::string> kAtomicSave = {
    "open prefs.json.tmp",  "write prefs.json.tmp",          "sync prefs.json.tmp",
    "close prefs.json.tmp", "rename prefs.json.tmp prefs.json", "sync-folder data",
};

// Open passes m_ops to the store, which records its file calls. SavedInt loads through a separate
// store without it, so checking the result adds nothing to the recorded list, and -1 stands for a
// missing key. Tests hold the store as a local, so it closes before m_dir goes away.
class SaveOrderTest : public ::testing::Test {
protected:
    std::string Dir() const { return m_dir / "data"; }
    std::unique_ptr<FilePreferences> Open() { return std::make_unique<FilePreferences>(Dir(), m_ops); }
    int SavedInt(const char* key) const { return FilePreferences(Dir()).GetInt(key, -1); }

    test::TempDir m_dir;
    std::shared_ptr<test::RecordingFileOps> m_ops = std::make_shared<test::RecordingFileOps>();
};

TEST_F(SaveOrderTest, SaveWritesSyncsRenamesThenSyncsTheFolder) {
    auto prefs = Open();
    prefs->SetInt("a", 1);
    ASSERT_TRUE(prefs->Save());
    EXPECT_EQ(m_ops->Calls(), kAtomicSave);
    EXPECT_EQ(SavedInt("a"), 1);
}

TEST_F(SaveOrderTest, TheFrameEndsWriteTakesTheSameStepsOnTheWriter) {
    auto prefs = Open();
    prefs->SetInt("a", 1);
    prefs->FlushRequestedSave();  // nothing was requested
    // The writer works in the background, so the calls can only be compared after waiting for it.
    prefs->WaitForBackgroundWrites();
    EXPECT_TRUE(m_ops->Calls().empty());

    prefs->RequestSave();
    prefs->RequestSave();
    prefs->FlushRequestedSave();
    prefs->WaitForBackgroundWrites();
    EXPECT_EQ(m_ops->Calls(), kAtomicSave) << "two requests, one write";
    EXPECT_EQ(SavedInt("a"), 1);
    EXPECT_FALSE(prefs->IsSaveRequested());
}

struct FailedStep {
    const char* Kind;
    std::vector<std::string> Calls;  // up to the failure and the clean-up
};

// The step that fails is itself recorded, then the temporary file is closed if it still is open
// and removed. A failed write skips the sync, and a failed close is not tried again, which is why
// the sync and close cases list the same calls.
TEST_F(SaveOrderTest, AFailedStepStopsBeforeTheRenameAndKeepsTheOldFile) {
    const FailedStep cases[] = {
        {"write", {"open prefs.json.tmp", "write prefs.json.tmp", "close prefs.json.tmp", "remove prefs.json.tmp"}},
        {"sync",
         {"open prefs.json.tmp", "write prefs.json.tmp", "sync prefs.json.tmp", "close prefs.json.tmp",
          "remove prefs.json.tmp"}},
        {"close",
         {"open prefs.json.tmp", "write prefs.json.tmp", "sync prefs.json.tmp", "close prefs.json.tmp",
          "remove prefs.json.tmp"}},
        {"rename",
         {"open prefs.json.tmp", "write prefs.json.tmp", "sync prefs.json.tmp", "close prefs.json.tmp",
          "rename prefs.json.tmp prefs.json", "remove prefs.json.tmp"}},
    };
    for (const bool background : {false, true}) {
        for (const FailedStep& step : cases) {
            SCOPED_TRACE(Str(step.Kind, background ? " on the writer" : " in Save"));
            // A new folder and recorder for each case keep a failure set in one from reaching the
            // next.
            test::TempDir dir;
            auto ops = std::make_shared<test::RecordingFileOps>();
            const std::string data = dir / "data";
            FilePreferences prefs(data, ops);
            prefs.SetInt("a", 1);
            // This save has to succeed, as it makes the old file holding 1. Its calls are then
            // cleared, so only the failing save is compared.
            ASSERT_TRUE(prefs.Save());
            ops->ClearCalls();
            ops->Fail(step.Kind);
            prefs.SetInt("a", 2);

            ScopedLogCapture capture;
            if (background) {
                prefs.RequestSave();
                prefs.FlushRequestedSave();
                prefs.WaitForBackgroundWrites();  // logs the writer's failure here
            } else {
                EXPECT_FALSE(prefs.Save());
            }
            EXPECT_EQ(ops->Calls(), step.Calls);
            EXPECT_EQ(capture.Sink().Count(LogLevel::Error, "saving"), 1u);
            EXPECT_EQ(FilePreferences(data).GetInt("a"), 1);
            EXPECT_FALSE(fs::exists(data + "/prefs.json.tmp"));
        }
    }
}

// The folder is synced after the rename, when the new prefs.json is already in place. Save
// therefore still returns true and logs a warning, not an error.
TEST_F(SaveOrderTest, AFolderThatCannotBeSyncedOnlyWarns) {
    auto prefs = Open();
    m_ops->Fail("sync-folder");
    prefs->SetInt("a", 1);
    ScopedLogCapture capture;
    EXPECT_TRUE(prefs->Save());
    EXPECT_EQ(capture.Sink().Count(LogLevel::Warning, "could not sync folder"), 1u);
    EXPECT_EQ(capture.Sink().Count(LogLevel::Error), 0u);
    EXPECT_EQ(SavedInt("a"), 1);
}

// Frames that end while the writer is busy leave only their newest text waiting.
TEST_F(SaveOrderTest, FramesEndingDuringAWriteCoalesceIntoOneMore) {
    auto prefs = Open();
    m_ops->HoldWrites();
    prefs->SetInt("a", 1);
    prefs->RequestSave();
    prefs->FlushRequestedSave();
    // Without this wait the writer might not have started on 1 yet. The 2 could then replace it
    // while waiting, and only one write would be seen.
    m_ops->WaitUntilHeld(1);  // the writer is in the middle of saving 1
    for (int value = 2; value <= 4; ++value) {
        prefs->SetInt("a", value);
        prefs->RequestSave();
        prefs->FlushRequestedSave();
    }
    m_ops->ReleaseWrites();
    prefs->WaitForBackgroundWrites();
    // The text with 1 is finished first. 2 and 3 are each replaced while they wait, and only 4 is
    // written after it: two saves of six calls, where one per frame would give four.
    std::vector<std::string> twice = kAtomicSave;
    twice.insert(twice.end(), kAtomicSave.begin(), kAtomicSave.end());
    EXPECT_EQ(m_ops->Calls(), twice);
    EXPECT_EQ(SavedInt("a"), 4);
}

// Neither a wait nor a second flush is called, so leaving the scope has to finish both saves. The
// newer text must also land last: if the handed one did, "requested" would read -1.
TEST_F(SaveOrderTest, ClosingWritesARequestedSaveAndWhatTheWriterHolds) {
    {
        auto prefs = Open();
        prefs->SetInt("handed", 1);
        prefs->RequestSave();
        prefs->FlushRequestedSave();
        prefs->SetInt("requested", 2);
        prefs->RequestSave();  // the frame never ended
    }
    EXPECT_EQ(SavedInt("handed"), 1);
    EXPECT_EQ(SavedInt("requested"), 2);
}

}  // namespace
}  // namespace platform::prefs
