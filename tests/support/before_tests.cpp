/*
 * Wraps a function in a gtest environment, so that it runs before the first test; an empty
 * function is skipped.
 */
#include "tests/support/before_tests.h"

#include <gtest/gtest.h>

#include <utility>

namespace test {
namespace {

class BeforeTests final : public ::testing::Environment {
public:
    explicit BeforeTests(std::function<void()> setUp) : m_setUp(std::move(setUp)) {}
    void SetUp() override {
        if (m_setUp) m_setUp();
    }

private:
    std::function<void()> m_setUp;
};

}  // namespace

const ::testing::Environment* RunBeforeTests(std::function<void()> setUp) {
    // gtest takes ownership and deletes the environment itself. Register it before
    // RUN_ALL_TESTS().
    return ::testing::AddGlobalTestEnvironment(new BeforeTests(std::move(setUp)));
}

}  // namespace test
