#pragma once
// One item flying along a quadratic curve towards a point (a picked-up coin on its way
// to the counter), with an appearance animation on its animator. Runs on routines.

#include <functional>

#include <glm/glm.hpp>

#include "platform/anim/animator.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace core {

// Parameters of the item's animator graph.
struct FlyItemAnimatorKeys {
    static constexpr const char* ShowItem = "show_item";                                // trigger
    static constexpr const char* AppearanceAnimDuration = "appearance_anim_duration";  // float, read
    static constexpr const char* AppearanceAnimSpeed = "appearance_anim_speed";        // float, written
};

class FlyItemToUI : public platform::Component {
public:
    using FinishedCallback = std::function<void(FlyItemToUI&)>;

    // Template data.
    platform::Ref<platform::anim::Animator> m_Animator;

    // Flies from where the item is to `finishPosition` through a control point halfway,
    // pushed sideways by a random offset in [x min, x max] x [y min, y max] (flyOffsets =
    // (x min, y min, x max, y max)) across the line of flight as the camera sees it. A new
    // flight replaces the running one and its callback.
    void ShowFlyAnimation(const platform::GameObject* gameCamera, glm::vec3 finishPosition, glm::vec4 flyOffsets,
                          float delay, float duration, FinishedCallback onFinished);
    // After `delay`, plays the appearance clip so that it lasts `duration`.
    void ShowAppearanceAnimation(float delay, float duration);

    bool IsFlying() const { return static_cast<bool>(m_flyRoutine); }
    glm::vec3 ControlPosition() const { return m_OffsetPosition; }

    bool CloneInto(platform::GameObject& target) const override;

protected:
    void OnDestroy() override;

private:
    platform::Routine Fly(float delay, float duration);
    platform::Routine Appear(float delay, float duration);
    void RunFinished();

    FinishedCallback OnPrevFinished;
    platform::RoutineHandle m_flyRoutine;
    platform::RoutineHandle m_appearanceRoutine;
    glm::vec3 m_StartPosition{0.0f};
    glm::vec3 m_OffsetPosition{0.0f};
    glm::vec3 m_FinishPosition{0.0f};
};

}  // namespace core
