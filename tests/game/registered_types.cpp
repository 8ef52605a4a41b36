// The game registers each layer's saved types, settings assets, module installers and
// auto-bound data models, and the game's panel rows, at start (the layers' entry points);
// these tests read documents and show the game's panels without it.
#include "core/installers/core_types.h"
#include "core/ui/ui_panels.h"
#include "game/configs/game_types.h"
#include "game/game_layer.h"
#include "gamecore/gamecore_layer.h"
#include "tests/support/before_tests.h"

namespace {
[[maybe_unused]] const auto* const kLayerTypes = test::RunBeforeTests([] {
    core::RegisterCoreTypes();
    gamecore::RegisterGameCoreTypes();
    game::RegisterGameTypes();
    core::AddPanelTable(game::GamePanelTable());
});
}  // namespace
