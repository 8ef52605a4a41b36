#pragma once
// The visible model of a pencil: its skinned renderers (a wear blend shape at index 0
// and one property block per material) and its trails. What was last written is also
// kept here (the applied looks, trail colour and emitting flag, the blend-shape weight
// and "_WorldScale"), so a model without renderers still answers.

#include <vector>

#include <glm/glm.hpp>

#include "game/pencil/pencil_looks.h"
#include "platform/engine/game_object.h"
#include "platform/render/material.h"

namespace platform {
class SkinnedMeshRenderer;
}

namespace game::pencil {

class PencilModel final : public platform::Component {
public:
    static constexpr const char* WorldScaleProperty = "_WorldScale";
    static constexpr const char* MainTexProperty = "_MainTex";
    static constexpr const char* FresnelColorProperty = "_FresnelColor";
    static constexpr const char* BackColorProperty = "_ColorBack";
    static constexpr const char* FrontColorProperty = "_Color";

    // Objects carrying the trails (a TrailRenderer each, when drawn); the first one is
    // laid flat on the ground while drawing.
    void SetTrails(std::vector<platform::Transform*> trails);
    // The first trail's transform, or null (read every frame, so no list is built).
    platform::Transform* FirstTrail() const;
    std::vector<platform::Transform*> Trails() const;
    void SetRenderers(std::vector<platform::SkinnedMeshRenderer*> renderers);
    std::vector<platform::SkinnedMeshRenderer*> Renderers() const;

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
    void RebuildBlocks(size_t rendererIndex);
    void WriteBlocks(size_t rendererIndex);

    std::vector<platform::Handle<platform::GameObject>> m_trails;
    std::vector<platform::Ref<platform::SkinnedMeshRenderer>> m_renderers;
    // Per renderer, one block per material, made once and rewritten in place.
    std::vector<std::vector<platform::MaterialPropertyBlock>> m_materialPropertyBlocks;
    bool m_propertyBlocksCreated = false;
    bool m_trailsEmitting = false;
    glm::vec4 m_trailColor{0.0f, 0.0f, 0.0f, 1.0f};
    float m_blendShapeWeight = 0.0f;
    float m_worldScale = 1.0f;
    std::vector<PencilMaterialLook> m_appliedMaterials;
};

}  // namespace game::pencil
