/*
 * PlayAnim only raises a flag, and from then on Update turns the moving part a little each frame,
 * skipping frames in which the part is not there.
 */
#include "game/props/rotating_object.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace game::props {

void RotatingObject::SetMovingTransform(platform::Transform* moving) {
    m_movingTransform = moving ? moving->GetGameObject().GetHandle() : platform::Handle<platform::GameObject>();
}

void RotatingObject::PlayAnim() {
    PlaySound();
    m_isPlaying = true;
}

void RotatingObject::Update() {
    if (!m_isPlaying) return;
    platform::GameObject* object = m_movingTransform.Get();
    if (!object) return;
    platform::Transform* moving = &object->GetTransform();
    // Scaling by the frame time keeps the speed even: 90 degrees per second over 0.02 seconds is
    // 1.8 degrees. Multiplying on the right turns about the part's own up axis.
    const float angle = glm::radians(m_desc.Speed * GetTime().DeltaTime());
    moving->SetLocalRotation(moving->LocalRotation() * glm::angleAxis(angle, glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace game::props
