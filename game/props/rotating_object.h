#pragma once
// A prop that starts spinning about its own up axis when the squad passes, and never stops.

#include "game/props/base_object_with_animation.h"
#include "platform/engine/ref.h"

namespace platform {
class GameObject;
class Transform;
}

namespace game::props {

struct RotatingObjectDesc : BaseObjectWithAnimationDesc {
    float Speed = 90.0f;  // degrees per second
};

class RotatingObject final : public BaseObjectWithAnimation {
public:
    explicit RotatingObject(RotatingObjectDesc desc = {}) : BaseObjectWithAnimation(desc), m_desc(std::move(desc)) {}
    const RotatingObjectDesc& Desc() const { return m_desc; }

    void SetMovingTransform(platform::Transform* moving);
    void PlayAnim() override;
    bool IsPlaying() const { return m_isPlaying; }

protected:
    void Update() override;

private:
    RotatingObjectDesc m_desc;
    platform::Handle<platform::GameObject> m_movingTransform;
    bool m_isPlaying = false;
};

}  // namespace game::props
