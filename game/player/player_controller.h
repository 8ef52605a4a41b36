#pragma once
// The squad of pencils the player steers along the track: it moves forward at a ramped
// speed (along its own forward axis, or along the level's track curve), follows one
// finger sideways, tilts its pencils towards where it is heading and keeps them in rows
// (PencilsLayout). After a loss the rear rows refill the front row; when every row is
// empty while moving it reports the failure to the level.

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/ui/injectable_component.h"
#include "game/configs/color_type.h"
#include "game/pencil/i_pencil_squad.h"
#include "game/player/squad_settings.h"
#include "game/player/vazivod.h"
#include "platform/anim/animation_curve.h"
#include "platform/engine/game_object.h"

namespace game::pencil {
class Pencil;
}

namespace game::player {

class PencilsHost;
class PencilsLayout;
class SquadCamera;
class TrackCurve;

struct PlayerControllerDesc {
    enum class MovementType { Linear = 0, ControlByCurve = 1 };

    float LayoutOffset = 0.2f;                 // local z step between rows
    float InactiveLayoutsHeightOffset = 0.3f;  // local y of every row but the first
    float DelayForLayoutRecalculation = 1.0f;  // seconds before the rows refill after a loss
    float MaxAngle = 20.0f;                    // largest tilt, degrees
    float UnitToAngle = 5.0f;                  // degrees of tilt per unit of sideways distance
    float PushPencilForce = 3.0f;              // scale of a breaking pencil's push
    float SensitivityCoefficient = 1.0f;       // steering damping far from the centre
    float Sharpness = 0.05f;                   // share of the sideways gap closed per frame on a track curve
    float TimeToIncreaseSpeed = 1.0f;          // length of the speed ramp, seconds
    platform::anim::AnimationCurve IncreaseSpeedCurve = platform::anim::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    MovementType Movement = MovementType::Linear;
    float MaxTouchShift = 0.1f;  // shift in screen widths mapped to the end of ShiftCurve
    platform::anim::AnimationCurve ShiftCurve = platform::anim::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
};

class PlayerController final : public platform::Component, public core::IInjectableComponent, public pencil::IPencilSquad {
public:
    using MovementType = PlayerControllerDesc::MovementType;
    static constexpr float kStraightSideLerp = 0.05f;
    static constexpr float kCameraRotationLerp = 0.05f;
    static constexpr float kBrokenPencilLifetime = 5.0f;
    static constexpr float kFinishMoveTime = 0.2f;

    explicit PlayerController(PlayerControllerDesc desc = {});
    const PlayerControllerDesc& Desc() const { return m_desc; }

    // Template parts: the camera target, the child carrying the rows (moved sideways on a
    // track curve) and the hidden row every row is cloned from.
    void SetParts(platform::Transform* cameraPoint, platform::Transform* movingRoot, PencilsLayout* layoutPrototype);
    void Construct(platform::di::Container& container) override;

    void Init(PencilsHost& levelInfo, const std::vector<ColorType>& startPencils, std::string_view pencilTemplate);
    void SetMovingCurve(const TrackCurve* curve);
    void AddStartPen(ColorType color, std::string_view pencilTemplate, bool withDelay = false);
    void StartMoving();
    void SetPause(bool pause) { m_isPause = pause; }
    void Finished(bool success);
    void Add(pencil::Pencil& pencil, bool immediate = false) override;
    // A pencil taken by a glass pane: leaves the squad without breaking.
    void Remove(pencil::Pencil& pencil);
    void OnCollisionWithObstacle(pencil::Pencil& pencil) override;
    void OnPencilDrawingCompleted(pencil::Pencil& pencil) override;
    bool IsEmpty() const;
    void CheckHasNoPencils();
    // Destroys the rows and their pencils.
    void Clear();
    void CalculateTargetX(float dx);

    bool IsMoving() const override { return m_isMoving; }
    bool IsPaused() const override { return m_isPause; }
    bool IsFinished() const override { return m_isFinished; }
    float TargetX() const { return m_targetX; }
    void SetTargetX(float x) { m_targetX = x; }
    int TrackedFingerId() const { return m_currentFingerId; }
    float PassedDistance() const { return m_passedDistance; }
    const Vazivod& Pencils() const { return m_pencils; }
    // The same map for the colouring, which takes pencils out of it.
    Vazivod& PencilsByColor() { return m_pencils; }
    // Front row first.
    std::vector<PencilsLayout*> Layouts() const;
    PencilsLayout* FrontLayout() const;
    bool IsLayoutRecalculationPending() const;
    float CurrentForwardSpeed() const;

protected:
    void Update() override;

private:
    void StraightStep(float dt);
    void SplineStep(float dt);
    void ReadTouchInput();
    void Tilt(float currentX);
    PencilsLayout& CreateLayout();
    void RemoveInternal(pencil::Pencil& pencil, bool needBroke);
    void LayoutRecalculation();
    platform::Routine RecalculateLayouts();
    platform::Routine BrokenPencil(platform::Ref<pencil::Pencil> pencil);
    int FrontCount() const;
    void ReportPencilsCount();

    PlayerControllerDesc m_desc;
    SquadSettings m_defaultSettings;
    const SquadSettings* m_settings = &m_defaultSettings;
    SquadCamera* m_camera = nullptr;

    platform::Handle<platform::GameObject> m_cameraPoint;
    platform::Handle<platform::GameObject> m_movingRoot;
    platform::Ref<PencilsLayout> m_layoutPrototype;

    PencilsHost* m_levelInfo = nullptr;
    bool m_isMoving = false;
    bool m_isPause = false;
    bool m_isFinished = false;
    bool m_touchStarted = false;
    int m_currentFingerId = -1;
    float m_lastMousePositionX = 0.0f;
    float m_targetX = 0.0f;
    double m_timeSinceMovingStarted = 0.0;
    std::vector<platform::Ref<PencilsLayout>> m_layouts;
    Vazivod m_pencils;
    platform::RoutineHandle m_layoutRecalculationCoroutine;
    const TrackCurve* m_movingCurve = nullptr;
    float m_passedDistance = 0.0f;
    glm::quat m_cameraInitialRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace game::player
