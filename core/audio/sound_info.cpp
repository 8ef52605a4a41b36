/*
 * Builds the handle of one play with a random id and passes on its end at most once.
 */
#include "core/audio/sound_info.h"

#include <cstdio>

#include "platform/engine/random.h"

namespace core {

SoundInfo::SoundInfo(std::shared_ptr<AudioCommand> command, std::string soundName, std::string group)
    : m_id(NewGuid()), m_command(std::move(command)), m_soundName(std::move(soundName)), m_group(std::move(group)) {}

void SoundInfo::OnCompleted() {
    if (m_isCompleted) return;
    m_isCompleted = true;
    // Moved to a local so that a handler which assigns Completed does not destroy itself while
    // running.
    auto completed = std::move(Completed);
    Completed = nullptr;
    if (completed) completed(*this);
}

std::string SoundInfo::NewGuid() {
    auto& random = platform::Random::Global();
    uint32_t words[4];
    for (auto& w : words) w = random.NextUInt();
    // For example, 0x12345678 becomes 0x12344678 and prints as "1234-4678".
    words[1] = (words[1] & 0xFFFF0FFFu) | 0x00004000u;  // version 4
    words[2] = (words[2] & 0x3FFFFFFFu) | 0x80000000u;  // variant 1
    // Holds 32 hex digits, 4 dashes and the closing null.
    char text[37];
    std::snprintf(text, sizeof(text), "%08x-%04x-%04x-%04x-%04x%08x", words[0], words[1] >> 16, words[1] & 0xFFFFu,
                  words[2] >> 16, words[2] & 0xFFFFu, words[3]);
    return text;
}

}  // namespace core
