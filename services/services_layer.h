#pragma once
// The one place the services (analytics and its SDKs) register what they bring to a game
// (see core/core_layer.h): their settings assets and the analytics and remote configuration
// installers.

#include <string>

#include "core/core_layer.h"

namespace services {

struct ServicesLayerSettings {
    // The remote values' source for the desktop stand-in; empty: the content setting.
    std::string RemoteValuesSource;
    // The game's name in the consent popup's welcome.
    std::string ProductName;
    // The template of the game's settings panel, which gets the privacy settings button.
    std::string SettingsPanelTemplate;
};

void RegisterServicesLayer(const core::LayerRegistry& layer, const ServicesLayerSettings& settings = {});

}  // namespace services
