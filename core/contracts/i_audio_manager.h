/*
 * Separates callers from the audio implementation: they start, stop, fade and pause playback
 * through virtual calls and get word back through optional callbacks. Sounds are addressed by
 * name, music through calls of its own, and groups by a shared group name. Two independent
 * switches turn sounds and music on or off, and the mute helpers are shorthands that end in the
 * same setters.
 */
#pragma once
// The audio contract: sounds and music by name. Every operation that takes a name does
// nothing when no live sound of that name exists.

#include <functional>
#include <memory>
#include <string>

namespace platform::audio {
class AudioSource;
}

namespace core {

// The declaration is enough here because a shared_ptr may name an incomplete type; code that reads
// the handle needs the full class.
class SoundInfo;

class IAudioManager {
public:
    using StopCallback = std::function<void()>;
    // Called once playback began, with the sound's handle, or with none.
    using StartedCallback = std::function<void(std::shared_ptr<SoundInfo>)>;

    virtual ~IAudioManager() = default;

    // Default arguments follow the static type, so a call through this interface uses the values
    // given here whatever an override declares. Both callbacks may be empty, and calling an empty
    // std::function throws, so an implementation must test them first.
    virtual void PlaySound(const std::string& soundName, float pitch = 1.0f, float cooldown = 0.0f,
                           const std::string& groupName = {}, StopCallback onStop = {}, StartedCallback onStarted = {}) = 0;
    virtual void StopSound(const std::string& soundName) = 0;
    virtual void PlayMusic(const std::string& musicName, float fadeTime = 1.0f, const std::string& groupName = {},
                           StopCallback onStop = {}, StartedCallback onStarted = {}) = 0;
    virtual void StopMusic() = 0;
    virtual void ChangeVolumeMusic(float targetVolume, float fadeTime = 0.0f) = 0;
    // A raw pointer, unlike the shared handle given to onStarted, does not keep its target alive.
    virtual platform::audio::AudioSource* GetSourceSound(const std::string& soundName) = 0;
    virtual platform::audio::AudioSource* GetSourceMusic() = 0;
    virtual bool IsPlayingSound(const std::string& soundName) = 0;
    virtual bool IsPlayingMusic() = 0;

    virtual bool IsSoundActive() const = 0;
    virtual void SetIsSoundActive(bool value) = 0;
    virtual bool IsMusicActive() const = 0;
    virtual void SetIsMusicActive(bool value) = 0;
    // The four helpers are not virtual: an implementation overrides only the setters, and both
    // ways of switching stay in step.
    void MuteSounds() { SetIsSoundActive(false); }
    void MuteMusic() { SetIsMusicActive(false); }
    void UnMuteSounds() { SetIsSoundActive(true); }
    void UnMuteMusic() { SetIsMusicActive(true); }

    virtual void PauseSound(const std::string& soundName) = 0;
    virtual void ResumeSound(const std::string& soundName) = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;
    virtual void StopGroup(const std::string& groupName) = 0;
    virtual void PlayGroup(const std::string& groupName) = 0;
    virtual void PauseGroup(const std::string& groupName) = 0;
    virtual void ResumePlayGroup(const std::string& groupName) = 0;
    virtual void ChangeVolumeGroup(const std::string& groupName, float volume, float fadeTime = 0.0f) = 0;
    virtual float GetClipLength(const std::string& clipName) = 0;

    // Preference keys of the two switches (1 = on, default 1).
    static constexpr const char* SoundActiveKey = "AudioManager_IsSoundActive";
    // A changed key would no longer find the choice saved under the old one.
    static constexpr const char* MusicActiveKey = "AudioManager_IsMusicActive";
};

}  // namespace core
