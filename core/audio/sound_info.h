#pragma once
// The handle of a started sound or music.

#include <functional>
#include <memory>
#include <string>

namespace core {

class AudioCommand;

class SoundInfo {
public:
    SoundInfo(std::shared_ptr<AudioCommand> command, std::string soundName, std::string group);

    const std::string& Id() const { return m_id; }  // a new random GUID text
    const std::shared_ptr<AudioCommand>& Command() const { return m_command; }
    const std::string& SoundName() const { return m_soundName; }
    const std::string& Group() const { return m_group; }
    bool IsCompleted() const { return m_isCompleted; }

    // Runs once, when the play ends.
    std::function<void(SoundInfo&)> Completed;
    void OnCompleted();

    static std::string NewGuid();

private:
    std::string m_id;
    std::shared_ptr<AudioCommand> m_command;
    std::string m_soundName;
    std::string m_group;
    bool m_isCompleted = false;
};

}  // namespace core
