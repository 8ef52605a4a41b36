/*
 * Runs the audio manager on a null backend and a hand-stepped frame clock, so that play lengths,
 * cooldowns and fades can be checked to the exact frame. The asset store, the backend and the
 * manager share that one clock, and stepping it is what loads clips, moves playback and fades
 * volumes. Tests start sounds through two fixture helpers that hand back the reported SoundInfo,
 * or null when the play was refused. The manager is built on first use, which lets a test discard
 * it and build another over the same preferences.
 */
#include "core/audio/audio_manager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/audio/null_audio_backend.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "tests/support/memory_preferences.h"
#include "tests/support/temp_dir.h"

namespace core {
namespace {

using platform::LogLevel;
using platform::ScopedLogCapture;

// Frames of 0.05 s; clips load on the frame after a play is requested.
class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() {
        // The clip files hold four bytes and no audio data, so the durations the tests count on
        // are the "length" values of the database below. "tap" and "loop" share one clip but
        // differ in looping, and "broken" has a database entry whose key is absent from the
        // catalogue, so it fails at loading and not at the name lookup.
        m_content.Write("clips/tap.wav", "RIFF");
        m_content.Write("clips/music.wav", "RIFF");
        EXPECT_TRUE(m_store.LoadCatalogueText(R"([
            {"key": "tap-clip", "name": "tap", "type": "AudioClip", "path": "clips/tap.wav"},
            {"key": "music-clip", "name": "music", "type": "AudioClip", "path": "clips/music.wav"}])"));
        m_database = AudioDatabase::FromJson(nlohmann::json::parse(R"({"audioClips": [
            {"audioClipName": "tap", "audioClip": "tap-clip", "volume": 0.8, "length": 0.5},
            {"audioClipName": "loop", "audioClip": "tap-clip", "loop": true, "length": 0.5},
            {"audioClipName": "broken", "audioClip": "no-such-key", "length": 0.5},
            {"audioClipName": "music", "audioClip": "music-clip", "volume": 0.6, "loop": true, "length": 30}]})"));
    }
    // Twenty frames make one second; the frame counts in the tests are seconds divided by 0.05.
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) m_frames.Advance(0.05, 0.05);
    }
    // Built on the first call, so anything a test stores in m_prefs before that is already there
    // when the manager starts. After m_manager.reset() the next call builds a new one from the
    // same database, backend and preferences.
    AudioManager& Manager() {
        if (!m_manager) m_manager = std::make_unique<AudioManager>(*m_database, m_provider, m_prefs, m_backend, &m_frames);
        return *m_manager;
    }
    // Plays and steps until the play has been reported.
    std::shared_ptr<SoundInfo> Play(const std::string& name, float pitch = 1.0f, float cooldown = 0.0f,
                                    const std::string& group = {}, IAudioManager::StopCallback onStop = {}) {
        std::shared_ptr<SoundInfo> info;
        // A refused play also reports, with a null info, so a separate flag is needed to tell a
        // refusal from no report at all. A report made inside PlaySound costs no frame, because
        // the loop below checks the flag before stepping.
        bool reported = false;
        Manager().PlaySound(name, pitch, cooldown, group, std::move(onStop), [&](std::shared_ptr<SoundInfo> s) {
            info = std::move(s);
            reported = true;
        });
        for (int i = 0; i < 3 && !reported; ++i) Frames();
        EXPECT_TRUE(reported);
        return info;
    }
    // Unlike Play, this steps exactly one frame even when the music starts at once, so the fade
    // figures in the tests must allow for that frame. The result is null if the request was
    // refused or has not been reported by then.
    std::shared_ptr<SoundInfo> Music(const std::string& name, float fadeTime) {
        std::shared_ptr<SoundInfo> info;
        Manager().PlayMusic(name, fadeTime, {}, {}, [&](std::shared_ptr<SoundInfo> s) { info = std::move(s); });
        Frames();
        return info;
    }

    // The declaration order matters: the store takes the path of m_content and the address of
    // m_frames, and the provider takes the store. Members are destroyed in reverse, so the manager
    // goes first, while the objects it was built on still exist.
    test::TempDir m_content;
    platform::rx::FrameScheduler m_frames;
    platform::assets::AssetStore m_store{{m_content.Path(), &m_frames}};
    AssetsProvider m_provider{m_store};
    test::MemoryPreferences m_prefs;
    platform::audio::NullAudioBackend m_backend{&m_frames};
    std::shared_ptr<AudioDatabase> m_database;
    std::unique_ptr<AudioManager> m_manager;
};

TEST_F(AudioManagerTest, SoundPlaysForItsLengthOverPitchThenReturnsItsSource) {
    struct Case { float pitch; int frames; };
    // The 0.5 s clip lasts 0.5 / 0.05 = 10 frames at pitch 1 and half as many at pitch 2.
    for (Case c : {Case{1.0f, 10}, Case{2.0f, 5}}) {
        SCOPED_TRACE(c.pitch);
        int stops = 0;
        auto info = Play("tap", c.pitch, 0.0f, {}, [&] { ++stops; });
        ASSERT_TRUE(info);
        EXPECT_EQ(info->SoundName(), "tap");
        EXPECT_EQ(info->Id().size(), 36u);
        auto* source = Manager().GetSourceSound("tap");
        ASSERT_TRUE(source);
        EXPECT_FLOAT_EQ(source->Volume(), 0.8f);
        EXPECT_FLOAT_EQ(source->Pitch(), c.pitch);
        Frames(c.frames - 1);
        EXPECT_TRUE(Manager().IsPlayingSound("tap"));
        Frames(1);
        EXPECT_FALSE(Manager().IsPlayingSound("tap"));
        // The source falls silent on its last frame, but one more is allowed for the manager to
        // see it, run the stop callback and give the source back.
        Frames(1);
        EXPECT_TRUE(info->IsCompleted());
        EXPECT_EQ(stops, 1);
        EXPECT_EQ(Manager().GetSourceSound("tap"), nullptr);
        // Equal counts mean that no source the pool has made is still handed out.
        EXPECT_EQ(Manager().Pool().CountInactive(), Manager().Pool().CountAll());
    }
}

TEST_F(AudioManagerTest, RefusedPlaysReportNoneWithAWarning) {
    ScopedLogCapture cap;
    // An empty name and an unknown name are both reported through the callback as null, each with
    // a warning of its own.
    EXPECT_FALSE(Play(""));
    EXPECT_FALSE(Play("nothing"));
    EXPECT_EQ(cap.Sink().Count(LogLevel::Warning, "Can't play sound with empty name"), 1u);
    EXPECT_EQ(cap.Sink().Count(LogLevel::Warning, "Can't find audio config with sound name nothing"), 1u);
    // A clip that does not load never starts; its source goes back.
    EXPECT_FALSE(Play("broken"));
    EXPECT_TRUE(Manager().Live().empty());
    EXPECT_EQ(Manager().Pool().CountInactive(), Manager().Pool().CountAll());
    // Names without a live sound do nothing.
    Manager().StopSound("tap");
    Manager().PauseSound("nothing");
    Manager().StopGroup("none");
    Manager().ChangeVolumeGroup("none", 0.0f, 1.0f);
    EXPECT_FALSE(Manager().IsPlayingSound("nothing"));
    EXPECT_EQ(Manager().GetSourceSound("nothing"), nullptr);
    // The length is looked up by name without playing anything; an unknown name gives 0.
    EXPECT_FLOAT_EQ(Manager().GetClipLength("nothing"), 0.0f);
    EXPECT_FLOAT_EQ(Manager().GetClipLength("music"), 30.0f);
}

// The cooldown belongs to the manager and not to one sound: the one set by "tap" refuses "loop",
// while "tap" itself plays on.
TEST_F(AudioManagerTest, CooldownBlocksEveryOtherSoundUntilItRunsOut) {
    ScopedLogCapture cap;
    auto first = Play("tap", 1.0f, 0.2f);  // one frame of the cooldown passes while it loads
    ASSERT_TRUE(first);
    EXPECT_TRUE(Manager().IsCooldown());
    EXPECT_FALSE(Play("loop"));
    EXPECT_EQ(cap.Sink().Count(LogLevel::Warning, "Can't play sound because cooldown in progress"), 1u);
    EXPECT_TRUE(Manager().IsPlayingSound("tap"));
    // 0.2 s is four frames. One went by in the first Play and the refused play used none, so these
    // two bring the time to 0.15 s and the next one ends the cooldown.
    Frames(2);
    EXPECT_TRUE(Manager().IsCooldown());
    Frames(1);  // 0.2 s since the play
    EXPECT_FALSE(Manager().IsCooldown());
    EXPECT_TRUE(Play("loop"));
}

TEST_F(AudioManagerTest, GroupsStopPauseResumeAndReplay) {
    int stops = 0;
    auto a = Play("tap", 1.0f, 0.0f, "ui", [&] { ++stops; });
    auto b = Play("loop", 1.0f, 0.0f, "ui");
    auto other = Play("loop", 1.0f, 0.0f, "world");
    ASSERT_TRUE(a && b && other);
    Manager().PauseGroup("ui");
    // Twice the length of "tap", so it would have ended had its position kept moving. A paused
    // source is not playing either, and the manager must not take that for the end of the sound.
    Frames(20);
    EXPECT_FALSE(Manager().IsPlayingSound("tap"));
    EXPECT_FALSE(a->IsCompleted());
    EXPECT_TRUE(other->Command()->Source()->IsPlaying());
    Manager().ResumePlayGroup("ui");
    EXPECT_TRUE(Manager().IsPlayingSound("tap"));

    // Moves the resumed sound off its first sample, so that the rewind by PlayGroup can be seen.
    Frames(4);
    auto* tapSource = a->Command()->Source();
    EXPECT_GT(tapSource->TimeSamples(), 0);
    Manager().PlayGroup("ui");  // from the start again
    EXPECT_EQ(tapSource->TimeSamples(), 0);
    EXPECT_TRUE(tapSource->IsPlaying());

    Manager().StopGroup("ui");
    EXPECT_TRUE(a->IsCompleted());
    EXPECT_TRUE(b->IsCompleted());
    EXPECT_FALSE(other->IsCompleted());
    EXPECT_EQ(stops, 1);
    // Steps well past the clip's length to show that the stop callback does not run a second time.
    Frames(20);
    EXPECT_EQ(stops, 1);
}

TEST_F(AudioManagerTest, MusicFadesInIsRefusedWhilePlayingAndFadesOnRequest) {
    ScopedLogCapture cap;
    auto music = Music("music", 1.0f);
    ASSERT_TRUE(music);
    auto* source = Manager().GetSourceMusic();
    ASSERT_TRUE(source);
    // The helper's single frame went into loading the clip, so the fade has not moved yet.
    EXPECT_FLOAT_EQ(source->Volume(), 0.0f);
    Frames(10);  // half of the fade
    EXPECT_NEAR(source->Volume(), 0.3f, 1e-4f);
    Frames(10);
    EXPECT_NEAR(source->Volume(), 0.6f, 1e-4f);
    // Steps beyond the one-second fade: the volume must stay at the database value of 0.6 and not
    // climb on.
    Frames(5);
    EXPECT_NEAR(source->Volume(), 0.6f, 1e-4f);

    EXPECT_FALSE(Music("music", 1.0f));
    EXPECT_EQ(cap.Sink().Count(LogLevel::Warning, "music with clip name music already playing"), 1u);
    EXPECT_TRUE(Manager().IsPlayingMusic());

    // The arguments are the target volume and the seconds to reach it. From 0.6 to 0.2 over ten
    // frames, the halfway point after five is 0.4.
    Manager().ChangeVolumeMusic(0.2f, 0.5f);
    Frames(5);
    EXPECT_NEAR(source->Volume(), 0.4f, 1e-4f);
    Frames(5);
    EXPECT_NEAR(source->Volume(), 0.2f, 1e-4f);

    Manager().StopMusic();
    EXPECT_TRUE(music->IsCompleted());
    EXPECT_FALSE(Manager().IsPlayingMusic());
    EXPECT_EQ(Manager().GetSourceMusic(), nullptr);
    // The clip is still loaded, so this one starts at once and the helper's frame fades it.
    auto again = Music("music", 0.5f);
    ASSERT_TRUE(again);
    // A fade of 0.5 s takes ten frames, so each adds 0.6 / 10 = 0.06; one has passed here and the
    // nine below finish it.
    EXPECT_NEAR(Manager().GetSourceMusic()->Volume(), 0.06f, 1e-4f);
    Frames(9);
    EXPECT_NEAR(Manager().GetSourceMusic()->Volume(), 0.6f, 1e-4f);
}

TEST_F(AudioManagerTest, PausedMusicIsReplacedByTheNextRequest) {
    auto first = Music("music", 0.0f);
    ASSERT_TRUE(first);
    // Paused music does not count as playing, so the second request is accepted where it would be
    // refused during playback. The paused sound must then be completed, or two would be live at
    // once.
    Manager().PauseMusic();
    EXPECT_FALSE(Manager().IsPlayingMusic());
    auto second = Music("music", 0.0f);
    ASSERT_TRUE(second);
    EXPECT_TRUE(first->IsCompleted());
    EXPECT_TRUE(Manager().IsPlayingMusic());
}

TEST_F(AudioManagerTest, SwitchesAreStoredAndMuteLiveSources) {
    EXPECT_TRUE(Manager().IsSoundActive());
    EXPECT_TRUE(Manager().IsMusicActive());
    auto tap = Play("loop");
    auto music = Music("music", 0.0f);
    ASSERT_TRUE(tap && music);

    Manager().MuteMusic();
    // The default of -1 makes a key that was never written fail the check instead of passing as 0.
    EXPECT_EQ(m_prefs.GetInt(IAudioManager::MusicActiveKey, -1), 0);
    EXPECT_TRUE(music->Command()->Source()->Mute());
    EXPECT_TRUE(Manager().IsPlayingMusic());  // muted, not stopped
    EXPECT_FALSE(tap->Command()->Source()->Mute());

    Manager().MuteSounds();
    EXPECT_EQ(m_prefs.GetInt(IAudioManager::SoundActiveKey, -1), 0);
    EXPECT_TRUE(tap->Command()->Source()->Mute());
    auto later = Play("tap");  // new sources start muted
    ASSERT_TRUE(later);
    EXPECT_TRUE(later->Command()->Source()->Mute());

    // No frame passes between the two reads of the position, so equal values show that unmuting
    // does not restart the music.
    const int64_t where = music->Command()->Source()->TimeSamples();
    Manager().UnMuteMusic();
    EXPECT_FALSE(music->Command()->Source()->Mute());
    EXPECT_EQ(music->Command()->Source()->TimeSamples(), where);
    EXPECT_TRUE(tap->Command()->Source()->Mute());

    // A new manager reads what was stored.
    m_manager.reset();
    // Sounds were left muted and music unmuted, so the two switches must come back with different
    // values.
    EXPECT_FALSE(Manager().IsSoundActive());
    EXPECT_TRUE(Manager().IsMusicActive());
}

TEST_F(AudioManagerTest, MuteOnPauseRestoresTheSwitchesAsTheyWere) {
    Manager().SetMuteOnPause(true);
    // Music is switched off before the pause and sounds are left on. The pause mutes both, and the
    // return must lift only the mute that the pause itself added.
    Manager().MuteMusic();
    auto tap = Play("loop");
    auto music = Music("music", 0.0f);
    ASSERT_TRUE(tap && music);
    Manager().OnApplicationPause(true);
    EXPECT_TRUE(tap->Command()->Source()->Mute());
    EXPECT_TRUE(music->Command()->Source()->Mute());
    Manager().OnApplicationPause(false);
    EXPECT_FALSE(tap->Command()->Source()->Mute());
    EXPECT_TRUE(music->Command()->Source()->Mute());
    EXPECT_TRUE(Manager().IsSoundActive());
}

}  // namespace
}  // namespace core

namespace core {
namespace {

// Stops the source directly, behind the manager's back, two frames into a ten-frame clip. Since
// stopping rewinds the position, a check for reaching the end would miss it; the manager has to
// notice that the source no longer plays, then complete the sound once and return the source.
TEST_F(AudioManagerTest, ASourceThatStopsOnItsOwnEndsItsSound) {
    int stops = 0;
    auto info = Play("tap", 1.0f, 0.0f, {}, [&] { ++stops; });
    ASSERT_TRUE(info);
    Frames(2);
    auto* source = Manager().GetSourceSound("tap");
    ASSERT_TRUE(source);
    source->Stop();  // stopped (and rewound) before the position reached the end
    Frames(2);
    EXPECT_TRUE(info->IsCompleted());
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(Manager().Pool().CountInactive(), Manager().Pool().CountAll());
}

}  // namespace
}  // namespace core

#include "core/audio/button_click_sound.h"

namespace core {
namespace {

TEST_F(AudioManagerTest, AButtonWithAClickSoundPlaysItOnEveryClick) {
    AudioManager& manager = Manager();
    platform::Engine engine;                                // holds the button
    platform::rx::FrameScheduler::SetCurrent(&m_frames);  // the sounds keep the test's clock
    auto& object = engine.CreateGameObject("button");
    auto& button = object.AddComponent<platform::ui::Button>();
    auto& sound = object.AddComponent<ButtonClickSound>();
    sound.soundName = "tap";
    sound.SetAudioManager(&manager);
    // The listener is added when the component is created.
    EXPECT_TRUE(button.Click());
    // The click only requests the sound; a frame is needed to load the clip, so this steps until
    // it plays, three frames at most.
    for (int i = 0; i < 3 && !manager.IsPlayingSound("tap"); ++i) Frames();
    EXPECT_TRUE(manager.IsPlayingSound("tap"));
    // The click component was given the manager's address, so its object is destroyed while the
    // manager still exists.
    engine.Destroy(object);
    engine.Step(0.05f);
    // The current scheduler is a shared setting, so it is pointed at the test's clock again after
    // the engine step.
    platform::rx::FrameScheduler::SetCurrent(&m_frames);
}

}  // namespace
}  // namespace core
