#pragma once
// An audio manager for tests: records the sounds played and the music calls, keeps the
// sound and music switches and whether music was last played or stopped, and plays nothing.

#include <string>
#include <vector>

#include "core/contracts/i_audio_manager.h"

namespace test {

class RecordingAudio final : public core::IAudioManager {
public:
    void PlaySound(const std::string& name, float, float, const std::string&, StopCallback, StartedCallback) override {
        Sounds.push_back(name);
    }
    void StopSound(const std::string&) override {}
    void PlayMusic(const std::string& name, float fade, const std::string&, StopCallback, StartedCallback) override {
        Calls.push_back("play " + name + " " + std::to_string(fade).substr(0, 3));
        MusicPlaying = true;
    }
    void StopMusic() override {
        Calls.push_back("stop");
        MusicPlaying = false;
    }
    void ChangeVolumeMusic(float, float) override {}
    platform::audio::AudioSource* GetSourceSound(const std::string&) override { return nullptr; }
    platform::audio::AudioSource* GetSourceMusic() override { return nullptr; }
    bool IsPlayingSound(const std::string&) override { return false; }
    bool IsPlayingMusic() override { return MusicPlaying; }
    bool IsSoundActive() const override { return SoundActive; }
    void SetIsSoundActive(bool value) override { SoundActive = value; }
    bool IsMusicActive() const override { return MusicActive; }
    void SetIsMusicActive(bool value) override { MusicActive = value; }
    void PauseSound(const std::string&) override {}
    void ResumeSound(const std::string&) override {}
    void PauseMusic() override {}
    void ResumeMusic() override {}
    void StopGroup(const std::string&) override {}
    void PlayGroup(const std::string&) override {}
    void PauseGroup(const std::string&) override {}
    void ResumePlayGroup(const std::string&) override {}
    void ChangeVolumeGroup(const std::string&, float, float) override {}
    float GetClipLength(const std::string&) override { return 0.0f; }

    // How often the sound was played.
    size_t Count(const std::string& name) const {
        size_t n = 0;
        for (const auto& s : Sounds) n += s == name;
        return n;
    }

    std::vector<std::string> Sounds;  // sound names, in order
    std::vector<std::string> Calls;   // "play <name> <fade>" and "stop" for the music
    bool SoundActive = true;
    bool MusicActive = true;
    bool MusicPlaying = false;
};

}  // namespace test
