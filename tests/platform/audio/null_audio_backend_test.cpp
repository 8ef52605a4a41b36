/*
 * Advances audio sources with hand-made frames and checks that position, end, pause, loop and stop
 * follow frame time. The backend is tied to the fixture's scheduler, so playback moves only when
 * Frames advances it.
 */
#include "platform/audio/null_audio_backend.h"

#include <gtest/gtest.h>

namespace platform::audio {
namespace {

class NullAudioBackendTest : public ::testing::Test {
protected:
    void Frames(int n, double dt = 0.05) {
        for (int i = 0; i < n; ++i) m_frames.Advance(dt, dt);
    }
    AudioSource& Playing(float length, float pitch, bool loop = false) {
        auto& source = m_backend.CreateSource("s");
        auto clip = std::make_shared<AudioClip>();
        clip->Name = "c";
        clip->Length = length;
        source.SetClip(clip);
        source.SetPitch(pitch);
        source.SetLoop(loop);
        source.Play();
        return source;
    }

    // Must stay above m_backend, which takes its address and is then also destroyed before it.
    rx::FrameScheduler m_frames;
    NullAudioBackend m_backend{&m_frames};
};

TEST_F(NullAudioBackendTest, PositionFollowsFrameTimeTimesPitchAndStopsAtTheEnd) {
    struct Case { float pitch; int framesToEnd; };
    // A frame moves 0.05 s times pitch, so a 0.5 s clip at pitch 2 covers 0.1 s a frame and ends
    // after 5.
    for (Case c : {Case{1.0f, 10}, Case{2.0f, 5}, Case{0.5f, 20}}) {
        SCOPED_TRACE(c.pitch);
        AudioSource& source = Playing(0.5f, c.pitch);
        Frames(c.framesToEnd - 1);
        EXPECT_TRUE(source.IsPlaying());
        // One frame before the end: at pitch 2 that is 4 frames, or 0.4 s.
        EXPECT_NEAR(source.Time(), 0.05f * c.pitch * (c.framesToEnd - 1), 1e-4f);
        Frames(1);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_TRUE(source.ReachedEnd());
        EXPECT_EQ(source.TimeSamples(), source.Clip()->SampleCount());
        m_backend.DestroySource(source);
    }
}

TEST_F(NullAudioBackendTest, PausedSourcesHoldTheirPlaceAndLoopsWrap) {
    AudioSource& paused = Playing(0.5f, 1.0f);
    AudioSource& looped = Playing(0.5f, 1.0f, true);
    Frames(2);
    paused.Pause();
    Frames(20);
    EXPECT_FALSE(paused.IsPlaying());
    // Only the 2 frames before the pause count, not the 20 after it.
    EXPECT_NEAR(paused.Time(), 0.1f, 1e-4f);
    paused.UnPause();
    Frames(1);
    EXPECT_NEAR(paused.Time(), 0.15f, 1e-4f);
    EXPECT_TRUE(looped.IsPlaying());
    // Two whole passes of 0.5 s drop out of 1.15 s and leave 0.15 s.
    EXPECT_NEAR(looped.Time(), 0.15f, 1e-3f);  // 23 frames = 1.15 s
    looped.Stop();
    EXPECT_EQ(looped.TimeSamples(), 0);
    EXPECT_FALSE(looped.IsPlaying());
}

TEST_F(NullAudioBackendTest, PlayNeedsAClipAndAnEnabledSource) {
    auto& source = m_backend.CreateSource("s");
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    auto clip = std::make_shared<AudioClip>();
    clip->Length = 1.0f;
    source.SetClip(clip);
    // The clip is set by now, so the disabled state alone must block Play.
    source.SetEnabled(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace platform::audio
