#pragma once
// The headless backend: no device, no mixing. Each frame of its scheduler it advances
// every playing source by the frame's scaled delta x the source's pitch, and stops
// non-looping sources at their clip's end, so tests can check timing by stepping.

#include <memory>
#include <vector>

#include "platform/audio/audio_clock.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/i_audio_backend.h"
#include "platform/rx/frame_scheduler.h"

namespace platform::audio {

class NullAudioBackend final : public IAudioBackend {
public:
    // Default: the running engine's scheduler. Without one, call Advance yourself.
    explicit NullAudioBackend(rx::FrameScheduler* scheduler = rx::FrameScheduler::Current());
    ~NullAudioBackend() override;
    NullAudioBackend(const NullAudioBackend&) = delete;
    NullAudioBackend& operator=(const NullAudioBackend&) = delete;

    AudioSource& CreateSource(const std::string& name) override;
    void DestroySource(AudioSource& source) override;
    size_t SourceCount() const override { return m_sources.size(); }

    void Advance(double deltaSeconds);

private:
    std::vector<std::unique_ptr<AudioSource>> m_sources;
    std::unique_ptr<AudioClock> m_clock;  // last: it calls Advance, so it goes first
};

}  // namespace platform::audio
