/*
 * Walks the RIFF chunks from byte 12 until it meets the sample data, checking each declared size
 * against the bytes left before relying on it. The format chunk has to come first, because the
 * data chunk is trimmed to whole frames with the frame size read there. The first data chunk ends
 * the walk, so whatever follows it is not looked at.
 */
#include "platform/audio/wav_header.h"

#include <cstring>

#include "platform/log/log.h"

namespace platform::audio {

namespace {

constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMinFrequency = 1000;
constexpr int kMaxFrequency = 384000;

// Builds the value from little-endian bytes one at a time, so neither the host's byte order nor
// the alignment of p matters. The caller makes sure the bytes exist.
uint16_t U16(const uint8_t* p) { return uint16_t(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24); }
bool Tag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

bool BitsFit(uint16_t format, int bits) {
    if (format == WavInfo::FormatFloat) return bits == 32;
    return bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

}  // namespace

std::optional<WavInfo> ReadWavHeader(std::span<const uint8_t> bytes, std::string& error) {
    const auto fail = [&error](std::string why) -> std::optional<WavInfo> {
        error = std::move(why);
        return std::nullopt;
    };
    if (bytes.size() < 12 || !Tag(bytes.data(), "RIFF") || !Tag(bytes.data() + 8, "WAVE"))
        return fail("not a RIFF WAVE file");
    if (bytes.size() > kMaxWavFileBytes)
        return fail(Str("the file has ", bytes.size(), " bytes, more than a clip may (", kMaxWavFileBytes, ")"));

    WavInfo info;
    bool haveFormat = false;
    size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const uint8_t* chunk = bytes.data() + at;
        const uint64_t size = U32(chunk + 4);
        // Cannot wrap below zero, as the loop condition guarantees the 8 header bytes.
        const uint64_t left = bytes.size() - at - 8;
        if (Tag(chunk, "fmt ")) {
            if (size < 16 || size > left) return fail(Str("the format chunk declares ", size, " bytes, the file has ", left, " after it"));
            const uint8_t* f = chunk + 8;
            uint16_t format = U16(f);
            if (format == kFormatExtensible) {
                // The extensible form holds the real format code at the start of its sub-format
                // field, 24 bytes in, and is 40 bytes long in full.
                if (size < 40) return fail("the extensible format chunk is short");
                format = U16(f + 24);
            }
            if (format != WavInfo::FormatPcm && format != WavInfo::FormatFloat)
                return fail(Str("format ", format, " is compressed; only PCM and float sound is played"));
            info.Format = format;
            info.Channels = U16(f + 2);
            const uint32_t rate = U32(f + 4);
            info.BlockAlign = U16(f + 12);
            info.BitsPerSample = U16(f + 14);
            if (info.Channels < 1 || info.Channels > 2)
                return fail(Str(info.Channels, " channels: only mono and stereo sound can be mixed"));
            if (rate < uint32_t(kMinFrequency) || rate > uint32_t(kMaxFrequency))
                return fail(Str("a rate of ", rate, " a second is outside ", kMinFrequency, " to ", kMaxFrequency));
            info.Frequency = int(rate);
            if (!BitsFit(format, info.BitsPerSample))
                return fail(Str(info.BitsPerSample, "-bit samples cannot be played"));
            // For 16-bit stereo this expects 2 * 16 / 8 = 4 bytes. Channels and bits have passed
            // their checks by now, so an accepted frame size is never zero, which the remainder
            // taken for the data chunk depends on.
            if (info.BlockAlign != info.Channels * info.BitsPerSample / 8)
                return fail(Str("a frame of ", info.BlockAlign, " bytes does not match ", info.Channels, " channels of ",
                                info.BitsPerSample, " bits"));
            haveFormat = true;
        } else if (Tag(chunk, "data")) {
            if (!haveFormat) return fail("the data chunk comes before the format chunk");
            if (size > left) return fail(Str("the data chunk declares ", size, " bytes, the file has ", left, " after it"));
            if (size > kMaxWavDataBytes)
                return fail(Str("the data chunk has ", size, " bytes, more than a clip may (", kMaxWavDataBytes, ")"));
            info.DataOffset = at + 8;
            // A trailing part of a frame is no sample.
            info.DataBytes = size_t(size) - size_t(size) % size_t(info.BlockAlign);
            // With 4-byte frames, 4099 bytes were cut to 4096, while a chunk of 3 bytes comes to 0
            // and is refused.
            if (info.DataBytes == 0) return fail("the data chunk holds no sample frame");
            return info;
        } else if (size > left) {
            return fail(Str("a chunk declares ", size, " bytes, the file has ", left, " after it"));
        }
        // A chunk of 5 bytes moves on by 8 + 5 + 1 = 14. The size was found to fit, so this passes
        // the end by one pad byte at most, and the loop then stops.
        at += 8 + size_t(size) + size_t(size & 1);  // chunks are padded to an even size
    }
    return fail(haveFormat ? "there is no data chunk" : "there is no format chunk");
}

}  // namespace platform::audio
