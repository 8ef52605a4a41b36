/*
 * Plays the slide and the snap as one tween sequence over parts held by handle. Each part is
 * looked up again before use, so a missing target or jaw just drops its own step, while a missing
 * root ends the play after the sound. Awake records the pose that ResetPos goes back to.
 */
#include "game/props/stapler.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/tween/tweens.h"

namespace game::props {

namespace {
platform::Handle<platform::GameObject> HandleOf(platform::Transform* t) {
    return t ? t->GetGameObject().GetHandle() : platform::Handle<platform::GameObject>();
}
}  // namespace

void Stapler::SetParts(platform::Transform* root, platform::Transform* targetPoint, platform::Transform* rotatingObject) {
    m_root = HandleOf(root);
    m_targetPoint = HandleOf(targetPoint);
    m_rotatingObject = HandleOf(rotatingObject);
}

void Stapler::Awake() {
    BaseObjectWithAnimation::Awake();
    if (auto* root = m_root.Get()) {
        m_startPos = root->GetTransform().Position();
        root->SetActive(m_desc.EnableOnStart);
    }
    if (auto* jaw = m_rotatingObject.Get()) m_startRot = jaw->GetTransform().LocalRotation();
}

void Stapler::PlayAnim() {
    PlaySound();
    platform::GameObject* root = m_root.Get();
    if (!root) return;
    root->SetActive(true);
    auto sequence = platform::tween::NewSequence();
    if (auto* target = m_targetPoint.Get()) {
        // The target's position is read once, when the play starts.
        auto move = platform::tween::Move(root->GetTransform(), target->GetTransform().Position(), m_desc.MoveDuration);
        move->SetEase(m_desc.MoveEase);
        sequence->Insert(0.0f, move);
    }
    if (auto* jaw = m_rotatingObject.Get()) {
        auto snap = platform::tween::Rotate(jaw->GetTransform(), m_desc.TargetAngle, m_desc.AnimDuration);
        snap->SetEase(m_desc.AnimEase);
        // MoveDelay counts from the start of the sequence, not from the end of the slide, so a
        // value below MoveDuration makes the two overlap.
        sequence->Insert(m_desc.MoveDelay, snap);
    }
    sequence->SetLink(&GetGameObject());
}

void Stapler::ResetPos() {
    // Position is restored in world space and the jaw's rotation in local space, just as Awake
    // saved them.
    if (auto* root = m_root.Get()) root->GetTransform().SetPosition(m_startPos);
    if (auto* jaw = m_rotatingObject.Get()) jaw->GetTransform().SetLocalRotation(m_startRot);
}

}  // namespace game::props
