#include <gtest/gtest.h>

#include <vector>

#include "platform/sdl/frame_pacer.h"

namespace platform::sdl {
namespace {

// A clock the test moves: the work of a frame, and whatever the pacer sleeps.
struct FakeTime {
    double now = 100.0;
    std::vector<double> sleeps;
    FramePacer Pacer() {
        return FramePacer([this] { return now; }, [this](double s) {
            sleeps.push_back(s);
            now += s;
        });
    }
};

TEST(FramePacer, WaitsForTheTargetRateAndMeasuresTheFrame) {
    FakeTime time;
    FramePacer pacer = time.Pacer();
    EXPECT_NEAR(pacer.NextFrame(60), 1.0 / 60.0, 1e-6);  // the first frame: one period
    time.now += 0.005;                                    // a quick frame
    EXPECT_NEAR(pacer.NextFrame(60), 1.0 / 60.0, 1e-6);
    ASSERT_EQ(time.sleeps.size(), 1u);
    EXPECT_NEAR(time.sleeps[0], 1.0 / 60.0 - 0.005, 1e-6);

    time.now += 0.030;  // a slow frame: no wait, the real delta
    EXPECT_NEAR(pacer.NextFrame(60), 0.030, 1e-6);
    EXPECT_EQ(time.sleeps.size(), 1u);

    time.now += 5.0;  // a stall: clamped
    EXPECT_FLOAT_EQ(pacer.NextFrame(60), FramePacer::kMaxDelta);

    time.now += 0.001;  // no rate set: the default 60
    EXPECT_NEAR(pacer.NextFrame(-1), 1.0 / 60.0, 1e-6);
    time.now += 0.001;
    EXPECT_NEAR(pacer.NextFrame(30), 1.0 / 30.0, 1e-6);
}

TEST(FramePacer, AClockThatStandsStillStillGivesAFrame) {
    FramePacer pacer([] { return 1.0; }, [](double) {});
    pacer.NextFrame(60);
    EXPECT_NEAR(pacer.NextFrame(60), 1.0 / 60.0, 1e-6);
}

}  // namespace
}  // namespace platform::sdl
