/*
 * Start launches one endless tween on the moving part, so no work is done here per frame; the part
 * has to be set before Start, and without one nothing moves.
 */
#include "game/props/moving_object.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/tween/tweens.h"

namespace game::props {

void MovingObject::SetMovingTransform(platform::Transform* moving) {
    m_moving = moving ? moving->GetGameObject().GetHandle() : platform::Handle<platform::GameObject>();
}

void MovingObject::Start() {
    platform::GameObject* moving = m_moving.Get();
    if (!moving) return;
    platform::Transform& t = moving->GetTransform();
    glm::vec3 top = t.LocalPosition();
    // Only y changes: the part bobs between its authored local height and MaxHeight.
    top.y = m_desc.MaxHeight;
    // Linked to the moving part, so it ends with it.
    platform::tween::MoveLocal(t, top, m_desc.CycleDuration)->SetEase(m_desc.EaseType).SetLoops(-1, platform::tween::LoopType::Yoyo);
}

}  // namespace game::props
