#pragma once
// The system's file calls with a record of each one ("write prefs.json.tmp", "rename
// prefs.json.tmp prefs.json", "sync-folder data"), names without their folders. A test
// can make one kind of call fail with an errno value, or hold the next write until it
// opens the gate (to catch the background writer in the middle of a save). Safe to use
// from the store's writer thread.

#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/prefs/file_ops.h"

namespace test {

class RecordingFileOps final : public platform::prefs::IFileOps {
public:
    int Open(const std::string& path, int& fd) override {
        const int result = Call("open", Name(path));
        if (result) return result;
        const int error = m_system->Open(path, fd);
        if (!error) {
            std::lock_guard lock(m_mutex);
            m_names[fd] = Name(path);
        }
        return error;
    }
    int Write(int fd, std::string_view data) override {
        {
            std::unique_lock lock(m_mutex);
            if (m_holdWrites) {
                ++m_heldWrites;
                m_changed.notify_all();
                m_changed.wait(lock, [this] { return !m_holdWrites; });
            }
        }
        if (const int result = Call("write", NameOf(fd))) return result;
        return m_system->Write(fd, data);
    }
    int Sync(int fd) override {
        if (const int result = Call("sync", NameOf(fd))) return result;
        return m_system->Sync(fd);
    }
    int Close(int fd) override {
        const std::string name = NameOf(fd);
        const int injected = Call("close", name);
        const int error = m_system->Close(fd);  // the descriptor goes either way
        return injected ? injected : error;
    }
    int Rename(const std::string& from, const std::string& to) override {
        if (const int result = Call("rename", Name(from) + " " + Name(to))) return result;
        return m_system->Rename(from, to);
    }
    int Remove(const std::string& path) override {
        if (const int result = Call("remove", Name(path))) return result;
        return m_system->Remove(path);
    }
    int SyncDirectory(const std::string& directory) override {
        if (const int result = Call("sync-folder", Name(directory))) return result;
        return m_system->SyncDirectory(directory);
    }

    // Calls of this kind ("write", "sync", "rename", ...) fail with `error` from now on.
    void Fail(const std::string& kind, int error = EIO) {
        std::lock_guard lock(m_mutex);
        m_failures[kind] = error;
    }
    std::vector<std::string> Calls() const {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }
    void ClearCalls() {
        std::lock_guard lock(m_mutex);
        m_calls.clear();
    }
    // Writes wait at their start until ReleaseWrites; WaitUntilHeld returns once `count`
    // writes in all have started waiting.
    void HoldWrites() {
        std::lock_guard lock(m_mutex);
        m_holdWrites = true;
    }
    void WaitUntilHeld(int count) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_heldWrites >= count; });
    }
    void ReleaseWrites() {
        {
            std::lock_guard lock(m_mutex);
            m_holdWrites = false;
        }
        m_changed.notify_all();
    }

private:
    static std::string Name(const std::string& path) { return std::filesystem::path(path).filename().string(); }
    std::string NameOf(int fd) {
        std::lock_guard lock(m_mutex);
        auto it = m_names.find(fd);
        return it == m_names.end() ? std::to_string(fd) : it->second;
    }
    int Call(const std::string& kind, const std::string& what) {
        std::lock_guard lock(m_mutex);
        m_calls.push_back(kind + " " + what);
        auto it = m_failures.find(kind);
        return it == m_failures.end() ? 0 : it->second;
    }

    std::shared_ptr<platform::prefs::IFileOps> m_system = platform::prefs::SystemFileOps();
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::string> m_calls;
    std::map<std::string, int> m_failures;
    std::map<int, std::string> m_names;
    bool m_holdWrites = false;
    int m_heldWrites = 0;
};

}  // namespace test
