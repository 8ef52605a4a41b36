/*
 * Checks the mixer's sample arithmetic, the SDL backend's frame stepping and the WAV loader. The
 * mixer tests use short ramp clips whose sample values reveal which clip frame was read, so
 * expected outputs can be worked out by hand. The backend test advances time in sixtieths of a
 * second and follows both the returned samples and the source's position. The loader tests read
 * files from the folder named by PS_CONTENT_DIR, or write small files to a temporary folder, and
 * expect a null clip for data that is refused.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/log/log.h"
#include "platform/sdl/audio_mixer.h"
#include "platform/sdl/sdl_audio_backend.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wav_bytes.h"

namespace platform::sdl {
namespace {

// Builds an interleaved clip in which frame i holds i / 10 on the first channel and the negated
// value on the others. A sample of .2 therefore came from frame 2, and values in between show
// interpolation.
std::shared_ptr<audio::AudioClip> Ramp(int frames, int rate = 10, int channels = 1) {
    auto clip = std::make_shared<audio::AudioClip>();
    clip->Name = "ramp";
    clip->Frequency = rate;
    clip->Channels = channels;
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) clip->Samples.push_back(float(i) / 10.0f * (c == 0 ? 1.0f : -1.0f));
    return clip;
}

// Mixes one source into a zeroed buffer with an empty resolver, so the clip must carry its own
// samples. The source is const and its position does not advance, which lets a test mix repeatedly
// from the same starting point.
std::vector<float> Mix(const audio::AudioSource& source, int frames, MixFormat format) {
    std::vector<float> out(size_t(frames * format.Channels), 0.0f);
    MixSources({&source}, {}, out.data(), frames, format);
    return out;
}

void ExpectSamples(const std::vector<float>& got, const std::vector<float>& want, const char* what) {
    // Stops this helper before the loop could index past the shorter vector. A fatal assertion
    // leaves only the helper, so the calling test carries on.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-5f) << what << " sample " << i;
}

TEST(AudioMixer, VolumePitchLoopEndAndChannels) {
    audio::AudioSource source;
    source.SetClip(Ramp(4));  // 0, .1, .2, .3 at 10 Hz
    source.Play();
    const MixFormat mono{10, 1}, stereo{10, 2};

    source.SetVolume(0.5f);
    ExpectSamples(Mix(source, 6, mono), {0, .05f, .1f, .15f, 0, 0}, "half volume, stops at the end");
    source.SetVolume(1.0f);
    ExpectSamples(Mix(source, 3, stereo), {0, 0, .1f, .1f, .2f, .2f}, "mono clip on both channels");

    // Reads clip frames 0, 2 and 4; frame 4 is past the end of a four-frame clip and gives
    // silence.
    source.SetPitch(2.0f);
    ExpectSamples(Mix(source, 3, mono), {0, .2f, 0}, "double pitch skips every other frame");
    // Advances half a clip frame per output frame, so position 0.5 gives the midpoint of 0 and .1,
    // which is .05.
    source.SetPitch(0.5f);
    ExpectSamples(Mix(source, 4, mono), {0, .05f, .1f, .15f}, "half pitch interpolates");
    source.SetPitch(1.0f);

    source.SetLoop(true);
    ExpectSamples(Mix(source, 6, mono), {0, .1f, .2f, .3f, 0, .1f}, "a loop wraps");
    source.SetLoop(false);

    // A 10 Hz clip at 20 Hz output also steps by 10 / 20 = 0.5 clip frames, hence the same numbers
    // as half pitch.
    ExpectSamples(Mix(source, 4, MixFormat{20, 1}), {0, .05f, .1f, .15f}, "a faster output rate resamples");

    source.SetTimeSamples(2);
    ExpectSamples(Mix(source, 3, mono), {.2f, .3f, 0}, "from the play position");

    source.SetMute(true);
    ExpectSamples(Mix(source, 2, mono), {0, 0}, "muted");
    source.SetMute(false);
    source.Pause();
    ExpectSamples(Mix(source, 2, mono), {0, 0}, "paused");
    source.Stop();
    ExpectSamples(Mix(source, 2, mono), {0, 0}, "stopped");

    audio::AudioSource wide;
    wide.SetClip(Ramp(2, 10, 2));  // left 0, .1; right 0, -.1
    wide.Play();
    ExpectSamples(Mix(wide, 2, stereo), {0, 0, .1f, -.1f}, "stereo kept");
    // The channels are opposite in sign, so frame 1 averages .1 and -.1 to 0.
    ExpectSamples(Mix(wide, 2, mono), {0, 0}, "stereo into mono averages");
}

TEST(AudioMixer, ClipsWithoutSamplesAreFoundByNameAtTheirOwnRate) {
    // The game's clip: a name and a length at 20 Hz; the decoded sound is at 10 Hz.
    auto named = std::make_shared<audio::AudioClip>();
    named->Name = "pickup";
    named->Frequency = 20;
    named->Length = 0.4f;
    audio::AudioSource source;
    source.SetClip(named);
    source.Play();
    // The position counts frames at the named clip's rate, not the decoded one's: 4 / 20 = 0.2 s,
    // then 0.2 * 10 = decoded frame 2. Using 4 directly would land past the end of the four
    // decoded frames.
    source.SetTimeSamples(4);  // 0.2 s in
    auto decoded = Ramp(4);
    std::vector<std::string> asked;
    // Records the names it is asked for, so the test can check that one mix call looks the clip up
    // once rather than once per output frame.
    ClipResolver resolve = [&](const audio::AudioClip& clip) -> std::shared_ptr<const audio::AudioClip> {
        asked.push_back(clip.Name);
        return clip.Name == "pickup" ? decoded : nullptr;
    };
    std::vector<float> out(3, 0.0f);
    MixSources({&source}, resolve, out.data(), 3, MixFormat{10, 1});
    ExpectSamples(out, {.2f, .3f, 0}, "0.2 s in is the decoded frame 2");
    EXPECT_EQ(asked, std::vector<std::string>{"pickup"});
}

TEST(AudioMixer, ClampsTheSum) {
    std::vector<float> samples = {-3.0f, -0.5f, 0.5f, 2.0f};
    // Clamps in place to -1..1; values already inside the range must come through unchanged.
    ClampSamples(samples.data(), samples.size());
    EXPECT_EQ(samples, (std::vector<float>{-1.0f, -0.5f, 0.5f, 1.0f}));
}

TEST(SdlAudioBackend, MixesEachFrameAndMovesSourcesLikeTheHeadlessBackend) {
    SdlAudioBackend backend(nullptr, MixFormat{1000, 2});
    audio::AudioSource& source = backend.CreateSource("sfx");
    auto clip = Ramp(100, 1000);  // 0.1 s
    source.SetClip(clip);
    source.Play();
    // 1/60 s at 1000 Hz: 16 frames, the 0.67 left over carried into the next frame.
    const auto& first = backend.Advance(1.0 / 60.0);
    // 16 frames of two channels make 32 samples. Index 2 is the left sample of frame 1, where the
    // ramp holds 0.1.
    ASSERT_EQ(first.size(), 32u);
    EXPECT_NEAR(first[2], 0.1f, 1e-5f);
    EXPECT_EQ(source.TimeSamples(), 16);
    EXPECT_EQ(backend.Advance(1.0 / 60.0).size(), 34u);  // 16.67 + 0.67 -> 17 frames
    // 16 + 17 = 33: the position moves by the whole frames that were mixed.
    EXPECT_EQ(source.TimeSamples(), 33);
    // Twelve steps in total come to about 200 frames, well past the clip's 100.
    for (int i = 0; i < 10; ++i) backend.Advance(1.0 / 60.0);
    EXPECT_FALSE(source.IsPlaying());  // a non-looping source ends at its clip's end
    backend.DestroySource(source);
    EXPECT_EQ(backend.SourceCount(), 0u);
}

TEST(SdlAudioBackend, LoadsTheGameSoundsAtTheLengthsTheDatabaseGives) {
    const char* content = std::getenv("PS_CONTENT_DIR");
    ASSERT_TRUE(content) << "PS_CONTENT_DIR names the content folder";
    std::ifstream in(std::string(content) + "/resources/AudioDatabase.json");
    // With exceptions turned off, a missing or malformed file gives a discarded value, which the
    // is_object check below rejects.
    const nlohmann::json database = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(database.is_object());
    std::ifstream catalogueFile(std::string(content) + "/catalogue.json");
    const nlohmann::json catalogue = nlohmann::json::parse(catalogueFile, nullptr, false);
    int checked = 0;
    for (const auto& entry : database["audioClips"]) {
        std::string path;
        // The database names a clip by key and the catalogue maps that key to a path. A key
        // without an entry leaves the path empty and fails the test.
        for (const auto& asset : catalogue["entries"])
            if (asset["key"] == entry["audioClip"]) path = asset["path"];
        ASSERT_FALSE(path.empty()) << entry["audioClipName"];
        auto clip = LoadWav(std::string(content) + "/" + path, entry["audioClipName"]);
        ASSERT_TRUE(clip) << path;
        EXPECT_NEAR(clip->LengthSeconds(), entry["length"].get<float>(), 0.001f) << path;
        EXPECT_FALSE(clip->Samples.empty());
        ++checked;
    }
    // Keeps the test from passing when the database lists few clips or none, since the loop would
    // then check little.
    EXPECT_GE(checked, 4);

    ::test::TempDir dir;
    EXPECT_EQ(LoadWav(dir.Write("bad.wav", "not a wav"), "bad"), nullptr);
}

TEST(SdlAudioBackend, AWavInMemoryReadsAsTheSameFileDoes) {
    const char* content = std::getenv("PS_CONTENT_DIR");
    ASSERT_TRUE(content) << "PS_CONTENT_DIR names the content folder";
    const std::string path = std::string(content) + "/sounds/click.wav";
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses keep this from being parsed as a function declaration. The stream is
    // opened as binary so that no newline translation alters the bytes.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto fromFile = LoadWav(path, "click");
    auto fromMemory = DecodeWav(bytes, "click");
    ASSERT_TRUE(fromFile && fromMemory);
    EXPECT_EQ(fromMemory->Frequency, fromFile->Frequency);
    EXPECT_EQ(fromMemory->Channels, fromFile->Channels);
    EXPECT_EQ(fromMemory->Samples, fromFile->Samples);

    const std::string text = "not a wav";
    EXPECT_EQ(DecodeWav(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), "bad"), nullptr);
}

// Files whose header does not fit what the mixer can play are refused with a logged
// error before SDL reads them: nothing is allocated for a data chunk the file does not
// hold, an empty chunk reaches no copy, and three or four channels are not turned into
// a clip whose samples are not whole frames.
TEST(SdlAudioBackend, WavFilesThatFailTheHeaderCheckAreRefused) {
    ::test::TempDir dir;
    // Fields not named keep the layout's defaults. The huge case declares 0xFFFFFFFF bytes of data
    // but holds only 32 frames.
    const std::pair<const char*, ::test::WavLayout> cases[] = {
        {"huge", {.Frames = 32, .DeclaredData = 0xFFFFFFFFu}},
        {"empty", {.Frames = 0}},
        {"three", {.Channels = 3, .Frames = 5}},
        {"four", {.Channels = 4, .Frames = 5}},
    };
    for (const auto& [name, layout] : cases) {
        // A fresh capture for each case, so the count of one covers that file's error alone.
        platform::ScopedLogCapture capture;
        EXPECT_EQ(LoadWav(dir.Write(std::string(name) + ".wav", ::test::WavBytes(layout)), name), nullptr) << name;
        EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, std::string(name) + ".wav"), 1u) << name;
    }
    // A well-formed stereo file must still load: 7 frames * 2 channels = 14 samples.
    const auto stereo = LoadWav(dir.Write("stereo.wav", ::test::WavBytes({.Channels = 2, .Rate = 22050, .Frames = 7})), "stereo");
    ASSERT_TRUE(stereo);
    EXPECT_EQ(stereo->Channels, 2);
    EXPECT_EQ(stereo->Samples.size(), 14u);
}

}  // namespace
}  // namespace platform::sdl
