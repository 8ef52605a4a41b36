// The game registers core's saved types and settings assets at start (core::RegisterCoreLayer);
// these tests read documents without it.
#include <gtest/gtest.h>

#include "core/installers/core_types.h"

namespace {

class CoreTypes final : public ::testing::Environment {
public:
    void SetUp() override { core::RegisterCoreTypes(); }
};
[[maybe_unused]] const auto* const kCoreTypes = ::testing::AddGlobalTestEnvironment(new CoreTypes);

}  // namespace
