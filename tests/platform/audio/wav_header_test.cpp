/*
 * Feeds WAV files built in memory to the header reader and checks the fields it returns or the
 * reason it gives for refusing. The accepted cases fix how frames are counted from data bytes; the
 * refused ones each pair a malformed header with a piece of the expected error.
 */
#include "platform/audio/wav_header.h"

#include <gtest/gtest.h>

#include "tests/support/wav_bytes.h"

namespace platform::audio {
namespace {

// The byte view points into the string without copying it, so bytes must live until the call
// returns. An empty optional means refusal, with the reason in error.
std::optional<WavInfo> Read(const std::string& bytes, std::string& error) {
    return ReadWavHeader({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, error);
}

TEST(WavHeader, ReadsPlainPcmAndFloatInOneOrTwoChannels) {
    std::string error;
    const auto mono = Read(::test::WavBytes({}), error);
    ASSERT_TRUE(mono) << error;
    EXPECT_EQ(mono->Channels, 1);
    EXPECT_EQ(mono->Frequency, 8000);
    EXPECT_EQ(mono->Frames(), 100);
    // 12 bytes of RIFF header, 24 of format chunk and 8 of data chunk header come before the
    // samples.
    EXPECT_EQ(mono->DataOffset, 44u);

    // A stereo frame of 32-bit samples takes 8 bytes. The data is 85 bytes long, which rounds down
    // to 80, or 10 frames.
    const auto stereo = Read(::test::WavBytes({.Format = 3, .Channels = 2, .Bits = 32, .Frames = 10, .ExtraDataBytes = 5}), error);
    ASSERT_TRUE(stereo) << error;
    EXPECT_EQ(stereo->Format, WavInfo::FormatFloat);
    EXPECT_EQ(stereo->Frames(), 10) << "a part of a frame at the end is no sample";
    EXPECT_EQ(stereo->DataBytes, 80u);
}

// The header is checked against the file before anything is allocated for it.
TEST(WavHeader, RefusesWhatDoesNotFitTheFileOrCannotBeMixed) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* why;
    };
    // Default samples take 2 bytes, so 32 mono frames are 64 bytes and a declared 65 is one too
    // many. Cutting at byte 30 leaves 10 of the 16 format bytes; cutting at 36 ends exactly after
    // the format chunk.
    const Case cases[] = {
        {"4 GB declared in 108 bytes", ::test::WavBytes({.Frames = 32, .DeclaredData = 0xFFFFFFFFu}), "declares 4294967295 bytes"},
        {"data past the end", ::test::WavBytes({.Frames = 32, .DeclaredData = 65}), "the file has 64"},
        {"no samples", ::test::WavBytes({.Frames = 0}), "no sample frame"},
        {"less than a frame", ::test::WavBytes({.Channels = 2, .Frames = 0, .ExtraDataBytes = 3}), "no sample frame"},
        {"three channels", ::test::WavBytes({.Channels = 3}), "3 channels"},
        {"four channels", ::test::WavBytes({.Channels = 4}), "4 channels"},
        {"no channels", ::test::WavBytes({.Channels = 0}), "0 channels"},
        {"compressed", ::test::WavBytes({.Format = 2, .Bits = 4}), "compressed"},
        {"odd bits", ::test::WavBytes({.Bits = 12}), "12-bit"},
        {"frame size", ::test::WavBytes({.BlockAlign = 7}), "does not match"},
        {"no rate", ::test::WavBytes({.Rate = 0}), "a rate of 0"},
        {"cut in the format", ::test::WavBytes({}).substr(0, 30), "format chunk declares"},
        {"not RIFF", "RIFX" + ::test::WavBytes({}).substr(4), "not a RIFF WAVE"},
        {"empty", "", "not a RIFF WAVE"},
        {"no data chunk", ::test::WavBytes({}).substr(0, 36), "no data chunk"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Read(c.bytes, error)) << c.name;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.name << ": " << error;
    }
    // Too long a clip, with a file that really holds it.
    std::string error;
    // At 2 bytes a frame, half the limit plus one frame is just over the limit.
    const uint32_t frames = uint32_t(kMaxWavDataBytes / 2 + 1);
    EXPECT_FALSE(Read(::test::WavBytes({.Frames = frames}), error));
    EXPECT_NE(error.find("more than a clip may"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform::audio
