/*
 * Registers the audio services in a container and keeps any backend bound before this installer
 * runs, so a real backend has to be bound first.
 */
#include "core/audio/audio_installer.h"

#include "core/audio/audio_manager.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/di/container.h"

namespace core {

void AudioInstaller::InstallBindings(platform::di::Container& c) {
    if (!c.HasBinding<platform::audio::IAudioBackend>())
        c.Bind<platform::audio::IAudioBackend>().FromMethod([](platform::di::Container&) {
            return std::make_shared<platform::audio::NullAudioBackend>();
        }).AsSingle();
    // Without a database a default-constructed one is bound, so the manager still gets its
    // reference.
    c.Bind<IAudioDatabase>().FromInstance(m_database ? m_database : std::make_shared<AudioDatabase>());
    c.Bind<IAudioManager, AudioManager>().To<AudioManager>().AsSingle().NonLazy();
}

}  // namespace core
