/*
 * Raises the activation event for entering pencils that are no longer level items.
 */
#include "game/props/animation_trigger.h"

#include "game/pencil/pencil.h"
#include "game/pencil/pencil_layers.h"
#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"

namespace game::props {

void AnimationTrigger::OnTriggerEnter(platform::physics::Collider& other) {
    platform::GameObject& object = other.GetGameObject();
    if (!object.CompareTag(pencil::PencilLayers::PencilTag)) return;
    // The tagged collider may sit on a child object, so the pencil is searched for up the parents.
    const auto* p = object.GetComponentInParent<pencil::Pencil>(true);
    if (!p || p->CurrentState() == pencil::Pencil::State::LevelItem) return;
    OnActivateEvent.Raise();
}

}  // namespace game::props
