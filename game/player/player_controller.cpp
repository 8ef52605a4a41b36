/*
 * Moves the squad each frame and decides which row holds which pencil. Update takes a straight or
 * a curve step; both read the touch input into m_targetX, close part of the sideways gap and tilt
 * the rows by what remains. A lost pencil goes through RemoveInternal, which takes it out of the
 * colour map and its row, schedules a delayed refill and checks whether the squad is empty.
 * m_isMoving gates steering, breaking, refilling and the failure report, so little happens before
 * StartMoving or after Finished. Construct comes before Init, which points the camera at its
 * target and opens the front row.
 */
#include "game/player/player_controller.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "game/pencil/pencil.h"
#include "game/player/pencils_host.h"
#include "game/player/pencils_layout.h"
#include "game/player/squad_camera.h"
#include "game/player/track_curve.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/tween/tweens.h"

namespace game::player {

using pencil::Pencil;

namespace {
// Rotation whose forward (+z) axis points along `direction`, up kept near +y.
glm::quat LookRotation(glm::vec3 direction) {
    // The direction must be neither zero nor vertical; SplineStep flattens the tangent and checks
    // its length before calling.
    return glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0.0f, 1.0f, 0.0f));
}
}  // namespace

PlayerController::PlayerController(PlayerControllerDesc desc) : m_desc(std::move(desc)) {}

void PlayerController::SetParts(platform::Transform* cameraPoint, platform::Transform* movingRoot,
                                PencilsLayout* layoutPrototype) {
    // Kept as handles, so a part destroyed later reads as null instead of dangling.
    m_cameraPoint = cameraPoint ? cameraPoint->GetGameObject().GetHandle() : platform::Handle<platform::GameObject>{};
    m_movingRoot = movingRoot ? movingRoot->GetGameObject().GetHandle() : platform::Handle<platform::GameObject>{};
    m_layoutPrototype = layoutPrototype;
}

void PlayerController::Construct(platform::di::Container& container) {
    // Without registered settings the pointer stays on the built-in defaults, so readers need no
    // null check. The camera may stay null, and its uses are guarded.
    if (const SquadSettings* settings = container.TryResolve<SquadSettings>()) m_settings = settings;
    m_camera = container.TryResolve<SquadCamera>();
}

// Row numbers come from the size of m_layouts, so Clear has to run before a second Init; otherwise
// the new row would not be the active front row.
void PlayerController::Init(PencilsHost& levelInfo, const std::vector<ColorType>& startPencils,
                            std::string_view pencilTemplate) {
    m_levelInfo = &levelInfo;
    if (m_camera) {
        platform::GameObject* point = m_cameraPoint.Get();
        m_camera->SetFollowAndLookAt(point ? &point->GetTransform() : nullptr);
    }
    // Starting from the current x leaves no sideways gap to close on the first straight step.
    m_targetX = GetTransform().Position().x;
    if (PencilsLayout* prototype = m_layoutPrototype.Get()) prototype->GetGameObject().SetActive(false);
    // Made even when there are no start pencils, so a front row exists from here on.
    CreateLayout();
    for (ColorType color : startPencils) AddStartPen(color, pencilTemplate, true);
    m_isFinished = false;
}

// Null selects straight movement. The curve is not owned and must outlive its use here; the
// distance along it restarts from zero.
void PlayerController::SetMovingCurve(const TrackCurve* curve) {
    m_movingCurve = curve;
    m_passedDistance = 0.0f;
}

void PlayerController::AddStartPen(ColorType color, std::string_view pencilTemplate, bool withDelay) {
    if (!m_levelInfo) {
        platform::Log::Error("PlayerController: AddStartPen before Init");
        return;
    }
    platform::Handle<platform::GameObject> object = m_levelInfo->InstantiatePencil(pencilTemplate);
    platform::GameObject* go = object.Get();
    Pencil* pencil = go ? go->GetComponent<Pencil>() : nullptr;
    if (!pencil) {
        platform::Log::Error(platform::Str("PlayerController: template '", pencilTemplate, "' made no pencil"));
        // An object without a Pencil component is destroyed so that it is not left behind in the
        // level.
        if (go) GetEngine().Destroy(*go);
        return;
    }
    // The colour is set before Add, which files the pencil in the map under its current colour.
    pencil->SetColor(color);
    Add(*pencil, true);
    pencil->PlayAddAnimation(withDelay);
}

void PlayerController::StartMoving() {
    // Kept as the camera's offset from the heading; SplineStep combines it with the track
    // direction.
    if (m_camera) m_cameraInitialRotation = m_camera->CurrentRotation();
    m_isMoving = true;
    m_timeSinceMovingStarted = GetTime().RealtimeSinceStartup();
}

void PlayerController::Finished(bool success) {
    m_isMoving = false;
    m_isFinished = true;
    if (success) {
        // Slides the rows back to the middle of the squad's own transform.
        if (platform::GameObject* root = m_movingRoot.Get())
            platform::tween::MoveLocal(root->GetTransform(), glm::vec3(0.0f), kFinishMoveTime);
    }
    // A refill still waiting would otherwise fly pencils between rows after the finish.
    if (m_layoutRecalculationCoroutine) GetEngine().StopRoutine(m_layoutRecalculationCoroutine);
    m_layoutRecalculationCoroutine = {};
    for (PencilsLayout* layout : Layouts()) layout->Finished();
}

// Skips rows whose objects are gone and returns a separate list, so callers may add rows while
// going through it.
std::vector<PencilsLayout*> PlayerController::Layouts() const {
    std::vector<PencilsLayout*> out;
    for (const auto& ref : m_layouts)
        if (PencilsLayout* layout = ref.Get()) out.push_back(layout);
    return out;
}

PencilsLayout* PlayerController::FrontLayout() const { return m_layouts.empty() ? nullptr : m_layouts.front().Get(); }

int PlayerController::FrontCount() const {
    PencilsLayout* front = FrontLayout();
    return front ? front->CurrentItemsCount() : 0;
}

// Only the front row counts here, so pencils waiting in the rear rows do not affect the camera.
void PlayerController::ReportPencilsCount() {
    if (m_camera) m_camera->SetPencilsCount(FrontCount());
}

PencilsLayout& PlayerController::CreateLayout() {
    const size_t index = m_layouts.size();
    platform::GameObject* row = nullptr;
    if (PencilsLayout* prototype = m_layoutPrototype.Get()) {
        platform::GameObject& source = prototype->GetGameObject();
        row = GetEngine().Instantiate(source, source.GetTransform().Parent()).Get();
    }
    if (!row || !row->GetComponent<PencilsLayout>()) {
        // No usable template row: a row of default slots under the moving child.
        platform::GameObject* parent = m_movingRoot.Get();
        row = &GetEngine().CreateGameObject("layout", parent ? &parent->GetTransform() : &GetTransform());
        row->AddComponent<PencilsLayout>();
    }
    row->SetName("layout_" + std::to_string(index));
    // With the default offsets row 2 sits at (0, 0.3, 0.4): rear rows share one height and step
    // along z.
    row->GetTransform().SetLocalPosition(
        index == 0 ? glm::vec3(0.0f)
                   : glm::vec3(0.0f, m_desc.InactiveLayoutsHeightOffset, m_desc.LayoutOffset * static_cast<float>(index)));
    // The template was switched off in Init, so its clone has to be switched on.
    row->SetActive(true);
    PencilsLayout& layout = *row->GetComponent<PencilsLayout>();
    layout.Init(*this, index == 0);
    m_layouts.emplace_back(layout);
    return layout;
}

// Fills rows front to back and opens a new one when all are full. A new row has at least one slot,
// so the pencil finds a place there.
void PlayerController::Add(Pencil& pencil, bool immediate) {
    PencilsLayout* target = nullptr;
    for (PencilsLayout* layout : Layouts()) {
        if (!layout->IsFull()) {
            target = layout;
            break;
        }
    }
    if (!target) target = &CreateLayout();
    target->AddItem(pencil, immediate);
    ReportPencilsCount();
    // RemoveInternal looks the pencil up by its colour again, so the colour must not change while
    // it is in the squad.
    m_pencils[pencil.Color()].emplace_back(pencil);
}

void PlayerController::Remove(Pencil& pencil) { RemoveInternal(pencil, false); }

void PlayerController::OnCollisionWithObstacle(Pencil& pencil) {
    // Hits while paused, before the start or after the finish cost no pencil. Remove has no such
    // gate.
    if (!m_isPause && m_isMoving) RemoveInternal(pencil, true);
}

void PlayerController::OnPencilDrawingCompleted(Pencil& pencil) {
    if (!m_isPause && m_isMoving) RemoveInternal(pencil, true);
}

void PlayerController::RemoveInternal(Pencil& pencil, bool needBroke) {
    m_pencils.Remove(pencil.Color(), platform::Ref<Pencil>(pencil));
    for (PencilsLayout* layout : Layouts()) {
        if (!layout->HasItem(pencil)) continue;
        layout->RemoveItem(pencil);
        if (needBroke) {
            // The push grows with the sideways distance still to cover: a gap of 0.5 with the
            // default force gives 1.5.
            pencil.Broke(m_desc.PushPencilForce * std::abs(m_targetX - GetTransform().Position().x));
            StartRoutine(BrokenPencil(pencil));
        }
        // RemoveItem left the pencil without a parent. Under the level root it stays behind
        // instead of travelling with the squad.
        if (m_levelInfo) pencil.GetTransform().SetParent(&m_levelInfo->RootTransform());
        LayoutRecalculation();
        break;
    }
    // Checked after the row has given up the pencil, so losing the last one is noticed in the same
    // call.
    CheckHasNoPencils();
}

bool PlayerController::IsEmpty() const {
    for (PencilsLayout* layout : Layouts())
        if (layout->CurrentItemsCount() != 0) return false;
    return true;
}

void PlayerController::CheckHasNoPencils() {
    // Emptying the squad while it stands still, or after the finish, is not reported as a failure.
    if (!m_isMoving || !IsEmpty()) return;
    if (m_levelInfo) m_levelInfo->OnHasNoPencils();
}

void PlayerController::Clear() {
    // Stopped before the rows go, so no refill starts on rows that are being destroyed.
    if (m_layoutRecalculationCoroutine) GetEngine().StopRoutine(m_layoutRecalculationCoroutine);
    m_layoutRecalculationCoroutine = {};
    for (PencilsLayout* layout : Layouts()) {
        layout->DeInit();
        GetEngine().Destroy(layout->GetGameObject());
    }
    m_layouts.clear();
    m_pencils.clear();
}

bool PlayerController::IsLayoutRecalculationPending() const {
    return m_layoutRecalculationCoroutine && GetEngine().IsRoutineRunning(m_layoutRecalculationCoroutine);
}

void PlayerController::LayoutRecalculation() {
    if (!m_isMoving) return;
    // Each loss restarts the wait: with a 1 second delay, losses at 0 and 0.6 seconds lead to one
    // refill at 1.6.
    if (m_layoutRecalculationCoroutine) GetEngine().StopRoutine(m_layoutRecalculationCoroutine);
    m_layoutRecalculationCoroutine = StartRoutine(RecalculateLayouts());
}

platform::Routine PlayerController::RecalculateLayouts() {
    co_await platform::WaitSeconds{m_desc.DelayForLayoutRecalculation};
    // Listed after the wait, so rows opened meanwhile are included. The routine does not suspend
    // again, which keeps these plain pointers usable to the end.
    const std::vector<PencilsLayout*> layouts = Layouts();
    // Each row pulls from the rows behind it. With 3, 5 and 2 pencils in rows of five, the front
    // takes two from the second, which then takes two from the third, giving 5, 5 and 0. The
    // colour map is untouched because the pencils stay in the squad.
    for (size_t i = 0; i < layouts.size(); ++i) {
        PencilsLayout& row = *layouts[i];
        size_t j = i + 1;
        while (!row.IsFull()) {
            if (j >= layouts.size()) {
                // No row behind has anything left, so the gaps are closed with the row's own
                // pencils.
                row.RebuildLayout();
                break;
            }
            PencilsLayout& donor = *layouts[j];
            while (!row.IsFull() && !donor.IsEmpty()) {
                Pencil* moved = donor.GetLastItem();
                // A row may count pencils whose objects are gone: it has nothing to give.
                if (!moved) break;
                // Removed before it is added, so that the donor's flight cannot compete with the
                // new one.
                donor.RemoveItem(*moved);
                row.AddItem(*moved, false);
            }
            // Moves on only when this donor could not fill the row; a full row ends the loop.
            if (!row.IsFull()) ++j;
        }
    }
    ReportPencilsCount();
    m_layoutRecalculationCoroutine = {};
}

platform::Routine PlayerController::BrokenPencil(platform::Ref<Pencil> pencil) {
    float waited = 0.0f;
    while (waited < kBrokenPencilLifetime) {
        co_await platform::NextFrame{};
        // Counted frame by frame, not with one timed wait, so paused time does not shorten the
        // broken pencil's life.
        if (!m_isPause) waited += GetTime().DeltaTime();
    }
    // Once the run has finished, pencils still waiting here are left in the level.
    if (m_isFinished) co_return;
    if (Pencil* p = pencil.Get()) GetEngine().Destroy(p->GetGameObject());
}

float PlayerController::CurrentForwardSpeed() const {
    const float speed = m_settings->PlayerForwardSpeed;
    // Measured on the clock, so time spent paused also counts towards the ramp. With the default
    // linear curve and 1 second ramp, 0.25 seconds gives a quarter of the speed; a ramp length of
    // 0 gives full speed without dividing.
    const double t = GetTime().RealtimeSinceStartup() - m_timeSinceMovingStarted;
    if (t < m_desc.TimeToIncreaseSpeed)
        return speed * m_desc.IncreaseSpeedCurve.Evaluate(static_cast<float>(t / m_desc.TimeToIncreaseSpeed));
    return speed;
}

void PlayerController::Update() {
    if (!m_isMoving || m_isPause) return;
    const float dt = GetTime().DeltaTime();
    if (m_movingCurve) SplineStep(dt);
    else StraightStep(dt);
}

void PlayerController::StraightStep(float dt) {
    platform::Transform& t = GetTransform();
    t.SetPosition(t.Position() + t.Forward() * CurrentForwardSpeed() * dt);
    ReadTouchInput();
    glm::vec3 p = t.Position();
    // Closes 5% of the gap per frame: a gap of 2 becomes 1.9. Here m_targetX is a world x.
    p.x += (m_targetX - p.x) * kStraightSideLerp;
    t.SetPosition(p);
    Tilt(p.x);
}

void PlayerController::SplineStep(float dt) {
    platform::Transform& t = GetTransform();
    m_passedDistance += CurrentForwardSpeed() * dt;
    glm::vec3 tangent = m_movingCurve->TangentAt(m_passedDistance);
    // Flattened so that slopes in the track do not pitch the squad.
    tangent.y = 0.0f;
    // A vertical or zero tangent gives no heading: keep the last one.
    const glm::quat look = glm::length(tangent) > 1e-6f ? LookRotation(tangent) : t.Rotation();
    t.SetPositionAndRotation(m_movingCurve->PositionAt(m_passedDistance), look);
    // Eases the camera 5% per frame towards its starting rotation turned by the track heading.
    if (m_camera)
        m_camera->SetCurrentRotation(
            glm::slerp(m_camera->CurrentRotation(), look * m_cameraInitialRotation, kCameraRotationLerp));
    ReadTouchInput();
    // The sideways offset goes on the child, because the curve sets this object's own position
    // every step. Here m_targetX is compared with the child's local x.
    platform::GameObject* root = m_movingRoot.Get();
    if (!root) return;
    glm::vec3 local = root->GetTransform().LocalPosition();
    // The clamp keeps a sharpness above 1 from overshooting the target.
    local.x += (m_targetX - local.x) * std::clamp(m_desc.Sharpness, 0.0f, 1.0f);
    root->GetTransform().SetLocalPosition(local);
    Tilt(local.x);
}

void PlayerController::ReadTouchInput() {
    const auto& touches = GetInput().Touches();
    if (m_currentFingerId < 0) {
        // With several live touches the last one in the list is followed. Its current position
        // becomes the reference, so the first shift is zero and the squad does not jump.
        for (const platform::Touch& touch : touches) {
            if (touch.Phase == platform::TouchPhase::Ended || touch.Phase == platform::TouchPhase::Canceled) continue;
            m_currentFingerId = touch.FingerId;
            m_lastMousePositionX = touch.Position.x;
            m_touchStarted = true;
        }
        if (m_currentFingerId < 0) return;
    }
    for (const platform::Touch& touch : touches) {
        if (touch.FingerId != m_currentFingerId) continue;
        const float dx = touch.Position.x - m_lastMousePositionX;
        m_lastMousePositionX = touch.Position.x;
        CalculateTargetX(dx);
        return;
    }
    // The followed finger is no longer listed; the next call may pick up another.
    m_currentFingerId = -1;
    m_touchStarted = false;
}

void PlayerController::CalculateTargetX(float dx) {
    const int width = GetEngine().GetScreen().Width();
    if (width <= 0) return;
    // The shift in screen widths is damped away from the centre. With a coefficient of 1, moving
    // 100 of 1000 pixels gives 0.1 at target 0 but 0.05 at target 1.
    float a = dx / static_cast<float>(width) / (std::abs(m_targetX) * m_desc.SensitivityCoefficient + 1.0f);
    const float sideSpeed = m_settings->PlayerSideSpeed;
    if (m_desc.Movement == MovementType::Linear) {
        a *= sideSpeed;
    } else {
        // A leftward shift reads the curve at its start; a curve authored for this mode
        // starts above zero so the squad still steers left.
        const float shift = m_desc.MaxTouchShift > 0.0f ? std::clamp(a / m_desc.MaxTouchShift, 0.0f, 1.0f) : 1.0f;
        // With the default curve and a MaxTouchShift of 0.1, a = 0.05 reads the curve at 0.5 and
        // becomes 0.025 before the side speed is applied.
        a = a * m_desc.ShiftCurve.Evaluate(shift) * sideSpeed;
    }
    m_targetX += a;
}

void PlayerController::Tilt(float currentX) {
    // With the defaults a gap of 2 tilts by 10 degrees, and gaps of 4 or more stay at 20. The tilt
    // shrinks to zero as the squad reaches its target.
    float d = std::clamp(std::abs(m_targetX - currentX) * m_desc.UnitToAngle, 0.0f, m_desc.MaxAngle);
    if (m_targetX < currentX) d = -d;
    for (const auto& ref : m_layouts)  // every frame: no copy of the row list
        if (PencilsLayout* layout = ref.Get()) layout->SetAngle(d);
}

}  // namespace game::player
