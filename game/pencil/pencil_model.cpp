/*
 * Applies a look and a wear amount to a pencil's renderers and trails. Values go into property
 * blocks kept here, one per material of each renderer, and are then written to the renderer, so
 * pencils can share a material and still differ in colour and wear. The blocks are made on first
 * need, by Initialize, SetColor or BlendShape, whichever comes first. Block lists pair with
 * renderers by index, and a renderer that is gone keeps its place and is skipped.
 */
#include "game/pencil/pencil_model.h"

#include <algorithm>

#include "platform/render/renderer.h"
#include "platform/render/trail_renderer.h"

namespace game::pencil {

// Trails are held as handles to their objects, so one destroyed later reads null and is passed
// over by the getters.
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

platform::Transform* PencilModel::FirstTrail() const {
    for (const auto& handle : m_trails)
        if (auto* go = handle.Get()) return &go->GetTransform();
    return nullptr;
}

void PencilModel::SetRenderers(std::vector<platform::SkinnedMeshRenderer*> renderers) {
    m_renderers.clear();
    for (auto* r : renderers)
        if (r) m_renderers.emplace_back(r);
    // The old blocks belong to the previous renderers. If blocks had been made, the flag must drop
    // first, or CreatePropertyBlocks would return at once and leave the new renderers without any;
    // otherwise creation waits for first need.
    m_materialPropertyBlocks.clear();
    if (m_propertyBlocksCreated) {
        m_propertyBlocksCreated = false;
        CreatePropertyBlocks();
    }
}

std::vector<platform::SkinnedMeshRenderer*> PencilModel::Renderers() const {
    std::vector<platform::SkinnedMeshRenderer*> out;
    for (const auto& ref : m_renderers)
        if (auto* r = ref.Get()) out.push_back(r);
    return out;
}

void PencilModel::Initialize() {
    CreatePropertyBlocks();
    ChangeEmitting(false);
}

// Starts from what the renderer already holds for each material, so other properties survive, then
// adds the current world scale. A renderer reporting no materials still gets one block, at index
// 0.
void PencilModel::RebuildBlocks(size_t rendererIndex) {
    platform::SkinnedMeshRenderer* renderer = m_renderers[rendererIndex].Get();
    auto& blocks = m_materialPropertyBlocks[rendererIndex];
    blocks.clear();
    if (!renderer) return;
    const int count = std::max(1, renderer->MaterialCount());
    blocks.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        renderer->GetPropertyBlock(blocks[static_cast<size_t>(i)], i);
        blocks[static_cast<size_t>(i)].SetFloat(WorldScaleProperty, m_worldScale);
        renderer->SetPropertyBlock(blocks[static_cast<size_t>(i)], i);
    }
}

void PencilModel::WriteBlocks(size_t rendererIndex) {
    platform::SkinnedMeshRenderer* renderer = m_renderers[rendererIndex].Get();
    if (!renderer) return;
    auto& blocks = m_materialPropertyBlocks[rendererIndex];
    for (size_t i = 0; i < blocks.size(); ++i) renderer->SetPropertyBlock(blocks[i], static_cast<int>(i));
}

void PencilModel::CreatePropertyBlocks() {
    if (m_propertyBlocksCreated) return;
    m_propertyBlocksCreated = true;
    m_worldScale = 1.0f;
    // The outer list needs its full size first, because RebuildBlocks indexes into it.
    m_materialPropertyBlocks.assign(m_renderers.size(), {});
    for (size_t r = 0; r < m_renderers.size(); ++r) RebuildBlocks(r);
}

void PencilModel::SetColor(const std::vector<PencilMaterialLook>& materials, glm::vec4 trailColor) {
    CreatePropertyBlocks();
    m_trailColor = trailColor;
    m_appliedMaterials = materials;
    // An override named by a key that found no material keeps the model's own there.
    const bool overrides = std::any_of(materials.begin(), materials.end(),
                                       [](const PencilMaterialLook& m) { return m.Material != nullptr; });
    for (size_t r = 0; r < m_renderers.size(); ++r) {
        platform::SkinnedMeshRenderer* renderer = m_renderers[r].Get();
        if (!renderer) continue;
        if (overrides) {
            // The override itself becomes the shared material (every pencil wearing the
            // look shares it); the blocks are read afresh for the new materials.
            std::vector<platform::MaterialPtr> shared = renderer->GetSharedMaterials();
            // Bounded by both lists: with three materials and two looks, the third material stays
            // as it is.
            for (size_t i = 0; i < shared.size() && i < materials.size(); ++i)
                if (materials[i].Material) shared[i] = materials[i].Material;
            renderer->SetSharedMaterials(std::move(shared));
            // Rebuilding writes m_worldScale again, so a partly worn pencil keeps its wear value
            // when its look changes. It must come before the colours below, which go into the new
            // blocks.
            RebuildBlocks(r);
        }
        auto& blocks = m_materialPropertyBlocks[r];
        // One entry per material is expected; missing entries leave their blocks alone.
        for (size_t i = 0; i < blocks.size() && i < materials.size(); ++i) {
            // A missing texture leaves the block's current one in place, while the three colours
            // are written regardless.
            if (materials[i].Texture) blocks[i].SetTexture(MainTexProperty, materials[i].Texture);
            blocks[i].SetColor(FresnelColorProperty, materials[i].FresnelColor);
            blocks[i].SetColor(BackColorProperty, materials[i].BackColor);
            blocks[i].SetColor(FrontColorProperty, materials[i].FrontColor);
        }
        WriteBlocks(r);
    }
    for (platform::Transform* trail : Trails())
        if (auto* renderer = trail->GetGameObject().GetComponent<platform::TrailRenderer>())
            renderer->StartColor = m_trailColor;
}

void PencilModel::ChangeEmitting(bool emitting) {
    m_trailsEmitting = emitting;
    for (platform::Transform* trail : Trails())
        if (auto* renderer = trail->GetGameObject().GetComponent<platform::TrailRenderer>()) renderer->Emitting = emitting;
}

// Wear runs from 0 (new) to 1 (worn out) and drives two values in opposite directions: 0.25 gives
// blend weight 25 and world scale 0.75, and 1.02 is clamped to give 100 and 0.
void PencilModel::BlendShape(float factor) {
    // A last frame may carry the wear a little past its end; the model never turns inside out.
    const float f = std::clamp(factor, 0.0f, 1.0f);
    m_blendShapeWeight = 100.0f * f;
    m_worldScale = 1.0f - f;
    CreatePropertyBlocks();
    for (size_t r = 0; r < m_renderers.size(); ++r) {
        platform::SkinnedMeshRenderer* renderer = m_renderers[r].Get();
        if (!renderer) continue;
        renderer->SetBlendShapeWeight(0, m_blendShapeWeight);
        // Each material's block gets the same scale, and colours set earlier stay because only
        // this property changes.
        for (auto& block : m_materialPropertyBlocks[r]) block.SetFloat(WorldScaleProperty, m_worldScale);
        WriteBlocks(r);
    }
}

}  // namespace game::pencil
