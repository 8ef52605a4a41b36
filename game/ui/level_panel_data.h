#pragma once
// The data records handed to the level's panels at each show and update.

#include <functional>

#include "core/ui/ui_panel_data.h"
#include "platform/engine/ref.h"

namespace platform {
class GameObject;
}

namespace game {

class QuelmoLevelInfo;

class HudPanelData : public core::UIPanelData {
public:
    enum class SecondPhaseStateType { None = 0, Active = 1, Completing = 2, Changing = 3 };

    bool IsInstantStart = false;
    QuelmoLevelInfo* LevelInfo = nullptr;
    // A key part that flies into the HUD's key slots (the HUD destroys it on arrival).
    platform::Handle<platform::GameObject> CollectedKeyPart;
    int ColoringReward = 0;
    SecondPhaseStateType SecondPhaseState = SecondPhaseStateType::None;
};

class UpgradeParamsPanelData : public core::UIPanelData {
public:
    QuelmoLevelInfo* LevelInfo = nullptr;
    std::function<void()> OnCloseCallback;
};

class PencilCasePanelData : public core::UIPanelData {
public:
    QuelmoLevelInfo* LevelInfo = nullptr;
};

class SettingsPanelData : public core::UIPanelData {
public:
    QuelmoLevelInfo* LevelInfo = nullptr;  // null outside a level
};

}  // namespace game
