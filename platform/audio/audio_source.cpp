/*
 * Keeps one voice's play state as two flags and a fractional frame position, which Advance moves
 * by elapsed time, pitch and clip rate. Play, Stop and SetClip reset the position, while Pause
 * only raises a flag that IsPlaying takes into account, so a paused voice keeps its place.
 * Reaching the end clears both flags but leaves the position at the frame count, which is what
 * ReachedEnd looks for.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>
#include <cmath>

namespace platform::audio {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    Stop();
    m_clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) { m_volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::SetEnabled(bool enabled) {
    m_enabled = enabled;
    if (!enabled) Stop();
}

void AudioSource::Play() {
    if (!m_clip || !m_enabled) return;
    m_position = 0.0;
    m_playing = true;
    m_paused = false;
}

void AudioSource::Pause() {
    if (m_playing) m_paused = true;
}

void AudioSource::UnPause() { m_paused = false; }

void AudioSource::Stop() {
    m_playing = false;
    m_paused = false;
    m_position = 0.0;
}

void AudioSource::SetTimeSamples(int64_t samples) {
    const int64_t count = m_clip ? m_clip->SampleCount() : 0;
    m_position = static_cast<double>(std::clamp<int64_t>(samples, 0, count));
}

float AudioSource::Time() const {
    if (!m_clip || m_clip->Frequency <= 0) return 0.0f;
    return static_cast<float>(m_position / m_clip->Frequency);
}

bool AudioSource::ReachedEnd() const {
    return m_clip && !m_loop && !m_playing && TimeSamples() >= m_clip->SampleCount();
}

void AudioSource::Advance(double deltaSeconds) {
    if (!IsPlaying() || !m_clip || deltaSeconds <= 0.0) return;
    const double count = static_cast<double>(m_clip->SampleCount());
    // Compared with a little slack so a clip of 0.5 s ends on the frame that reaches
    // 0.5 s even when the frame deltas do not add up exactly.
    m_position += deltaSeconds * m_pitch * m_clip->Frequency;
    if (m_position + 1e-6 >= count) {
        if (m_loop && count > 0.0) {
            // The overshoot carries into the next round, so a loop keeps time: position 105 in a
            // clip of 100 frames goes on from 5.
            m_position = std::fmod(m_position + 1e-6, count);
        } else {
            m_position = count;
            m_playing = false;
            m_paused = false;
        }
    }
}

}  // namespace platform::audio
