// The game registers each layer's saved types, settings assets, module installers and
// validators at start (the layers' entry points); these tests read documents without it.
#include "core/installers/core_types.h"
#include "game/configs/game_types.h"
#include "gamecore/gamecore_layer.h"
#include "meta/gifts/gifts_registration.h"
#include "tests/support/before_tests.h"

namespace {
[[maybe_unused]] const auto* const kLayerTypes = test::RunBeforeTests([] {
    core::RegisterCoreTypes();
    gamecore::RegisterGameCoreTypes();
    game::RegisterGameTypes();
    meta::RegisterGiftTypes();
});
}  // namespace
