#pragma once
// The component of a decoration template: only the point its edit button hangs over.

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace meta {

class DecorationModel final : public platform::Component {
public:
    void SetParts(platform::GameObject* uiPoint) { m_uiPoint = uiPoint; }
    // Its own transform when no point was set.
    platform::Transform* UiPoint() const {
        platform::GameObject* point = m_uiPoint.Get();
        return point ? &point->GetTransform() : &GetTransform();
    }
    void Initialize() {}
    void DeInitialize() {}

private:
    platform::Handle<platform::GameObject> m_uiPoint;
};

}  // namespace meta
