#include "platform/prefs/file_preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/log/log.h"

namespace platform::prefs {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText() { return std::strerror(errno); }

bool WriteAll(int fd, const std::string& data) {
    size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// The rename is only durable once the folder's entry list reaches the disk.
bool SyncDirectory(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

}  // namespace

FilePreferences::FilePreferences(std::string directory) : m_directory(std::move(directory)) {
    if (m_directory.empty()) m_directory = ".";
    std::error_code ec;
    fs::create_directories(m_directory, ec);
    if (ec) Log::Error(Str("Preferences: cannot create ", m_directory, ": ", ec.message()));
    Load();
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
    nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (document.is_discarded()) {
        KeepAside("is not valid JSON");
        return;
    }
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

bool FilePreferences::Save() {
    std::error_code ec;
    fs::create_directories(m_directory, ec);  // the folder may have been removed meanwhile

    const std::string path = FilePath();
    const std::string temp = path + ".tmp";
    const std::string text = m_values.ToJson().dump(2) + "\n";

    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::string failure;
    if (fd < 0) {
        Log::Error(Str("Preferences: saving ", path, " failed (cannot create ", temp, ": ", ErrnoText(),
                       "); the old file is unchanged"));
        return false;
    }
    if (!WriteAll(fd, text))
        failure = "write: " + ErrnoText();
    else if (::fsync(fd) != 0)
        failure = "fsync: " + ErrnoText();
    if (::close(fd) != 0 && failure.empty()) failure = "close: " + ErrnoText();
    if (failure.empty() && ::rename(temp.c_str(), path.c_str()) != 0) failure = "rename: " + ErrnoText();
    if (!failure.empty()) {
        ::unlink(temp.c_str());
        Log::Error(Str("Preferences: saving ", path, " failed (", failure, "); the old file is unchanged"));
        return false;
    }
    if (!SyncDirectory(m_directory)) {
        // The new content is in place; only its durability across a power cut is in doubt.
        Log::Warning(Str("Preferences: could not sync folder ", m_directory, ": ", ErrnoText()));
    }
    return true;
}

}  // namespace platform::prefs
