// The game registers each layer's saved types, settings assets and module installers at
// start (the layers' entry points); these tests read documents without it.
#include "core/installers/core_types.h"
#include "gamecore/gamecore_layer.h"
#include "tests/support/before_tests.h"

namespace {
[[maybe_unused]] const auto* const kLayerTypes = test::RunBeforeTests([] {
    core::RegisterCoreTypes();
    gamecore::RegisterGameCoreTypes();
});
}  // namespace
