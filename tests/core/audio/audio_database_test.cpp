#include "core/audio/audio_database.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/assets/asset_store.h"
#include "platform/log/log.h"
#include "tests/support/temp_dir.h"
#include "tests/support/wav_bytes.h"

namespace core {
namespace {

// An entry with a member of the wrong kind, or out of its range, is left out with an
// error naming the database and the member; the good entries stay.
TEST(AudioDatabase, EntriesWithBadMembersAreLeftOutNamingTheMember) {
    platform::ScopedLogCapture capture;
    const auto database = AudioDatabase::FromJson(nlohmann::json::parse(R"({"audioClips": [
        {"audioClipName": "tap", "audioClip": "k", "volume": 0.5, "loop": false, "length": 0.2},
        {"audioClipName": "loud", "volume": "very"},
        {"audioClipName": "louder", "volume": 5},
        {"audioClipName": "looping", "loop": "yes"},
        {"audioClipName": "long", "length": -1},
        {"audioClipName": "clip", "audioClip": 12},
        {"volume": 1},
        {"audioClipName": 7},
        "tap"]})"), "Sounds.json");
    ASSERT_EQ(database->AudioClips.size(), 1u);
    EXPECT_EQ(database->AudioClips[0].AudioClipName, "tap");
    EXPECT_EQ(database->AudioClips[0].AudioClip.Key(), "k");
    for (const char* named : {"(loud): \"volume\"", "(louder): \"volume\"", "(looping): \"loop\"", "(long): \"length\"",
                              "(clip): \"audioClip\"", "entry 6: \"audioClipName\" is missing",
                              "entry 7: \"audioClipName\" must be a string", "entry 8: not an object"})
        EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, named), 1u) << named;
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "'Sounds.json'"), 8u);
}

// A clip file that is not a WAV the game can play is found at start-up: its sounds stay
// silent (logged once per sound, naming the file) instead of failing at every play.
TEST(AudioDatabase, SoundsWhoseFileCannotBePlayedAreSilenced) {
    ::test::TempDir dir;
    dir.Write("sounds/good.wav", ::test::WavBytes({}));
    dir.Write("sounds/bad.wav", ::test::WavBytes({.Frames = 32, .DeclaredData = 0xFFFFFFFFu}));
    platform::assets::AssetStore store({dir.Path()});
    ASSERT_TRUE(store.LoadCatalogueText(R"([
        {"key": "good", "type": "AudioClip", "path": "sounds/good.wav"},
        {"key": "bad", "type": "AudioClip", "path": "sounds/bad.wav"}])"));
    const auto database = AudioDatabase::FromJson(nlohmann::json::parse(R"({"audioClips": [
        {"audioClipName": "a", "audioClip": "good"}, {"audioClipName": "b", "audioClip": "bad"},
        {"audioClipName": "c", "audioClip": "bad"}, {"audioClipName": "d", "audioClip": "elsewhere"}]})"));
    platform::ScopedLogCapture capture;
    database->SilenceUnplayableClips(store);
    ASSERT_EQ(database->AudioClips.size(), 4u);
    EXPECT_EQ(database->AudioClips[0].AudioClip.Key(), "good");
    EXPECT_FALSE(database->AudioClips[1].AudioClip.RuntimeKeyIsValid());
    EXPECT_FALSE(database->AudioClips[2].AudioClip.RuntimeKeyIsValid());
    EXPECT_EQ(database->AudioClips[3].AudioClip.Key(), "elsewhere");
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error, "'sounds/bad.wav': the data chunk declares 4294967295 bytes"), 2u);
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Error), 2u);
}

}  // namespace
}  // namespace core
