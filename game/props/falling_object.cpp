/*
 * Switches one rigid body between kinematic, held still at a saved pose, and dynamic, moved by
 * physics. PlayAnim lets it go and books the call that holds it again; ResetPos restores what
 * SavePos last stored. Without a body nothing falls and no sound plays.
 */
#include "game/props/falling_object.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/tween/tweens.h"

namespace game::props {

void FallingObject::Awake() {
    BaseObjectWithAnimation::Awake();
    SavePos();
}

void FallingObject::SavePos() {
    if (auto* body = m_itemRigidbody.Get()) {
        m_startPos = body->GetTransform().Position();
        m_startRot = body->GetTransform().Rotation();
    }
}

void FallingObject::ResetPos() {
    SetTriggerActive(true);
    auto* body = m_itemRigidbody.Get();
    if (!body) return;
    body->SetIsKinematic(true);
    body->Velocity = glm::vec3(0.0f);
    body->AngularVelocity = glm::vec3(0.0f);
    body->GetTransform().SetPositionAndRotation(m_startPos, m_startRot);
}

void FallingObject::PlayAnim() {
    auto* body = m_itemRigidbody.Get();
    if (!m_desc.IsNeedFalling || !body) return;
    SetTriggerActive(false);
    // A kinematic body ignores forces, so it has to turn dynamic before the push and the torque.
    body->SetIsKinematic(false);
    body->AddForce(m_desc.ForceVector, m_desc.ForceMode);
    body->AddTorque(m_desc.TorqueVector, m_desc.ForceMode);
    PlaySound();
    FreezeBodyLater();
}

void FallingObject::FreezeBodyLater() {
    // The call keeps its own reference and looks the body up again when it fires.
    platform::tween::DelayedCall(m_desc.MakeKinematicDelay, [body = m_itemRigidbody] {
        if (auto* b = body.Get()) b->SetIsKinematic(true);
    })->SetLink(&GetGameObject());
}

}  // namespace game::props
