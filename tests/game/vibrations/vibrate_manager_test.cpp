/*
 * Steps a vibration manager frame by frame against recorded haptics. A request plays its feedback
 * and then blocks further requests until its time is up, unless one is forced, and the stored
 * setting overrules both kinds. The remaining tests cover how the manager is found for the current
 * engine and what destroying or deactivating its object does.
 */
#include "game/vibrations/vibrate_manager.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/haptics/null_haptics.h"
#include "tests/support/memory_preferences.h"

namespace game {
namespace {

using platform::haptics::HapticType;

// Frames of 1/64 s add up exactly, so the running time is a whole number of frames.
constexpr float kFrame = 1.0f / 64.0f;

class VibrateManagerTest : public ::testing::Test {
protected:
    VibrateManagerTest() { m_manager.Init(m_prefs, m_haptics); }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) m_engine.Step(kFrame);
    }
    // The enum's value is its duration in milliseconds, rounded up to whole frames of 15.625 ms. A
    // value of 100, for example, would be 6.4 frames and so take 7.
    static int FramesOf(VibrateType type) {
        return static_cast<int>(std::ceil(static_cast<float>(static_cast<int>(type)) / 1000.0f / kFrame));
    }

    // The order matters: the references below are initialised from the engine, and the preferences
    // and haptics are destroyed after the engine whose manager uses them.
    test::MemoryPreferences m_prefs;
    platform::haptics::NullHaptics m_haptics;
    platform::Engine m_engine;
    platform::GameObject& m_object = m_engine.CreateGameObject("vibrations");
    VibrateManager& m_manager = m_object.AddComponent<VibrateManager>();
};

TEST_F(VibrateManagerTest, EachTypePlaysItsFeedbackAndRunsForItsMilliseconds) {
    struct Case {
        VibrateType Type;
        HapticType Haptic;
    };
    const Case cases[] = {{VibrateType::LightImpact, HapticType::LightImpact},
                          {VibrateType::MediumImpact, HapticType::MediumImpact},
                          {VibrateType::HeavyImpact, HapticType::HeavyImpact},
                          {VibrateType::Light, HapticType::Success},
                          {VibrateType::Medium, HapticType::Warning},
                          {VibrateType::Heavy, HapticType::Failure}};
    for (const Case& c : cases) {
        m_haptics.Played.clear();
        m_manager.Vibrate(c.Type);
        EXPECT_EQ(m_haptics.Played, std::vector<HapticType>{c.Haptic});
        const int frames = FramesOf(c.Type);
        // Stopping one frame short and then stepping once more checks both sides of the end,
        // neither early nor late.
        Steps(frames - 1);
        EXPECT_TRUE(m_manager.IsRunning()) << static_cast<int>(c.Type);
        m_manager.Vibrate(c.Type);  // still running: dropped
        EXPECT_EQ(m_haptics.Played.size(), 1u) << static_cast<int>(c.Type);
        Steps(1);
        EXPECT_FALSE(m_manager.IsRunning()) << static_cast<int>(c.Type);
    }
}

TEST_F(VibrateManagerTest, AForcedRequestInterruptsAndRestartsTheClock) {
    m_manager.Vibrate(VibrateType::Heavy);
    Steps(2);
    // Not forced, so it is dropped while Heavy runs and leaves no entry between Failure and
    // Success.
    m_manager.Vibrate(VibrateType::LightImpact);
    m_manager.Vibrate(VibrateType::Light, true);
    EXPECT_EQ(m_haptics.Played, (std::vector<HapticType>{HapticType::Failure, HapticType::Success}));
    // Counted from the forced request; the two frames already spent on Heavy do not shorten it.
    Steps(FramesOf(VibrateType::Light) - 1);
    EXPECT_TRUE(m_manager.IsRunning());
    Steps(1);
    EXPECT_FALSE(m_manager.IsRunning());  // the interrupted effect does not end it early or late
    m_manager.Vibrate(VibrateType::LightImpact);
    EXPECT_EQ(m_haptics.Played.back(), HapticType::LightImpact);
}

TEST_F(VibrateManagerTest, SwitchedOffNothingPlaysForcedOrNot) {
    EXPECT_TRUE(m_manager.IsVibroEnabled());  // default 1
    m_manager.EnableVibration(false);
    EXPECT_EQ(m_prefs.GetInt(VibrateManager::EnabledKey, -1), 0);
    m_manager.Vibrate(VibrateType::Medium);
    // Forcing gets past a running effect, not past the setting.
    m_manager.Vibrate(VibrateType::Heavy, true);
    EXPECT_TRUE(m_haptics.Played.empty());
    EXPECT_FALSE(m_manager.IsRunning());

    m_prefs.SetInt(VibrateManager::EnabledKey, 2);  // only 1 means on
    EXPECT_FALSE(m_manager.IsVibroEnabled());
    m_manager.EnableVibration(true);
    EXPECT_EQ(m_prefs.GetInt(VibrateManager::EnabledKey, -1), 1);
    m_manager.Vibrate(VibrateType::Medium);
    EXPECT_EQ(m_haptics.Played, std::vector<HapticType>{HapticType::Warning});
}

TEST_F(VibrateManagerTest, InstanceIsTheLiveManagerOnly) {
    EXPECT_EQ(VibrateManager::Instance(), &m_manager);
    m_manager.Vibrate(VibrateType::Heavy);
    m_engine.Destroy(m_object);
    // Instance is asked after a frame has followed the destroy, and an effect still running must
    // not keep the manager reachable.
    Steps(1);
    EXPECT_EQ(VibrateManager::Instance(), nullptr);
}

// A second game running meanwhile (its own engine) neither sees this manager nor
// hands its own to this game.
TEST_F(VibrateManagerTest, InstanceIsTheCurrentEnginesManager) {
    {
        // The newest engine becomes the current one, so Instance finds nothing until it has its
        // own manager, while Of still reaches the first by its engine. The inner scope ends the
        // second engine, which makes the first current again.
        platform::Engine other;
        EXPECT_EQ(VibrateManager::Instance(), nullptr);
        VibrateManager& theirs = other.CreateGameObject("vibrations").AddComponent<VibrateManager>();
        EXPECT_EQ(VibrateManager::Instance(), &theirs);
        EXPECT_EQ(VibrateManager::Of(m_engine), &m_manager);
    }
    EXPECT_EQ(VibrateManager::Instance(), &m_manager);
}

TEST_F(VibrateManagerTest, DeactivationEndsTheRunningEffect) {
    m_manager.Vibrate(VibrateType::Heavy);
    // No frame passes between switching off and on, so the effect can have ended only through the
    // deactivation, not by running out. The unforced request below then plays because nothing
    // blocks it.
    m_object.SetActive(false);
    m_object.SetActive(true);
    EXPECT_FALSE(m_manager.IsRunning());
    m_manager.Vibrate(VibrateType::LightImpact);
    EXPECT_EQ(m_haptics.Played.back(), HapticType::LightImpact);
}

}  // namespace
}  // namespace game
