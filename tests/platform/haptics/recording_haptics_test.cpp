/*
 * Drives the recording haptics device through its interface and checks what it stores: the kind of
 * request, its clamped values and the engine time. A second test covers the support flag and the
 * defaults a small backend inherits.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/haptics/recording_haptics.h"

namespace platform::haptics {
namespace {

using Kind = HapticRecord::Kind;

TEST(RecordingHaptics, RecordsEffectsWithTheirTimeWhileEnabled) {
    Engine engine;
    RecordingHaptics haptics(engine.GetTime());
    IHaptics& device = haptics;
    // Scale 0 freezes scaled time, so the 0.25 and 0.5 expected below can come only from unscaled
    // time.
    engine.GetTime().SetTimeScale(0.0f);  // a paused game still vibrates on its own clock
    device.Play(HapticType::MediumImpact);
    engine.Step(0.25f);
    device.Vibrate(0.14f, 2.0f);
    engine.Step(0.25f);
    device.Stop();
    device.SetEnabled(false);
    // Requests made while disabled leave no record, which is why seven requests give four records.
    device.Play(HapticType::Success);
    device.Vibrate(1.0f);
    device.SetEnabled(true);
    // Both negative arguments are recorded as 0; the request itself is not dropped.
    device.Vibrate(-1.0f, -0.5f);

    const auto& r = haptics.Records();
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].What, Kind::Pattern);
    EXPECT_EQ(r[0].Type, HapticType::MediumImpact);
    EXPECT_DOUBLE_EQ(r[0].Time, 0.0);
    EXPECT_EQ(r[1].What, Kind::Vibration);
    EXPECT_NEAR(r[1].Time, 0.25, 1e-9);
    EXPECT_FLOAT_EQ(r[1].Duration, 0.14f);
    EXPECT_FLOAT_EQ(r[1].Amplitude, 1.0f);  // clamped
    EXPECT_EQ(r[2].What, Kind::Stop);
    EXPECT_NEAR(r[2].Time, 0.5, 1e-9);
    EXPECT_EQ(r[3].Duration, 0.0f);
    EXPECT_EQ(r[3].Amplitude, 0.0f);
    EXPECT_EQ(haptics.PlayedTypes(), std::vector<HapticType>{HapticType::MediumImpact});
}

TEST(RecordingHaptics, SupportFlagAndDefaultsOfTheInterface) {
    RecordingHaptics haptics;
    EXPECT_TRUE(haptics.HapticsSupported());
    haptics.SetHapticsSupported(false);
    EXPECT_FALSE(static_cast<IHaptics&>(haptics).HapticsSupported());
    // A backend with only the three required members keeps working.
    struct Minimal final : IHaptics {
        // Vibrate, Stop and HapticsSupported are not overridden here, so the calls below run the
        // interface's own bodies.
        void SetEnabled(bool) override {}
        bool IsEnabled() const override { return true; }
        void Play(HapticType) override {}
    } minimal;
    IHaptics& m = minimal;
    EXPECT_TRUE(m.HapticsSupported());
    m.Vibrate(0.1f);
    m.Stop();
}

}  // namespace
}  // namespace platform::haptics
