#pragma once
// The visible model of a pencil: its renderers (a wear blend shape and per-material
// property blocks) and its trails. Until the renderers and trails exist, what would be
// written to them is kept here: the applied material looks, the trail colour and
// emitting flag, the blend-shape weight and "_WorldScale".

#include <vector>

#include <glm/glm.hpp>

#include "game/pencil/pencil_looks.h"
#include "platform/engine/engine.h"

namespace game::pencil {

class PencilModel final : public platform::Component {
public:
    // Objects carrying the trails; the first one is laid flat on the ground while drawing.
    void SetTrails(std::vector<platform::Transform*> trails);
    std::vector<platform::Transform*> Trails() const;

    // Makes the property blocks (once) and stops every trail.
    void Initialize();
    void SetColor(const std::vector<PencilMaterialLook>& materials, glm::vec4 trailColor);
    void ChangeEmitting(bool emitting);
    // f = share worn: blend shape 0 = 100 x f, "_WorldScale" = 1 - f.
    void BlendShape(float factor);

    bool IsInitialized() const { return m_propertyBlocksCreated; }
    bool TrailsEmitting() const { return m_trailsEmitting; }
    glm::vec4 TrailColor() const { return m_trailColor; }
    float BlendShapeWeight() const { return m_blendShapeWeight; }
    float WorldScale() const { return m_worldScale; }
    const std::vector<PencilMaterialLook>& AppliedMaterials() const { return m_appliedMaterials; }

private:
    void CreatePropertyBlocks();

    std::vector<platform::Handle<platform::GameObject>> m_trails;
    bool m_propertyBlocksCreated = false;
    bool m_trailsEmitting = false;
    glm::vec4 m_trailColor{0.0f, 0.0f, 0.0f, 1.0f};
    float m_blendShapeWeight = 0.0f;
    float m_worldScale = 1.0f;
    std::vector<PencilMaterialLook> m_appliedMaterials;
};

}  // namespace game::pencil
