#pragma once
// The desktop audio backend: sources as the headless backend keeps them (moved along
// the frame clock by scaled delta x pitch, so the game sees the same positions), and
// each frame the sound of that frame mixed and queued on an SDL audio device. Clips
// arrive from the game without samples; the resolver finds their decoded sound by
// clip name (LoadWav). Without a device (none present, or the dummy driver failing)
// it logs once and keeps time silently.
//
// Everything runs on the main thread: the device is fed by queueing, not by a callback,
// so the mixer never races the game.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clock.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/i_audio_backend.h"
#include "platform/rx/frame_scheduler.h"
#include "platform/sdl/audio_mixer.h"

namespace platform::sdl {

// A WAV file as float samples at its own rate (mono or stereo). Null (logged) when it
// cannot be read or converted, or fails the header check of audio::ReadWavHeader (the
// file's size, the clip size cap, one or two channels of PCM or float).
std::shared_ptr<audio::AudioClip> LoadWav(const std::string& path, const std::string& name);
// The same from the file's bytes; `source` (the file) is named in the errors.
std::shared_ptr<audio::AudioClip> DecodeWav(std::span<const uint8_t> bytes, const std::string& name,
                                            std::string_view source = {});

class SdlAudioBackend final : public audio::IAudioBackend {
public:
    static constexpr double kMaxQueuedSeconds = 0.25;

    // Opens the default device; `scheduler` as for the headless backend.
    explicit SdlAudioBackend(rx::FrameScheduler* scheduler = rx::FrameScheduler::Current(), MixFormat format = {});
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    audio::AudioSource& CreateSource(const std::string& name) override;
    void DestroySource(audio::AudioSource& source) override;
    size_t SourceCount() const override { return m_sources.size(); }

    void SetClipResolver(ClipResolver resolver) { m_resolver = std::move(resolver); }
    bool HasDevice() const { return m_device != 0; }
    MixFormat Format() const { return m_format; }

    // One frame: mixes deltaSeconds of sound (queued on the device), then advances
    // the sources. Returns the mixed block (tests read it).
    const std::vector<float>& Advance(double deltaSeconds);

private:
    std::unique_ptr<audio::AudioClock> m_clock;
    double m_carry = 0.0;  // fractions of an output frame between frames
    MixFormat m_format;
    uint32_t m_device = 0;
    ClipResolver m_resolver;
    std::vector<std::unique_ptr<audio::AudioSource>> m_sources;
    std::vector<float> m_block;
};

}  // namespace platform::sdl
