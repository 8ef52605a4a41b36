#pragma once
// What the level's panels may ask of the running level. Panels keep it as a
// LevelControlsRef, which reads null once the level is gone, so a panel outliving its
// level simply calls nobody.

#include <functional>

#include "gamecore/loader/level_ref.h"
#include "platform/common/subscription.h"

namespace game {

class HudPanelData;

class ILevelControls {
public:
    virtual ~ILevelControls() = default;

    // Starts the squad: the HUD's play button and the instant start.
    virtual void StartMoving() = 0;
    // The settings panel pauses the squad and the colouring while it is open.
    virtual void SetPause(bool pause) = 0;
    // The two answers of the pencil-case offer.
    virtual void OnPlayerGetAdditionalPencils() = 0;
    virtual void OnPlayerDismissAdditionalPencils() = 0;
    // Each HUD record of the level's colouring phase goes to onRecord until the returned
    // subscription is disposed; null when the level has no colouring.
    virtual platform::Subscription FollowColoringHud(std::function<void(const HudPanelData&)> onRecord) = 0;
};

using LevelControlsRef = gamecore::LevelRef<ILevelControls>;

}  // namespace game
