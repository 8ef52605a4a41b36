/*
 * Keeps preferences in memory and saves them as one JSON text, either on the calling thread or
 * through a writer thread started at the first flush that needs it. Both ways build the text on
 * the calling thread and end in WriteFile; m_writerMutex and m_writerBusy keep two such writes
 * from overlapping, since they share one temporary file name. The writer leaves its failures in
 * m_outcomes, which the owning thread collects and logs at its next flush, save, wait or
 * destruction.
 */
#include "platform/prefs/file_preferences.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/json/serializer.h"
#include "platform/log/log.h"

namespace platform::prefs {

namespace fs = std::filesystem;

namespace {

// Thread-safe, unlike strerror: the background writer words its failures too.
std::string ErrorText(int error) { return std::generic_category().message(error); }

}  // namespace

FilePreferences::FilePreferences(std::string directory, std::shared_ptr<IFileOps> fileOps)
    : m_directory(std::move(directory)), m_fileOps(fileOps ? std::move(fileOps) : SystemFileOps()) {
    // An empty name could be neither created nor opened for the folder sync; "." means the current
    // folder for both.
    if (m_directory.empty()) m_directory = ".";
    std::error_code ec;
    fs::create_directories(m_directory, ec);
    if (ec) Log::Error(Str("Preferences: cannot create ", m_directory, ": ", ec.message()));
    Load();
}

FilePreferences::~FilePreferences() {
    // Save comes first because it also drops an older text waiting for the writer. With no request
    // open, a waiting text is left to the writer, which writes it before it obeys the stop flag.
    if (m_saveRequested) Save();
    {
        std::lock_guard lock(m_writerMutex);
        // Set under the mutex so that the writer cannot test its wait condition, miss the flag and
        // then sleep through the notify.
        m_writerStop = true;
    }
    m_writerWake.notify_all();
    if (m_writer.joinable()) m_writer.join();  // it writes what is still pending first
    ReportBackgroundOutcomes();
}

std::string FilePreferences::FilePath() const { return (fs::path(m_directory) / kFileName).string(); }

void FilePreferences::Load() {
    const std::string path = FilePath();
    std::error_code ec;
    if (!fs::exists(path, ec)) return;  // first run

    std::ifstream in(path, std::ios::binary);
    if (!in) {
        KeepAside("cannot be opened");
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        KeepAside("cannot be read");
        return;
    }
    std::string why;
    std::optional<nlohmann::json> parsed = json::ParseText(text.str(), &why);
    if (!parsed) {
        KeepAside(Str("is not valid JSON (", why, ")"));
        return;
    }
    nlohmann::json& document = *parsed;
    if (!document.is_object()) {
        KeepAside(Str("holds a JSON ", document.type_name(), ", not an object"));
        return;
    }
    m_values.FromJson(document, path);
}

void FilePreferences::KeepAside(const std::string& why) {
    const std::string path = FilePath();
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        std::string target = Str(path, ".corrupt-", n);
        // A rename would replace an existing target, so taken names are skipped: with .corrupt-1
        // and .corrupt-2 present, the file becomes .corrupt-3.
        if (fs::exists(target, ec)) continue;
        fs::rename(path, target, ec);
        if (ec) {
            Log::Error(Str("Preferences: ", path, " ", why, " and could not be moved aside (", ec.message(),
                           "); starting empty, the next Save replaces it"));
            return;
        }
        m_keptAside = target;
        Log::Error(Str("Preferences: ", path, " ", why, "; kept it as ", target, " and started empty"));
        return;
    }
    Log::Error(Str("Preferences: ", path, " ", why, "; no free name to keep it aside; starting empty"));
}

std::string FilePreferences::Text() const { return m_values.ToJson().dump(2) + "\n"; }

FilePreferences::WriteOutcome FilePreferences::WriteFile(const std::string& text) const {
    std::error_code ec;
    fs::create_directories(m_directory, ec);  // the folder may have been removed meanwhile

    const std::string path = FilePath();
    const std::string temp = path + ".tmp";
    WriteOutcome outcome;
    auto failed = [&](const std::string& what) {
        outcome.Error = Str("saving ", path, " failed (", what, "); the old file is unchanged");
        return outcome;
    };
    int fd = -1;
    if (const int error = m_fileOps->Open(temp, fd)) return failed(Str("cannot create ", temp, ": ", ErrorText(error)));
    // Write, then sync the data before the rename makes it the file: a rename that
    // reached the disk before the data would leave an empty or torn prefs.json.
    std::string failure;
    if (const int error = m_fileOps->Write(fd, text))
        failure = "write: " + ErrorText(error);
    else if (const int error = m_fileOps->Sync(fd))
        failure = "fsync: " + ErrorText(error);
    // Closed even after a failed write, or the descriptor would leak; the first failure is the one
    // reported.
    if (const int error = m_fileOps->Close(fd); error && failure.empty()) failure = "close: " + ErrorText(error);
    if (failure.empty())
        if (const int error = m_fileOps->Rename(temp, path)) failure = "rename: " + ErrorText(error);
    if (!failure.empty()) {
        m_fileOps->Remove(temp);
        return failed(failure);
    }
    // The rename is only durable once the folder's entry list reaches the disk.
    if (const int error = m_fileOps->SyncDirectory(m_directory))
        outcome.Warning = Str("could not sync folder ", m_directory, ": ", ErrorText(error));
    return outcome;
}

void FilePreferences::Report(const WriteOutcome& outcome) const {
    if (!outcome.Error.empty()) Log::Error("Preferences: " + outcome.Error);
    // The new content is in place; only its durability across a power cut is in doubt.
    if (!outcome.Warning.empty()) Log::Warning("Preferences: " + outcome.Warning);
}

void FilePreferences::ReportBackgroundOutcomes() {
    if (!m_hasOutcomes.load(std::memory_order_acquire)) return;
    std::vector<WriteOutcome> outcomes;
    {
        std::lock_guard lock(m_writerMutex);
        // Taken out under the lock and logged after it, so logging does not hold up the writer.
        outcomes.swap(m_outcomes);
        m_hasOutcomes.store(false, std::memory_order_release);
    }
    for (const WriteOutcome& outcome : outcomes) Report(outcome);
}

bool FilePreferences::Save() {
    m_saveRequested = false;
    const std::string text = Text();
    WriteOutcome outcome;
    {
        // What memory holds now supersedes a text still waiting for the writer.
        std::unique_lock lock(m_writerMutex);
        m_pendingText.reset();
        // The wait gives up the mutex so that a running write can finish; otherwise its older text
        // could be renamed over the newer one. Afterwards the mutex stays held through WriteFile,
        // which keeps the writer from starting another.
        m_writerIdle.wait(lock, [this] { return !m_writerBusy; });
        outcome = WriteFile(text);
    }
    ReportBackgroundOutcomes();
    Report(outcome);
    return outcome.Error.empty();
}

void FilePreferences::FlushRequestedSave() {
    ReportBackgroundOutcomes();
    if (!m_saveRequested) return;
    m_saveRequested = false;
    // Built here because m_values has no lock and the writer must not read it.
    std::string text = Text();
    {
        std::lock_guard lock(m_writerMutex);
        // Three flushes during one slow write leave just the third text to be written next.
        m_pendingText = std::move(text);
        if (!m_writer.joinable()) m_writer = std::thread([this] { WriterLoop(); });
    }
    m_writerWake.notify_one();
}

void FilePreferences::WaitForBackgroundWrites() {
    {
        std::unique_lock lock(m_writerMutex);
        // Both conditions count: a text handed over but not yet picked up leaves m_writerBusy
        // false.
        m_writerIdle.wait(lock, [this] { return !m_writerBusy && !m_pendingText; });
    }
    ReportBackgroundOutcomes();
}

void FilePreferences::WriterLoop() {
    std::unique_lock lock(m_writerMutex);
    for (;;) {
        m_writerWake.wait(lock, [this] { return m_pendingText.has_value() || m_writerStop; });
        if (!m_pendingText) return;  // stopping, and nothing is left to write
        const std::string text = std::move(*m_pendingText);
        // A moved-from optional still has a value, so without the reset the next turn would take
        // the same slot as new work.
        m_pendingText.reset();
        // Set in the same locked stretch as the reset, so no waiter sees an idle writer while a
        // text is in hand.
        m_writerBusy = true;
        // Unlocked for the slow file work so that a flush can hand over the next text without
        // waiting.
        lock.unlock();
        WriteOutcome outcome = WriteFile(text);
        lock.lock();
        m_writerBusy = false;
        if (!outcome.Error.empty() || !outcome.Warning.empty()) {
            m_outcomes.push_back(std::move(outcome));
            m_hasOutcomes.store(true, std::memory_order_release);
        }
        m_writerIdle.notify_all();
    }
}

}  // namespace platform::prefs
