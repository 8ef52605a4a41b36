#pragma once
// Work a test program does once before its first test (a gtest environment), e.g.
// registering the layers' types as the game's start-up would.

#include <functional>

namespace testing {
class Environment;
}

namespace test {

const ::testing::Environment* RunBeforeTests(std::function<void()> setUp);

}  // namespace test
