#pragma once
// Sounds and one music track by name (see IAudioManager). Each play takes a pooled
// source, loads its clip through the database entry's asset reference, and gives the
// source back when the play ends. Plays report their SoundInfo through onStarted once
// playback began, or none when refused or when the clip could not be loaded.
//
// Per frame (on the frame scheduler): the cooldown falls by the frame time, each play
// watches for its clip's end, fades move linearly.

#include <memory>
#include <string>
#include <vector>

#include "core/audio/audio_commands.h"
#include "core/audio/audio_database.h"
#include "core/audio/pool_sources.h"
#include "core/audio/sound_info.h"
#include "core/contracts/i_audio_manager.h"
#include "platform/audio/i_audio_backend.h"
#include "platform/common/subscription.h"
#include "platform/di/inject.h"
#include "platform/prefs/i_preferences.h"

namespace platform {
class Engine;
}

namespace core {

class AudioManager : public IAudioManager {
public:
    using Inject = platform::di::Inject<IAudioDatabase, AssetsProvider, platform::prefs::IPreferences,
                                        platform::audio::IAudioBackend>;

    // frames: default the running engine's scheduler. Subscribes to the running
    // engine's application pause, if there is one.
    AudioManager(IAudioDatabase& database, AssetsProvider& assets, platform::prefs::IPreferences& preferences,
                 platform::audio::IAudioBackend& backend,
                 platform::rx::FrameScheduler* frames = platform::rx::FrameScheduler::Current());
    ~AudioManager() override;
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    void PlaySound(const std::string& soundName, float pitch = 1.0f, float cooldown = 0.0f,
                   const std::string& groupName = {}, StopCallback onStop = {}, StartedCallback onStarted = {}) override;
    void StopSound(const std::string& soundName) override;
    void PlayMusic(const std::string& musicName, float fadeTime = 1.0f, const std::string& groupName = {},
                   StopCallback onStop = {}, StartedCallback onStarted = {}) override;
    void StopMusic() override;
    void ChangeVolumeMusic(float targetVolume, float fadeTime = 0.0f) override;
    platform::audio::AudioSource* GetSourceSound(const std::string& soundName) override;
    platform::audio::AudioSource* GetSourceMusic() override;
    bool IsPlayingSound(const std::string& soundName) override;
    bool IsPlayingMusic() override;

    bool IsSoundActive() const override;
    void SetIsSoundActive(bool value) override;
    bool IsMusicActive() const override;
    void SetIsMusicActive(bool value) override;

    void PauseSound(const std::string& soundName) override;
    void ResumeSound(const std::string& soundName) override;
    void PauseMusic() override;
    void ResumeMusic() override;
    void StopGroup(const std::string& groupName) override;
    void PlayGroup(const std::string& groupName) override;
    void PauseGroup(const std::string& groupName) override;
    void ResumePlayGroup(const std::string& groupName) override;
    void ChangeVolumeGroup(const std::string& groupName, float volume, float fadeTime = 0.0f) override;
    float GetClipLength(const std::string& clipName) override;

    bool IsCooldown() const { return m_cooldown > 0.0f; }
    // Mutes every live source while the application is paused (the stored switches stay).
    void SetMuteOnPause(bool value) { m_muteOnPause = value; }
    void OnApplicationPause(bool paused);

    PoolSources& Pool() { return m_pool; }
    // Plays that began and have not ended.
    const std::vector<std::shared_ptr<SoundInfo>>& Live() const { return m_soundsInfo; }

private:
    struct Pending {
        std::shared_ptr<AudioCommand> Command;
        std::string Name;
        std::string Group;
        StopCallback OnStop;
        StartedCallback OnStarted;
    };

    void Start(std::shared_ptr<AudioCommand> command, std::string name, std::string group, StopCallback onStop,
               StartedCallback onStarted);
    void OnStarted(AudioCommand* command);
    void OnCompleted(AudioCommand* command);
    std::shared_ptr<SoundInfo> FindSound(const std::string& soundName) const;
    std::vector<std::shared_ptr<SoundInfo>> GroupOf(const std::string& groupName) const;
    void Fade(platform::audio::AudioSource* source, float volume, float fadeTime);
    void ApplySwitches(bool sounds, bool music);
    bool IsMusic(const AudioCommand* command) const { return command && command == m_currentMusicCommand.get(); }

    IAudioDatabase& m_database;
    platform::prefs::IPreferences& m_preferences;
    PoolSources m_pool;
    AudioCommandContext m_context;
    std::vector<std::shared_ptr<SoundInfo>> m_soundsInfo;
    std::vector<Pending> m_pending;  // executed, not yet playing
    std::shared_ptr<AudioCommand> m_currentMusicCommand;
    std::vector<std::pair<platform::audio::AudioSource*, std::shared_ptr<ChangeVolumeCommand>>> m_fades;
    float m_cooldown = 0.0f;
    bool m_muteOnPause = false;
    bool m_beforePauseIsSoundActive = true;
    bool m_beforePauseIsMusicActive = true;
    FrameTick m_tick;
    platform::Subscription m_pause;
};

}  // namespace core
