#pragma once
// The volume on the track that sets a prop off: a pencil the player owns (in the squad,
// flying to it, broken, ...) entering its trigger collider raises OnActivateEvent; a loose
// pencil still lying on the track does not. It raises for every such entry: the prop
// decides whether it plays again.

#include "platform/engine/component.h"
#include "platform/signal/signal.h"

namespace platform::physics {
class Collider;
}

namespace game::props {

class AnimationTrigger final : public platform::Component {
public:
    platform::Signal<> OnActivateEvent;

protected:
    void OnTriggerEnter(platform::physics::Collider& other) override;
};

}  // namespace game::props
