// The game registers each layer's saved types, settings assets, module installers and
// auto-bound data models at start (the layers' entry points); these tests read documents
// without it.
#include <gtest/gtest.h>

#include "core/installers/core_types.h"
#include "game/configs/game_types.h"
#include "gamecore/gamecore_layer.h"

namespace {

class LayerTypes final : public ::testing::Environment {
public:
    void SetUp() override {
        core::RegisterCoreTypes();
        gamecore::RegisterGameCoreTypes();
        game::RegisterGameTypes();
    }
};
[[maybe_unused]] const auto* const kLayerTypes = ::testing::AddGlobalTestEnvironment(new LayerTypes);

}  // namespace
