#pragma once
// The file calls a preference store makes to save, behind one interface so a test can
// record their order or make one of them fail. Each call gives 0 or an errno value.

#include <memory>
#include <string>
#include <string_view>

namespace platform::prefs {

class IFileOps {
public:
    virtual ~IFileOps() = default;
    // Creates or empties `path` for writing; `fd` is the descriptor on success.
    virtual int Open(const std::string& path, int& fd) = 0;
    // All of `data` (short writes and interruptions are retried).
    virtual int Write(int fd, std::string_view data) = 0;
    virtual int Sync(int fd) = 0;
    virtual int Close(int fd) = 0;
    virtual int Rename(const std::string& from, const std::string& to) = 0;
    virtual int Remove(const std::string& path) = 0;
    // Makes the folder's entry list (a rename in it) durable.
    virtual int SyncDirectory(const std::string& directory) = 0;
};

// The system's own calls (POSIX). Safe to use from any thread.
std::shared_ptr<IFileOps> SystemFileOps();

}  // namespace platform::prefs
