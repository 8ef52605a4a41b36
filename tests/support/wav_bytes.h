#pragma once
// WAV files made in memory for the sound readers' tests: a RIFF header, a format chunk
// and a data chunk of silence, with every field open to being wrong on purpose.

#include <cstdint>
#include <optional>
#include <string>

namespace test {

struct WavLayout {
    uint16_t Format = 1;  // PCM
    uint16_t Channels = 1;
    uint32_t Rate = 8000;
    uint16_t Bits = 16;
    uint32_t Frames = 100;
    std::optional<uint16_t> BlockAlign{};   // default: channels x bits / 8
    std::optional<uint32_t> DeclaredData{}; // the data chunk's size field; default: what follows
    size_t ExtraDataBytes = 0;              // bytes after the frames (a part of a frame)
};

inline std::string WavBytes(const WavLayout& layout) {
    const auto u16 = [](std::string& out, uint16_t v) { out += char(v & 0xFF), out += char(v >> 8); };
    const auto u32 = [&](std::string& out, uint32_t v) { u16(out, uint16_t(v & 0xFFFF)), u16(out, uint16_t(v >> 16)); };
    const uint16_t align = layout.BlockAlign.value_or(uint16_t(layout.Channels * layout.Bits / 8));
    const size_t data = size_t(layout.Frames) * (layout.Channels * layout.Bits / 8) + layout.ExtraDataBytes;
    std::string out = "RIFF";
    u32(out, uint32_t(4 + 24 + 8 + data));
    out += "WAVEfmt ";
    u32(out, 16);
    u16(out, layout.Format);
    u16(out, layout.Channels);
    u32(out, layout.Rate);
    u32(out, layout.Rate * align);
    u16(out, align);
    u16(out, layout.Bits);
    out += "data";
    u32(out, layout.DeclaredData.value_or(uint32_t(data)));
    out += std::string(data, '\0');
    return out;
}

}  // namespace test
