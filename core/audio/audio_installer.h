#pragma once
// Binds the audio: the audio manager (made when the container is built), the sound
// database read from the resource "AudioDatabase", and the headless backend unless a
// real one is bound already.

#include <memory>

#include "core/audio/audio_database.h"
#include "platform/di/installer.h"

namespace core {

class AudioInstaller final : public platform::di::Installer {
public:
    static constexpr const char* DatabaseResource = "AudioDatabase";

    explicit AudioInstaller(std::shared_ptr<AudioDatabase> database) : m_database(std::move(database)) {}
    void InstallBindings(platform::di::Container& container) override;

private:
    std::shared_ptr<AudioDatabase> m_database;
};

}  // namespace core
