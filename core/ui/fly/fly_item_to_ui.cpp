/*
 * Moves an item along a quadratic curve in one routine and times its appearance clip in another,
 * independent one. ShowFlyAnimation fixes the curve's points and starts Fly, which places the item
 * each frame and runs the stored callback on arrival. OnDestroy runs the same callback if it is
 * still pending, and RunFinished empties it first, so it is called at most once per flight.
 */
#include "core/ui/fly/fly_item_to_ui.h"

#include <algorithm>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/transform.h"

namespace core {

namespace {

// Vectors shorter than 0.00001 give zero, which avoids dividing by a length of zero when the item
// is already at its goal.
glm::vec3 NormalisedOrZero(glm::vec3 v) {
    const float length = glm::length(v);
    return length < 0.00001f ? glm::vec3(0.0f) : v / length;
}

}  // namespace

void FlyItemToUI::ShowFlyAnimation(const platform::GameObject* gameCamera, glm::vec3 finishPosition,
                                   glm::vec4 flyOffsets, float delay, float duration, FinishedCallback onFinished) {
    // The replaced flight's callback is overwritten below without being called.
    if (m_flyRoutine) StopRoutine(std::exchange(m_flyRoutine, {}));
    OnPrevFinished = std::move(onFinished);
    const glm::vec3 position = GetTransform().Position();
    const glm::vec3 d = NormalisedOrZero(finishPosition - position);
    const glm::vec3 f = gameCamera ? NormalisedOrZero(gameCamera->GetTransform().Forward()) : glm::vec3(0.0f);
    platform::Random& random = GetEngine().GetRandom();
    const float x = random.Range(flyOffsets.x, flyOffsets.z);
    const float y = random.Range(flyOffsets.y, flyOffsets.w);
    // Rows (f x d, d, f) times (x, y, 0): across the flight, along it, towards the camera.
    const glm::vec3 rows[3] = {glm::cross(f, d), d, f};
    const glm::vec3 v{x, y, 0.0f};
    // With f = (0, 0, 1), d = (1, 0, 0), x = 2 and y = 1 the first row is (0, 1, 0) and the shift
    // is (1, 2, 0): 2 across the flight and 1 along it.
    const glm::vec3 shifted{glm::dot(rows[0], v), glm::dot(rows[1], v), glm::dot(rows[2], v)};
    m_StartPosition = position;
    m_OffsetPosition = position + (finishPosition - position) * 0.5f + shifted;
    m_FinishPosition = finishPosition;
    const platform::RoutineHandle handle = StartRoutine(Fly(delay, duration));
    // A flight that is already over by now, as with no delay and zero duration, is not stored;
    // otherwise IsFlying would stay true.
    if (handle && GetEngine().IsRoutineRunning(handle)) m_flyRoutine = handle;
}

platform::Routine FlyItemToUI::Fly(float delay, float duration) {
    if (delay > 0.0f) co_await platform::WaitSeconds(delay);
    // The item may have moved during the delay, so the curve starts from where it is now; the
    // control point stays as computed at the call.
    m_StartPosition = GetTransform().Position();
    float elapsed = 0.0f;
    // A duration of zero or less skips the loop, and with it the division, and the item goes
    // straight to the finish.
    while (elapsed < duration) {
        const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        // Two blends and a blend between them give the curve: at t = 0.5 the item is at a quarter
        // of the start, half of the control point and a quarter of the finish.
        const glm::vec3 a = glm::mix(m_StartPosition, m_OffsetPosition, t);
        const glm::vec3 b = glm::mix(m_OffsetPosition, m_FinishPosition, t);
        GetTransform().SetPosition(glm::mix(a, b, t));
        co_await platform::NextFrame{};
        elapsed += GetTime().DeltaTime();
    }
    // The last step of the loop falls short of t = 1, so the end point is set exactly.
    GetTransform().SetPosition(m_FinishPosition);
    // Cleared before the callback, which may start a new flight and must not stop the routine it
    // is running in.
    m_flyRoutine = {};
    RunFinished();
}

void FlyItemToUI::RunFinished() {
    FinishedCallback callback = std::exchange(OnPrevFinished, nullptr);
    if (callback) callback(*this);
}

void FlyItemToUI::ShowAppearanceAnimation(float delay, float duration) {
    if (m_appearanceRoutine) StopRoutine(std::exchange(m_appearanceRoutine, {}));
    const platform::RoutineHandle handle = StartRoutine(Appear(delay, duration));
    if (handle && GetEngine().IsRoutineRunning(handle)) m_appearanceRoutine = handle;
}

platform::Routine FlyItemToUI::Appear(float delay, float duration) {
    if (delay > 0.0f) co_await platform::WaitSeconds(delay);
    m_appearanceRoutine = {};
    platform::anim::Animator* animator = m_Animator.Get();
    if (!animator) co_return;
    const float clip = animator->GetFloat(FlyItemAnimatorKeys::AppearanceAnimDuration);
    // A clip of 2 seconds asked to last 0.5 plays at speed 4; a duration of zero or less keeps
    // speed 1. The speed is set before the trigger that starts the clip.
    animator->SetFloat(FlyItemAnimatorKeys::AppearanceAnimSpeed, duration > 0.0f ? clip / duration : 1.0f);
    animator->SetTrigger(FlyItemAnimatorKeys::ShowItem);
}

void FlyItemToUI::OnDestroy() {
    // Whoever waits on the flight hears of its end even when the item goes first.
    RunFinished();
}

bool FlyItemToUI::CloneInto(platform::GameObject& target) const {
    // Only the animator reference carries over; a flight in progress and its callback stay with
    // the original.
    target.AddComponent<FlyItemToUI>().m_Animator = m_Animator;
    return true;
}

}  // namespace core
