#pragma once
// A sound clip: its name, length and rate, and (optionally) its decoded samples. The null
// backend never decodes, so a clip may carry a length without samples.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::audio {

struct AudioClip {
    std::string Name;
    float Length = 0.0f;  // seconds; ignored when Samples is filled
    int Frequency = 44100;
    int Channels = 1;
    std::vector<float> Samples;  // interleaved by channel; empty when not decoded

    // Sample frames in the clip.
    int64_t SampleCount() const {
        if (!Samples.empty()) return static_cast<int64_t>(Samples.size()) / (Channels > 0 ? Channels : 1);
        return static_cast<int64_t>(std::llround(static_cast<double>(Length) * Frequency));
    }
    float LengthSeconds() const { return Frequency > 0 ? static_cast<float>(SampleCount()) / Frequency : 0.0f; }
};

}  // namespace platform::audio
