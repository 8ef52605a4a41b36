/*
 * Resamples clips into an output block and sums them there. The list version picks the samples for
 * a playing source, its own or resolved ones, and passes them with a start frame to the
 * single-source version, which walks them at a fractional position. Both only add, so the buffer
 * has to be cleared beforehand and clamped after the last source.
 */
#include "platform/sdl/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace platform::sdl {

void MixSource(const audio::AudioSource& source, const audio::AudioClip& clip, double start, float* out, int frames,
               MixFormat format) {
    if (!source.IsPlaying() || !source.Enabled() || source.Mute() || frames <= 0) return;
    const int channels = std::max(clip.Channels, 1);
    // The division drops an incomplete last frame, which keeps reads inside the vector.
    const int64_t length = int64_t(clip.Samples.size()) / channels;
    if (length <= 0 || clip.Frequency <= 0 || format.Rate <= 0) return;
    const float volume = source.Volume();
    // Clip frames per output frame: pitch 1 with a 22050 Hz clip and 44100 Hz output gives 0.5.
    // The test below turns zero, negative and NaN steps into silence.
    const double step = double(source.Pitch()) * clip.Frequency / format.Rate;
    if (!(step > 0.0) || volume <= 0.0f) return;
    double position = std::max(start, 0.0);
    const bool loop = source.Loop();
    auto sample = [&](int64_t frame, int channel) {
        // Channels the clip lacks repeat its last one, so a mono clip feeds both sides of a stereo
        // output.
        return clip.Samples[size_t(frame * channels + std::min(channel, channels - 1))];
    };
    for (int i = 0; i < frames; ++i) {
        if (loop) position = std::fmod(position, double(length));
        else if (position >= double(length)) break;
        const int64_t a = int64_t(position);
        // Past the last frame a loop blends towards frame 0; otherwise the last frame is held.
        const int64_t b = a + 1 < length ? a + 1 : (loop ? 0 : a);
        const float t = float(position - double(a));
        float* frame = out + size_t(i) * size_t(format.Channels);
        if (format.Channels == 1) {
            float mono = 0.0f;
            for (int c = 0; c < channels; ++c) mono += sample(a, c) + (sample(b, c) - sample(a, c)) * t;
            frame[0] += volume * mono / float(channels);
        } else {
            for (int c = 0; c < format.Channels; ++c) frame[c] += volume * (sample(a, c) + (sample(b, c) - sample(a, c)) * t);
        }
        position += step;
    }
}

void MixSources(const std::vector<const audio::AudioSource*>& sources, const ClipResolver& resolve, float* out,
                int frames, MixFormat format) {
    for (const audio::AudioSource* source : sources) {
        if (!source || !source->IsPlaying() || !source->Clip()) continue;
        const audio::AudioClip& clip = *source->Clip();
        // Counted at the source clip's rate: frame 44100 of a 44100 Hz clip becomes 22050 in sound
        // decoded at 22050 Hz, one second in both.
        const double position = double(source->TimeSamples());
        if (!clip.Samples.empty()) {
            MixSource(*source, clip, position, out, frames, format);
        } else if (resolve && clip.Frequency > 0) {
            // The source counts in its own clip's frames; the decoded sound may have another rate.
            if (auto decoded = resolve(clip))
                MixSource(*source, *decoded, position * decoded->Frequency / clip.Frequency, out, frames, format);
        }
    }
}

void ClampSamples(float* samples, size_t count) {
    for (size_t i = 0; i < count; ++i) samples[i] = std::clamp(samples[i], -1.0f, 1.0f);
}

}  // namespace platform::sdl
