#pragma once
// The zone in front of a glass pane: raises OnActivateEvent with the object whose
// collider entered it when that object is tagged "Pencil". Which pencils count is the
// pane's business (squad pencils only).

#include "platform/engine/component.h"
#include "platform/signal/signal.h"

namespace game {

class GlassTrigger final : public platform::Component {
public:
    platform::Signal<platform::GameObject&> OnActivateEvent;

protected:
    void OnTriggerEnter(platform::physics::Collider& other) override;
};

}  // namespace game
