#pragma once
// A stapler that slides in when the squad passes and snaps shut: its root (hidden at the
// start unless asked otherwise) moves to the target point, and after a delay the jaw turns
// to its target angle. ResetPos puts both back.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/props/base_object_with_animation.h"
#include "platform/engine/ref.h"
#include "platform/tween/ease.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace game::props {

struct StaplerDesc : BaseObjectWithAnimationDesc {
    bool EnableOnStart = false;
    float MoveDuration = 0.5f;
    platform::tween::Ease MoveEase = platform::tween::Ease::OutCubic;
    glm::vec3 TargetAngle{0.0f};  // local Euler degrees of the jaw
    float MoveDelay = 0.5f;       // seconds from the start of the play
    float AnimDuration = 0.2f;
    platform::tween::Ease AnimEase = platform::tween::Ease::InCubic;
};

class Stapler final : public BaseObjectWithAnimation {
public:
    explicit Stapler(StaplerDesc desc = {}) : BaseObjectWithAnimation(desc), m_desc(std::move(desc)) {}
    const StaplerDesc& Desc() const { return m_desc; }

    void SetParts(platform::Transform* root, platform::Transform* targetPoint, platform::Transform* rotatingObject);

    void PlayAnim() override;
    void ResetPos();

protected:
    void Awake() override;

private:
    platform::Handle<platform::GameObject> m_root, m_targetPoint, m_rotatingObject;
    StaplerDesc m_desc;
    glm::vec3 m_startPos{0.0f};
    glm::quat m_startRot{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace game::props
