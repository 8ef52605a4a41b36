#pragma once
// The picture controller of the gun finale: while the finger is down the cannon fires
// one pencil per shooting interval at the first free slot near the aim marker; any
// pencil colours any slot (its colour only tints the hit). The picture is won when its
// last free slot is shot, lost when the cannon is empty (and nothing is still jumping
// in) after a shot landed. A hand hint shows the gesture while the player does not touch.

#include <map>
#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "core/ui/injectable_component.h"
#include "game/coloring/i_coloring_controller.h"
#include "game/configs/color_type.h"
#include "game/gun/pencil_gun_picture_brush.h"
#include "platform/common/subscription.h"
#include "platform/engine/game_object.h"

namespace core {
class IAudioManager;
}
namespace gamecore::Main {
class DataModel;
}
namespace platform {
class Renderer;
}

namespace game {
class ColorsConfig;
class CommonGameConfig;
class IColoringManager;
namespace coloring {
class ColoringConfig;
}
}  // namespace game

namespace game::gun {

class PencilGun;
class PencilGunComponentsStorage;
class PencilGunShootingTrigger;
class PencilsGunAim;

struct PencilGunColoringControllerDesc {
    std::string FxProto = "ColoringFx";  // template key of the hit effect (a ColoringFx)
};

class PencilGunColoringController final : public coloring::IColoringController, public core::IInjectableComponent {
public:
    static constexpr const char* HitSound = "hit_coin";
    static constexpr float kFxOffset = 0.05f;

    explicit PencilGunColoringController(PencilGunColoringControllerDesc desc = {}) : m_desc(std::move(desc)) {}
    const PencilGunColoringControllerDesc& Desc() const { return m_desc; }

    void Construct(platform::di::Container& container) override;
    // The picture's back plane, over which the marker moves (the template sets it).
    void SetPaintBack(platform::Renderer* paintBack);
    platform::Renderer* PaintBack() const;

    void Initialize(PencilGunComponentsStorage& components, const GameData::ColoringProgress* progress,
                    IColoringManager& coloringManager);
    void DeInitialize() override;

    bool IsActive() const override { return m_isActive; }
    // Marker and trigger follow it; active also shows the hint and puts the marker where
    // the muzzle points.
    void SetIsActive(bool active) override;

    PencilsGunAim* Aim() const;
    PencilGunShootingTrigger* ShootingTrigger() const;
    PencilGun* Gun() const;
    PencilGunPictureBrush* Brush() const { return m_pictureBrush.get(); }
    bool IsFinishing() const { return m_finishing; }

protected:
    void Update() override;

private:
    void OnTimeToShoot();
    void Landed(const PencilGunShootInfo& info, ColorType color, bool wouldPictureDrawn);
    void ShowFx(platform::Transform& anchor, ColorType color);
    platform::Routine FxRoutine(int id, platform::Handle<platform::GameObject> fx, glm::vec4 color);
    void AddPartReward();
    void Finish(bool isWin);
    platform::Routine FinishAfterShots(bool isWin);
    void SetInputActive(bool active);

    PencilGunColoringControllerDesc m_desc;
    coloring::ColoringConfig* m_coloringConfig = nullptr;
    CommonGameConfig* m_commonConfig = nullptr;
    gamecore::Main::DataModel* m_gameManagerData = nullptr;
    core::IAudioManager* m_audioManager = nullptr;
    ColorsConfig* m_colorsConfig = nullptr;

    platform::Ref<platform::Renderer> m_paintBack;
    platform::Ref<PencilGunComponentsStorage> m_components;
    IColoringManager* m_coloringManager = nullptr;
    std::unique_ptr<PencilGunPictureBrush> m_pictureBrush;
    platform::Subscription m_shootSubscription;
    bool m_isActive = false;
    bool m_finishing = false;
    // The marker's plane comes from this picture's back plane; without one it stays put.
    bool m_aimPlaced = false;

    int m_nextId = 0;
    struct FxEntry {
        platform::RoutineHandle Routine{};
        platform::Handle<platform::GameObject> Object;
    };
    std::map<int, FxEntry> m_fxes;
};

}  // namespace game::gun
