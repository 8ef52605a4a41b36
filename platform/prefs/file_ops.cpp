/*
 * Carries out the steps of a save with plain POSIX calls and hands back 0 or the errno value of
 * the call that failed. The object keeps no state, so one shared instance is enough.
 */
#include "platform/prefs/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace platform::prefs {

namespace {

class SystemOps final : public IFileOps {
public:
    int Open(const std::string& path, int& fd) override {
        // O_TRUNC drops what a leftover file of that name still holds.
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        return fd < 0 ? errno : 0;
    }
    int Write(int fd, std::string_view data) override {
        size_t done = 0;
        while (done < data.size()) {
            const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                return errno;
            }
            // A short write moves done on, so 10 bytes of which 4 were taken continue at byte 4
            // with the other 6.
            done += static_cast<size_t>(n);
        }
        return 0;
    }
    int Sync(int fd) override { return ::fsync(fd) == 0 ? 0 : errno; }
    int Close(int fd) override { return ::close(fd) == 0 ? 0 : errno; }
    int Rename(const std::string& from, const std::string& to) override {
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    }
    int Remove(const std::string& path) override { return ::unlink(path.c_str()) == 0 ? 0 : errno; }
    int SyncDirectory(const std::string& directory) override {
        const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return errno;
        // errno is read before the close below, which could overwrite it.
        const int result = ::fsync(fd) == 0 ? 0 : errno;
        ::close(fd);
        return result;
    }
};

}  // namespace

std::shared_ptr<IFileOps> SystemFileOps() {
    static const std::shared_ptr<IFileOps> ops = std::make_shared<SystemOps>();
    return ops;
}

}  // namespace platform::prefs
