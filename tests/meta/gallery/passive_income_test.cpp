/*
 * Checks how much passive income builds up, when it next changes, and what is saved, using a clock
 * that the tests move by hand. Each test makes a controller over the fixture's data, starts the
 * income with FirstPictureOpened, advances the clock and reads the results. Before that start the
 * income is off and the next update time is the minimum value. The start and collection time lives
 * in the shared data, not in the controller, so a second controller carries on from what the first
 * one left.
 */
#include "meta/gallery/passive_income.h"

#include <chrono>
#include <climits>

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "tests/meta/gallery/gallery_data_fixture.h"

namespace meta::gallery {
namespace {

using std::chrono::minutes;
using std::chrono::seconds;

class PassiveIncomeTest : public ::testing::Test, public test::GalleryDataFixture {
protected:
    // The controller gets pointers to the fixture's model and clock, not into itself, so returning
    // it by value leaves them valid. It must not outlive the fixture.
    PassiveIncomeController Make(PassiveIncomeConfig config = {}) {
        PassiveIncomeController income;
        income.Init(config, &Model(), &m_clock);
        return income;
    }
};

TEST_F(PassiveIncomeTest, IncomeByCompletedPicturesAndElapsedTime) {
    struct Case {
        const char* name;
        int completed;  // -1: no progress record
        minutes elapsed;
        int expected;
    };
    // One picture earns 20 per ten-minute step, three earn 40 and five earn 60, so each further
    // picture adds 10. Only whole steps count: 25 minutes are two steps, giving 2 * 40 = 80 for
    // three pictures. One picture after 60 minutes would have 6 * 20 = 120 and is held at 100.
    const Case cases[] = {
        {"no record", -1, minutes{60}, 0},
        {"no picture complete", 0, minutes{60}, 0},
        {"one picture, inside the first step", 1, minutes{9}, 0},
        {"one picture, one step", 1, minutes{10}, 20},
        {"one picture, capped at 100", 1, minutes{60}, 100},
        {"one picture, a day later still the cap", 1, minutes{24 * 60}, 100},
        {"three pictures, two whole steps", 3, minutes{25}, 80},
        {"five pictures, one step", 5, minutes{10}, 60},
        {"five pictures, capped at 180", 5, minutes{600}, 180},
        {"clock set before the collection", 1, minutes{-30}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the record of the row before, so that the row with -1 really has none.
        Data().Progress.reset();
        if (c.completed >= 0) SetProgress(c.completed);
        PassiveIncomeController income = Make();
        income.FirstPictureOpened();
        Advance(c.elapsed);
        EXPECT_EQ(income.GetCurrentIncomeValue(), c.expected);
        // Puts the clock back, so the next row measures from the same start. A negative row is
        // undone by going forward.
        Advance(-c.elapsed);
    }
}

TEST_F(PassiveIncomeTest, TheNextChangeIsTheNextStepBoundaryOrTheMinimumWhileOff) {
    SetProgress(3);
    PassiveIncomeController income = Make();
    EXPECT_EQ(income.GetNextUpdateIncomeTime(), game::LocalDateTime::MinValue());

    income.FirstPictureOpened();
    const game::LocalDateTime start = Data().LastIncomeCollectedTime;
    const int64_t minute = game::LocalDateTime::TicksPerSecond * 60;
    // The elapsed time is rounded up to a whole step: 25 minutes give 30, and exactly 30 still
    // give 30, not 40. Likewise, right after a collection the result is the collection time
    // itself, and one second later it is ten minutes on.
    Advance(minutes{25});
    EXPECT_EQ(income.GetNextUpdateIncomeTime().Ticks, start.Ticks + 30 * minute);
    Advance(minutes{5});
    EXPECT_EQ(income.GetNextUpdateIncomeTime().Ticks, start.Ticks + 30 * minute);

    // Collecting restarts the clock: the 5 minutes past the boundary are gone.
    Advance(minutes{-5});
    income.IncomeCollected();
    EXPECT_EQ(income.GetCurrentIncomeValue(), 0);
    EXPECT_EQ(income.GetNextUpdateIncomeTime().Ticks, Data().LastIncomeCollectedTime.Ticks);
    Advance(seconds{1});
    EXPECT_EQ(income.GetNextUpdateIncomeTime().Ticks, Data().LastIncomeCollectedTime.Ticks + 10 * minute);
}

TEST_F(PassiveIncomeTest, StartingAndCollectingSaveTheClock) {
    SetProgress(1);
    PassiveIncomeController income = Make();
    income.FirstPictureOpened();
    EXPECT_TRUE(income.IsRunning());
    EXPECT_EQ(Stored()["IsIncomeAvailable"], true);
    const auto started = Stored()["LastIncomeCollectedTime"];
    Advance(minutes{15});
    income.IncomeCollected();
    EXPECT_NE(Stored()["LastIncomeCollectedTime"], started);
    // The saved time is the present, 15 minutes after the start, and not the step boundary at 10.
    EXPECT_EQ(Data().LastIncomeCollectedTime, game::LocalDateTime::FromLocalTime(m_clock.LocalNow()));
}

TEST_F(PassiveIncomeTest, AStepOfNoLengthEarnsNothingAndIsReportedOnce) {
    SetProgress(2);
    // A step of zero cannot be divided by, and a negative one makes no sense as a length. Both
    // must read as no income and no next change.
    for (int step : {0, -5}) {
        PassiveIncomeConfig config;
        config.timeStepMinutes = step;
        PassiveIncomeController income = Make(config);
        income.FirstPictureOpened();
        Advance(minutes{120});
        platform::ScopedLogCapture log;
        EXPECT_EQ(income.GetCurrentIncomeValue(), 0);
        EXPECT_EQ(income.GetCurrentIncomeValue(), 0);
        EXPECT_EQ(income.GetNextUpdateIncomeTime(), game::LocalDateTime::MinValue());
        // Three reads above give a single error. The capture starts after the setup, and each pass
        // has a new controller, so the one report is per controller.
        EXPECT_EQ(log.Sink().Count(platform::LogLevel::Error, "timeStepMinutes"), 1u) << step;
    }
}

TEST_F(PassiveIncomeTest, HugeValuesAndAFarClockGiveTheCapWithoutOverflow) {
    SetProgress(INT_MAX);
    PassiveIncomeConfig config;
    // With these numbers one step is worth about 4.6e18, so three steps already pass the signed
    // 64-bit range. The cap stays at 1000 for any number of pictures because limitStep is 0.
    config.defaultValue = INT_MAX;
    config.valueStep = INT_MAX;
    config.defaultLimit = 1000;
    config.limitStep = 0;
    config.timeStepMinutes = 1;
    PassiveIncomeController income = Make(config);
    income.FirstPictureOpened();
    Data().LastIncomeCollectedTime = game::LocalDateTime::MinValue();  // a damaged record
    EXPECT_EQ(income.GetCurrentIncomeValue(), 1000);
    EXPECT_GE(income.GetNextUpdateIncomeTime().Ticks, 0);

    // A cap past what an int holds reads as the largest int.
    config.limitStep = INT_MAX;
    // This controller is not started itself; it reads the running flag and the damaged time left
    // by the first one.
    PassiveIncomeController wide = Make(config);
    EXPECT_EQ(wide.GetCurrentIncomeValue(), INT_MAX);
}

}  // namespace
}  // namespace meta::gallery
