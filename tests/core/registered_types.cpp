// The game registers core's saved types and settings assets at start (core::RegisterCoreLayer);
// these tests read documents without it.
#include "core/installers/core_types.h"
#include "tests/support/before_tests.h"

namespace {
[[maybe_unused]] const auto* const kCoreTypes = test::RunBeforeTests([] { core::RegisterCoreTypes(); });
}  // namespace
