#pragma once
// Hosts a 3D model inside the UI: the model is placed under this object, scaled so that
// its mesh box fits m_BorderBounds (in this object's local space) and centred on it.

#include <glm/glm.hpp>

#include "platform/engine/bounds.h"
#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"

namespace core {

class IItemView;

class UI3DObject : public platform::Component {
public:
    // Template data.
    platform::Bounds m_BorderBounds{glm::vec3(0.0f), glm::vec3(1.0f)};
    glm::vec3 m_EulerAngles{0.0f};

    // Replaces the hosted model with `source` (a clone of it when `instantiate`, else the
    // object itself, moved here keeping its world position, or left here when it already
    // hangs under this object) and fits it. Without a source,
    // or when the model has no mesh to measure (it is destroyed then), the previous model's
    // transform comes back (null when it is gone).
    platform::Transform* Setup(platform::GameObject* source, bool instantiate = true);
    // Places an existing object as the model, scaled further by the view's MultipleScale
    // and turned to its override rotation when it asks for one.
    platform::Transform* SetupInstance(platform::GameObject& object, const IItemView& itemView);
    // Removes every child (at the end of the frame).
    void ClearModel();

    platform::GameObject* Model() const { return m_TargetTransform.Get(); }
    const platform::Bounds& ModelBounds() const { return m_NewObjectBounds; }
    glm::vec3 LastEulerAngles() const { return m_LastEulerAngles; }

    bool CloneInto(platform::GameObject& target) const override;

private:
    // Scales and moves the model so that its box fits the border; false (the model
    // destroyed) when it has nothing to measure.
    bool Fit(platform::GameObject& model, float extraScale, bool logMissingRenderer);
    platform::Transform* Previous() const;
    // ClearModel, leaving `keep` where it is.
    void ClearModelBut(const platform::GameObject& keep);

    platform::Bounds m_NewObjectBounds;
    platform::Handle<platform::GameObject> m_TargetTransform;
    glm::vec3 m_LastEulerAngles{0.0f};
};

}  // namespace core
