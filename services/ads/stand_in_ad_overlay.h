#pragma once
// The desktop mediation stand-in's ad in the game's UI: a full-screen shade over every
// panel with the ad's format and a "CloseAdButton"; closing it destroys the overlay and
// tells the SDK stand-in the ad was closed.

#include "platform/ads/mediation_sdk.h"

namespace platform {
class Engine;
}

namespace services {

platform::ads::AdPresenter MakeStandInAdPresenter(platform::Engine& engine);

}  // namespace services
