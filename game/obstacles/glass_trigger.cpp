/*
 * Passes on trigger entries whose collider's own object carries the pencil tag; a tag on a parent
 * does not count.
 */
#include "game/obstacles/glass_trigger.h"

#include "game/pencil/pencil_layers.h"
#include "platform/engine/game_object.h"
#include "platform/physics/collider.h"

namespace game {

void GlassTrigger::OnTriggerEnter(platform::physics::Collider& other) {
    platform::GameObject& object = other.GetGameObject();
    if (object.CompareTag(pencil::PencilLayers::PencilTag)) OnActivateEvent(object);
}

}  // namespace game
