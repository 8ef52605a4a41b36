#pragma once
// Preferences kept in one readable JSON file, <directory>/prefs.json (format in
// README.md). Loaded once on construction; Set/Delete change memory only. A save
// replaces the file atomically (temporary file written, fsynced, renamed over the old
// one, then the folder fsynced), so a crash at any point leaves either the old or the
// new file. Save() does that at once; FlushRequestedSave() (the frame end) takes the
// text on the calling thread and leaves the file work to a background writer, since an
// fsync can cost a frame or more. Main thread only, apart from that writer.
//
// Usual set-up: FilePreferences prefs(engine.GetApplication().DataPath());

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/prefs/file_ops.h"
#include "platform/prefs/i_preferences.h"
#include "platform/prefs/preference_values.h"

namespace platform::prefs {

class FilePreferences final : public IPreferences {
public:
    static constexpr std::string_view kFileName = "prefs.json";

    // Creates `directory` if missing. A prefs.json that cannot be read or is not a JSON
    // object is renamed to prefs.json.corrupt-<n> (lowest free n), an error is logged
    // and the store starts empty. `fileOps` (default: the system's) makes the saves.
    explicit FilePreferences(std::string directory, std::shared_ptr<IFileOps> fileOps = nullptr);
    // A requested save not yet written is written now; the background writer finishes.
    ~FilePreferences() override;
    FilePreferences(const FilePreferences&) = delete;
    FilePreferences& operator=(const FilePreferences&) = delete;

    bool HasKey(std::string_view key) const override { return m_values.Has(key); }
    PreferenceKind KindOf(std::string_view key) const override { return m_values.KindOf(key); }
    void DeleteKey(std::string_view key) override { m_values.Delete(key); }
    void DeleteAll() override { m_values.Clear(); }

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override {
        return m_values.GetString(key, defaultValue);
    }
    int GetInt(std::string_view key, int defaultValue = 0) const override { return m_values.GetInt(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override {
        return m_values.GetFloat(key, defaultValue);
    }

    void SetString(std::string_view key, std::string_view value) override { m_values.SetString(key, value); }
    void SetInt(std::string_view key, int value) override { m_values.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { m_values.SetFloat(key, value); }

    // Waits for a background write in progress, then writes what memory holds now.
    bool Save() override;
    void RequestSave() override { m_saveRequested = true; }
    bool IsSaveRequested() const { return m_saveRequested; }
    void FlushRequestedSave() override;
    // Returns once every write handed to the background writer is on disk (and its
    // failures logged).
    void WaitForBackgroundWrites();

    const std::string& Directory() const { return m_directory; }
    std::string FilePath() const;
    // Where an unreadable file was moved on load (empty when the load was clean).
    const std::string& KeptAsidePath() const { return m_keptAside; }
    const PreferenceValues& Values() const { return m_values; }

private:
    struct WriteOutcome {
        std::string Error;    // the save failed; the old file is unchanged
        std::string Warning;  // the new file is in place, its durability is in doubt
    };

    void Load();
    void KeepAside(const std::string& why);
    std::string Text() const;
    // The file work of one save; any thread (reads only what construction set).
    WriteOutcome WriteFile(const std::string& text) const;
    void Report(const WriteOutcome& outcome) const;
    void ReportBackgroundOutcomes();
    void WriterLoop();

    std::string m_directory;
    std::shared_ptr<IFileOps> m_fileOps;
    std::string m_keptAside;
    PreferenceValues m_values;
    bool m_saveRequested = false;

    // The background writer: the newest text waits in m_pendingText (a newer one
    // replaces it), failures wait in m_outcomes for the main thread to log them.
    std::mutex m_writerMutex;
    std::condition_variable m_writerWake;
    std::condition_variable m_writerIdle;
    std::optional<std::string> m_pendingText;
    bool m_writerBusy = false;
    bool m_writerStop = false;
    std::vector<WriteOutcome> m_outcomes;
    std::atomic<bool> m_hasOutcomes{false};
    std::thread m_writer;
};

}  // namespace platform::prefs
