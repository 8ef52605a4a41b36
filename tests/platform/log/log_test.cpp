/*
 * Checks that a log capture collects lines and puts the old minimum level back at the end of its
 * scope, and that lines below the minimum do not reach it.
 */
#include "platform/log/log.h"

#include <gtest/gtest.h>

namespace platform {

TEST(Log, CaptureSeesLinesAndRestoresLevel) {
    const LogLevel before = Log::MinimumLevel();
    {
        ScopedLogCapture capture;
        // Must be captured whatever the minimum was before.
        Log::Debug("quiet");
        Log::Error(Str("Error on load ", 3));
        ASSERT_EQ(capture.Lines().size(), 2u);
        EXPECT_EQ(capture.Sink().Count(LogLevel::Error), 1u);
        EXPECT_TRUE(capture.Sink().Contains("load 3"));
    }
    EXPECT_EQ(Log::MinimumLevel(), before);
}

TEST(Log, LinesBelowMinimumAreDropped) {
    ScopedLogCapture capture;
    Log::SetMinimumLevel(LogLevel::Warning);
    Log::Info("dropped");
    Log::Warning("kept");
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].Text, "kept");
}

}  // namespace platform
