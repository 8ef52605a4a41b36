#pragma once
// One playing voice: a clip with volume, pitch, loop and mute, and a play position in
// sample frames. The backend owns sources and moves their positions once per frame.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/audio_clip.h"

namespace platform::audio {

class AudioSource {
public:
    explicit AudioSource(std::string name = "AudioSource") : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }

    const std::shared_ptr<const AudioClip>& Clip() const { return m_clip; }
    // Changing the clip stops the source, as a new clip starts from its beginning.
    void SetClip(std::shared_ptr<const AudioClip> clip);

    float Volume() const { return m_volume; }
    void SetVolume(float volume);
    float Pitch() const { return m_pitch; }
    void SetPitch(float pitch) { m_pitch = pitch < 0.0f ? 0.0f : pitch; }
    bool Loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    bool Mute() const { return m_mute; }
    void SetMute(bool mute) { m_mute = mute; }
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    // Plays the clip from its beginning (does nothing without a clip or while disabled).
    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool IsPlaying() const { return m_playing && !m_paused; }
    bool IsPaused() const { return m_playing && m_paused; }

    int64_t TimeSamples() const { return static_cast<int64_t>(m_position); }
    void SetTimeSamples(int64_t samples);
    float Time() const;
    // A non-looping play ran to the clip's last sample (the position stays there until
    // the next Play or Stop).
    bool ReachedEnd() const;

    // The backend's per-frame step: moves the position by dt x pitch seconds.
    void Advance(double deltaSeconds);

private:
    std::string m_name;
    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_loop = false;
    bool m_mute = false;
    bool m_enabled = true;
    bool m_playing = false;
    bool m_paused = false;
    double m_position = 0.0;  // in sample frames
};

}  // namespace platform::audio
