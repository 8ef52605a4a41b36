#pragma once
// The data records handed to the level's panels at each show and update. A record names
// its level by handle: the panel may read it frames later, when the level can be gone.

#include <functional>

#include "core/ui/ui_panel_data.h"
#include "game/controls/i_level_controls.h"
#include "platform/engine/ref.h"

namespace platform {
class GameObject;
}

namespace game {

class HudPanelData : public core::UIPanelData {
public:
    enum class SecondPhaseStateType { None = 0, Active = 1, Completing = 2, Changing = 3 };

    bool IsInstantStart = false;
    LevelControlsRef LevelInfo;
    // A key part that flies into the HUD's key slots (the HUD destroys it on arrival).
    platform::Handle<platform::GameObject> CollectedKeyPart;
    int ColoringReward = 0;
    SecondPhaseStateType SecondPhaseState = SecondPhaseStateType::None;
};

class UpgradeParamsPanelData : public core::UIPanelData {
public:
    LevelControlsRef LevelInfo;
    std::function<void()> OnCloseCallback;
};

class PencilCasePanelData : public core::UIPanelData {
public:
    LevelControlsRef LevelInfo;
};

class SettingsPanelData : public core::UIPanelData {
public:
    LevelControlsRef LevelInfo;  // null outside a level
};

}  // namespace game
