#include <gtest/gtest.h>

#include "platform/log/log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests assert on captured lines; the console only gets warnings and worse.
    platform::Log::SetMinimumLevel(platform::LogLevel::Warning);
    return RUN_ALL_TESTS();
}
