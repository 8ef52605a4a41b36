#pragma once
// Mixes playing sources into an interleaved float buffer: each source from its play
// position, at its volume, resampled linearly by pitch x clip rate / output rate,
// wrapping when it loops and stopping at the clip's end when it does not. Muted,
// paused, stopped and disabled sources add nothing. The sources are only read: the
// backend moves their positions afterwards, as the headless backend does.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"

namespace platform::sdl {

// Decoded samples for a clip that came without them (the game's clips carry only a
// name and a length; the backend finds their sound by name).
using ClipResolver = std::function<std::shared_ptr<const audio::AudioClip>(const audio::AudioClip&)>;

struct MixFormat {
    int Rate = 44100;
    int Channels = 2;  // 1 or 2
};

// Adds into `out` (frames x channels floats, not cleared here) from `start` (in frames
// of `samples`) and clamps nothing: call ClampSamples once every source is in.
void MixSource(const audio::AudioSource& source, const audio::AudioClip& samples, double start, float* out, int frames,
               MixFormat format);
void MixSources(const std::vector<const audio::AudioSource*>& sources, const ClipResolver& resolve, float* out,
                int frames, MixFormat format);
void ClampSamples(float* samples, size_t count);

}  // namespace platform::sdl
