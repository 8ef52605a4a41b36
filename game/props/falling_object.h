#pragma once
// A prop that falls when the squad passes: its trigger switches off (so it falls once), its
// kinematic body turns dynamic and takes the authored force and torque, and after a while
// it turns kinematic again, frozen where it landed. ResetPos puts it back as it was.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "game/props/base_object_with_animation.h"
#include "platform/physics/rigidbody.h"

namespace game::props {

struct FallingObjectDesc : BaseObjectWithAnimationDesc {
    bool IsNeedFalling = true;
    glm::vec3 ForceVector{0.0f};
    glm::vec3 TorqueVector{0.0f};
    platform::physics::ForceMode ForceMode = platform::physics::ForceMode::Force;
    float MakeKinematicDelay = 2.0f;  // seconds
};

class FallingObject : public BaseObjectWithAnimation {
public:
    explicit FallingObject(FallingObjectDesc desc = {}) : BaseObjectWithAnimation(desc), m_desc(std::move(desc)) {}
    const FallingObjectDesc& Desc() const { return m_desc; }

    void SetBody(platform::physics::Rigidbody* body) { m_itemRigidbody = platform::Ref<platform::physics::Rigidbody>(body); }
    platform::physics::Rigidbody* Body() const { return m_itemRigidbody.Get(); }

    void PlayAnim() override;
    // Saves the body's world pose as the one ResetPos returns to.
    virtual void SavePos();
    // The trigger back on, the body back at the saved pose, still and kinematic.
    virtual void ResetPos();

    glm::vec3 StartPos() const { return m_startPos; }
    glm::quat StartRot() const { return m_startRot; }

protected:
    void Awake() override;
    // The body turns kinematic again after the delay, if it is still there.
    void FreezeBodyLater();

private:
    FallingObjectDesc m_desc;
    platform::Ref<platform::physics::Rigidbody> m_itemRigidbody;
    glm::vec3 m_startPos{0.0f};
    glm::quat m_startRot{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace game::props
