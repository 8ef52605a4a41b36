#pragma once
// The picture controller of the tap colouring: each tap on the picture throws one
// pencil of the squad at it (holding the finger throws on, after a delay, at a fixed
// rate). The pencil flies on a curve to the slot it reserved at take-off and colours
// it on landing, so two pencils never colour the same slot. When a throw finds
// nothing to throw at, the controller stops and, once every pencil in the air has
// landed, tells the manager whether the picture is complete.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "core/ui/injectable_component.h"
#include "game/coloring/i_coloring_controller.h"
#include "game/coloring/throwing_settings.h"
#include "game/configs/color_type.h"
#include "game/pencil/pencil_layers.h"
#include "platform/engine/game_object.h"

namespace core {
class IAudioManager;
}
namespace gamecore::Main {
class DataModel;
}
namespace platform {
class Camera;
}

namespace game {
class ColorsConfig;
class CommonGameConfig;
class GameDataModel;
class IColoringManager;
class UpgradeParamsConfig;
namespace pencil {
class Pencil;
}
}  // namespace game

namespace game::coloring {

class ColoringConfig;
class ColoringPart;

struct ColoringControllerDesc {
    float AutoColoringDelay = 0.5f;  // seconds held before repeated throws start
    int AutoPenFromSec = 10;         // repeated throws per second while held
    std::string FxProto = "ColoringFx";  // template key of the hit effect (a ColoringFx)
};

class ColoringController final : public IColoringController, public core::IInjectableComponent {
public:
    static constexpr std::string_view PencilCaseLayer = pencil::PencilLayers::PencilCaseLayer;
    static constexpr const char* HitSound = "hit_coin";
    static constexpr float kPencilCaseRayLength = 1000.0f;

    explicit ColoringController(ColoringControllerDesc desc = {});

    void Construct(platform::di::Container& container) override;
    void Initialize(IColoringManager& manager, platform::Camera* camera, const GameData::ColoringProgress* progress,
                    const ThrowingSettings& throwingSettings);

    bool IsActive() const override { return m_isActive; }
    // Inactive also ends a press in progress.
    void SetIsActive(bool active) override;
    // Stops the hit effects and forgets the manager; pencils in the air fly on.
    void DeInitialize() override;

    // Stops taking taps and, once every pencil in the air has landed (at least one
    // frame later), calls the manager's Finish: a win when no slot is free, or always
    // with forceWin (the debug key that counts the picture as complete).
    void Finish(bool forceWin = false);

    const ColoringControllerDesc& Desc() const { return m_desc; }
    size_t InFlightCount() const { return m_inFlight.size(); }
    size_t FxCount() const { return m_fxes.size(); }
    bool IsTouchStarted() const { return m_isTouchStarted; }
    bool IsFinishing() const { return m_finishing; }

protected:
    void Update() override;

private:
    struct PointerState {
        bool Down = false;
        bool Held = false;
        bool Up = false;
        glm::vec2 Position{0.0f};
    };
    PointerState ReadPointer() const;
    bool HitsPencilCase(glm::vec2 screen) const;
    platform::Camera* ThrowCamera() const;
    void EndPress();
    void Throw();
    platform::Ref<pencil::Pencil> FirstPencil(ColorType color) const;
    void Launch(platform::Ref<pencil::Pencil> pencil, ColoringPart& part, std::vector<int> slots, bool colouring);
    platform::Routine Flight(int id, platform::Ref<pencil::Pencil> pencil, platform::Ref<ColoringPart> part,
                             std::vector<int> slots, bool colouring, ThrowingSettings settings);
    void Land(platform::Ref<pencil::Pencil> pencil, ColoringPart* part, const std::vector<int>& slots, bool colouring);
    void ShowFx(platform::Transform& anchor, ColorType color);
    platform::Routine FxRoutine(int id, platform::Handle<platform::GameObject> fx, glm::vec4 color);
    void AddPartReward();
    platform::Routine FinishRoutine(bool forceWin);

    ColoringControllerDesc m_desc;
    GameDataModel* m_gameData = nullptr;
    gamecore::Main::DataModel* m_gameManagerData = nullptr;
    ColoringConfig* m_coloringConfig = nullptr;
    CommonGameConfig* m_commonConfig = nullptr;
    UpgradeParamsConfig* m_upgradeParamsConfig = nullptr;
    core::IAudioManager* m_audioManager = nullptr;
    ColorsConfig* m_colorsConfig = nullptr;

    float m_autoTime = 0.0f;
    float m_autoDeltaTime = 0.0f;
    IColoringManager* m_coloringManager = nullptr;
    bool m_isTouchStarted = false;
    bool m_isActive = false;
    bool m_finishing = false;
    glm::vec2 m_tapPosition{0.0f};
    platform::Ref<platform::Camera> m_camera;
    ThrowingSettings m_throwingSettings;
    int m_nextId = 0;
    // Running hit effects: routine id -> (routine, effect object).
    struct FxEntry {
        platform::RoutineHandle Routine{};
        platform::Handle<platform::GameObject> Object;
    };
    std::map<int, FxEntry> m_fxes;
    // Pencils in the air: flight id -> its routine.
    std::map<int, platform::RoutineHandle> m_inFlight;
    platform::RoutineHandle m_finishRoutine{};
};

}  // namespace game::coloring
