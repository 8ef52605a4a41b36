#pragma once
// The level's colouring phase: which picture is in play, its regions and slots, the
// progress saved after every coloured slot, what happens when a picture is complete, and
// how the phase ends. The level root owns it (a component of the level template).

#include <functional>
#include <vector>

#include "core/ui/injected_template.h"
#include "game/configs/color_type.h"
#include "game/player/vazivod.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace game {

class QuelmoLevelInfo;
namespace pencil {
class Pencil;
}
namespace player {
class PlayerController;
}

// What a picture controller needs of its manager.
class IColoringManager {
public:
    virtual ~IColoringManager() = default;
    virtual player::PlayerController* Player() const = 0;
    virtual void Finish(bool isWin) = 0;
    virtual void SaveProgress() = 0;
    virtual void RemovePencil(pencil::Pencil& pencil) = 0;
};

class ColoringManager : public platform::Component, public IColoringManager, public core::IInjectableComponent {
public:
    enum class Mode { Default = 0, PencilGun = 1 };

    void Construct(platform::di::Container& container) override;

    // At level start, once the player exists.
    void Initialize(QuelmoLevelInfo& levelInfo, Mode mode);
    // The finish: the squad's pencils by colour (the squad's own, which the colouring
    // consumes); onActivated runs once the picture takes taps.
    void Activate(player::Vazivod& pencils, std::function<void()> onActivated);
    void ContinueColoring();
    void SetPause(bool pause);
    void LevelCompleted();
    void DeInitialize();
    void SetPictureById(int id);

    // Whether the picture controller takes taps now (the pencil case turns it off while
    // its offer shows).
    bool IsControllerActive() const;
    void SetControllerActive(bool active);

    // IColoringManager
    player::PlayerController* Player() const override;
    void Finish(bool isWin) override;
    void SaveProgress() override;
    void RemovePencil(pencil::Pencil& pencil) override;

    bool IsInited() const { return m_isInited; }

private:
    QuelmoLevelInfo* m_levelInfo = nullptr;
    platform::di::Container* m_container = nullptr;
    Mode m_mode = Mode::Default;
    bool m_isInited = false;
    bool m_controllerActive = false;
};

}  // namespace game
