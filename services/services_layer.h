#pragma once
// The one place the services (analytics and its SDKs) register what they bring to a game
// (see core/core_layer.h): their settings assets and the analytics installer.

#include "core/core_layer.h"

namespace services {

void RegisterServicesLayer(const core::LayerRegistry& layer);

}  // namespace services
