/*
 * Lifts the pencils out of a cup and then hands them to physics, pushing the cup itself over when
 * its settings ask for that. Awake records the pencils' world poses, so SetPencils has to come
 * first, and PlayAnim puts them back before it starts. While they rise the pencils are kinematic
 * and do not collide; ReleasePencils reverses both.
 */
#include "game/props/cup_with_pencils.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/tween/tweens.h"

namespace game::props {

void CupWithPencils::SetPencils(const std::vector<platform::physics::Rigidbody*>& pencils) {
    m_pencils.clear();
    for (auto* p : pencils) m_pencils.emplace_back(p);
}

void CupWithPencils::Awake() {
    FallingObject::Awake();
    m_pencilsStart.clear();
    for (const auto& ref : m_pencils) {
        // A missing pencil still gets a default pose, so an index means the same pencil in both
        // lists.
        Pose pose;
        if (auto* p = ref.Get()) pose = {p->GetTransform().Position(), p->GetTransform().Rotation()};
        m_pencilsStart.push_back(pose);
    }
}

void CupWithPencils::ResetPencils() {
    for (size_t i = 0; i < m_pencils.size(); ++i) {
        auto* p = m_pencils[i].Get();
        if (!p) continue;
        p->SetIsKinematic(true);
        p->DetectCollisions = false;
        // Pencils beyond the recorded poses, as after a longer list is set later, stay where they
        // are.
        if (i < m_pencilsStart.size()) p->GetTransform().SetPositionAndRotation(m_pencilsStart[i].Position, m_pencilsStart[i].Rotation);
    }
}

void CupWithPencils::ReleasePencils() {
    for (const auto& ref : m_pencils)
        if (auto* p = ref.Get()) {
            p->SetIsKinematic(false);
            p->DetectCollisions = true;
        }
}

void CupWithPencils::PlayAnim() {
    ResetPos();
    ResetPencils();
    PlaySound();
    if (auto* body = Body(); body && m_desc.IsNeedFalling) {
        SetTriggerActive(false);
        body->SetIsKinematic(false);
        // Pushing away from the centre of mass can turn the cup as well as move it. A body at
        // height 1 with an offset of 0.5 is pushed at height 1.5.
        const glm::vec3 point = body->GetTransform().Position() + glm::vec3(0.0f, m_desc.ForceVerticalOffset, 0.0f);
        body->AddForceAtPosition(m_desc.ForceVector, point, m_desc.ForceMode);
        FreezeBodyLater();
    }
    // The pencils rise out of the cup, then drop out of it; the steps go with the prop.
    auto sequence = platform::tween::NewSequence();
    const float rise = m_desc.PencilsPunchDelay;
    for (const auto& ref : m_pencils)
        if (auto* p = ref.Get()) {
            platform::Transform& t = p->GetTransform();
            glm::vec3 end = t.LocalPosition();
            // The offset is the final local height, not an amount added: (0.1, 0.2, 0) with an
            // offset of 0.3 ends at (0.1, 0.3, 0).
            end.y = m_desc.PencilsMoveOffset;
            sequence->Insert(rise, platform::tween::MoveLocal(t, end, m_desc.PencilsMoveDuration));
        }
    // The release is timed from the start of the rise, not its end: delays of 0.2 and 0.5 release
    // at 0.7 s, whatever the move's duration.
    sequence->InsertCallback(rise + m_desc.PencilsMoveDelay,
                             [self = platform::Ref<CupWithPencils>(this)] {
                                 if (CupWithPencils* cup = self.Get()) cup->ReleasePencils();
                             });
    sequence->SetLink(&GetGameObject());
}

}  // namespace game::props
