#pragma once
// The header of a WAV file, read and checked before any sample is decoded: the chunks
// must lie inside the file, the sound must be plain PCM or float in one or two channels
// (what the mixer can play), and its data must hold at least one sample frame and stay
// under the clip size cap. A file that fails is refused with the reason, so a short file
// declaring a huge data chunk never makes anyone allocate for it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace platform::audio {

struct WavInfo {
    static constexpr uint16_t FormatPcm = 1;
    static constexpr uint16_t FormatFloat = 3;

    uint16_t Format = FormatPcm;  // PCM or float (an extensible header gives its sub-format)
    int Channels = 0;             // 1 or 2
    int Frequency = 0;            // sample frames a second
    int BitsPerSample = 0;
    int BlockAlign = 0;           // bytes of one sample frame
    size_t DataOffset = 0;        // where the samples start in the file
    size_t DataBytes = 0;         // whole sample frames only
    int64_t Frames() const { return BlockAlign > 0 ? static_cast<int64_t>(DataBytes / size_t(BlockAlign)) : 0; }
};

// The largest data chunk a clip may have: a little over three minutes of 16-bit stereo
// at 44.1 kHz. Decoded as float samples a clip takes at most twice (8-bit: four times) this.
inline constexpr size_t kMaxWavDataBytes = size_t(32) << 20;
// A file may carry other chunks (names, markers) besides its samples.
inline constexpr size_t kMaxWavFileBytes = kMaxWavDataBytes + (size_t(1) << 20);

// The header of the file in `bytes` (the whole file). None, with the reason in `error`,
// when it is not a WAV file the game can play.
std::optional<WavInfo> ReadWavHeader(std::span<const uint8_t> bytes, std::string& error);

}  // namespace platform::audio
