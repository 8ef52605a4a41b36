#include "game/pencil/pencil_model.h"

#include <algorithm>

namespace game::pencil {

void PencilModel::SetTrails(std::vector<platform::Transform*> trails) {
    m_trails.clear();
    for (platform::Transform* t : trails)
        if (t) m_trails.push_back(t->GetGameObject().GetHandle());
}

std::vector<platform::Transform*> PencilModel::Trails() const {
    std::vector<platform::Transform*> out;
    for (const auto& handle : m_trails)
        if (auto* go = handle.Get()) out.push_back(&go->GetTransform());
    return out;
}

void PencilModel::Initialize() {
    CreatePropertyBlocks();
    ChangeEmitting(false);
}

void PencilModel::CreatePropertyBlocks() {
    if (m_propertyBlocksCreated) return;
    m_propertyBlocksCreated = true;
    m_worldScale = 1.0f;
}

void PencilModel::SetColor(const std::vector<PencilMaterialLook>& materials, glm::vec4 trailColor) {
    CreatePropertyBlocks();
    m_trailColor = trailColor;
    m_appliedMaterials = materials;
}

void PencilModel::ChangeEmitting(bool emitting) { m_trailsEmitting = emitting; }

void PencilModel::BlendShape(float factor) {
    // A last frame may carry the wear a little past its end; the model never turns inside out.
    const float f = std::clamp(factor, 0.0f, 1.0f);
    m_blendShapeWeight = 100.0f * f;
    m_worldScale = 1.0f - f;
}

}  // namespace game::pencil
