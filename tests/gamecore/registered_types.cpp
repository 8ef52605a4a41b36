// The game registers each layer's saved types, settings assets and module installers at
// start (the layers' entry points); these tests read documents without it.
#include <gtest/gtest.h>

#include "core/installers/core_types.h"
#include "gamecore/gamecore_layer.h"

namespace {

class LayerTypes final : public ::testing::Environment {
public:
    void SetUp() override {
        core::RegisterCoreTypes();
        gamecore::RegisterGameCoreTypes();
    }
};
[[maybe_unused]] const auto* const kLayerTypes = ::testing::AddGlobalTestEnvironment(new LayerTypes);

}  // namespace
