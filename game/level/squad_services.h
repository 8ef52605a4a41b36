#pragma once
// What the squad and the pencils read from the game, behind the small interfaces they
// were written against: the scene's camera rig, the colour table with the player's
// skins and the skins picked up in the level (ConfigPencilLooks, game/pencil/), the
// vibration manager, the speeds of CommonGameConfig, the drawing-time upgrade, and the
// level's spline.
//
// BindSquadServices puts them into a container (the app's project container); each one
// resolves what it reads when it is first made, so a level made later finds them all.

#include "game/pencil/pencil_haptics.h"
#include "game/player/squad_camera.h"
#include "game/player/track_curve.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform::di {
class Container;
}
namespace platform::spline {
class SplineContainer;
}

namespace game {

// The field of view, follow target and rotation of the scene's camera rig; nothing
// while there is no rig.
class CameraRigSquadCamera final : public player::SquadCamera {
public:
    void SetPencilsCount(int count) override;
    void SetFollowAndLookAt(platform::Transform* target) override;
    glm::quat CurrentRotation() const override;
    void SetCurrentRotation(glm::quat rotation) override;
};

class VibratePencilHaptics final : public pencil::PencilHaptics {
public:
    void VibrateMedium(bool isForce) override;
};

// The level's spline as the squad's track: distances along the spline's world length.
// Sits next to the SplineContainer it reads, so the track lives as long as the level.
class SplineTrackCurve final : public platform::Component, public player::TrackCurve {
public:
    glm::vec3 PositionAt(float distance) const override;
    glm::vec3 TangentAt(float distance) const override;
};

// Binds SquadCamera, PencilLooks, PencilAssets, PencilHaptics, SquadSettings and
// PencilSettings. ColorsConfig, CommonGameConfig, UpgradeParamsConfig and GameDataModel
// must be bound where they are resolved; the user, the skins, the temporary-reward model
// and the asset store (for the looks' textures and materials) are optional.
void BindSquadServices(platform::di::Container& container);

}  // namespace game
