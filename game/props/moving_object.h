#pragma once
// A prop that bobs up and down for ever from the start: its moving part's local height
// goes to the top and back, one way per cycle, with the authored ease. No trigger.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/tween/ease.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace game::props {

struct MovingObjectDesc {
    float CycleDuration = 1.0f;  // seconds, one way
    float MaxHeight = 0.5f;      // local y at the top
    platform::tween::Ease EaseType = platform::tween::Ease::InOutSine;
};

class MovingObject final : public platform::Component {
public:
    explicit MovingObject(MovingObjectDesc desc = {}) : m_desc(desc) {}
    const MovingObjectDesc& Desc() const { return m_desc; }

    void SetMovingTransform(platform::Transform* moving);

protected:
    void Start() override;

private:
    MovingObjectDesc m_desc;
    platform::Handle<platform::GameObject> m_moving;
};

}  // namespace game::props
