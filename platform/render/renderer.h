#pragma once
// What draws: a MeshFilter holds the mesh (or just its box), a Renderer holds the
// materials and per-renderer overrides and knows its box in world space.
//
// Materials, as in the 3D engine: GetSharedMaterial(s) hand out the shared assets;
// GetMaterial(s) first replace each shared material by this renderer's own copy
// (named "<name> (Instance)") and then return that copy, so edits stay on this
// renderer. Property blocks override material values without copies: one for the
// whole renderer and one per material index; the per-index block wins over the
// whole-renderer one, and both over the material.

#include <optional>
#include <vector>

#include "platform/engine/bounds.h"
#include "platform/engine/component.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace platform {

class MeshFilter : public Component {
public:
    MeshFilter() = default;
    // Only a box, for objects measured but not drawn.
    explicit MeshFilter(const Bounds& meshBounds) : m_meshBounds(meshBounds) {}
    explicit MeshFilter(MeshPtr mesh) : m_mesh(std::move(mesh)) {}

    // The explicit box when one was set, else the mesh's, else empty.
    Bounds MeshBounds() const;
    void SetMeshBounds(const Bounds& bounds) { m_meshBounds = bounds; }

    const MeshPtr& GetSharedMesh() const { return m_mesh; }
    void SetSharedMesh(MeshPtr mesh);
    // This filter's own copy of the mesh, made on first call (for edits that must not
    // reach other users of the shared mesh).
    MeshPtr GetMesh();

    bool CloneInto(GameObject& target) const override;

private:
    std::optional<Bounds> m_meshBounds;
    MeshPtr m_mesh;
    bool m_meshIsInstance = false;
};

class Renderer : public Component {
public:
    Renderer() = default;
    explicit Renderer(const Bounds& localBounds) : m_localBounds(localBounds) {}

    // The mesh box in the object's local space: set explicitly, else the MeshFilter's
    // on the same object, else an empty box at the origin.
    virtual Bounds LocalBounds() const;
    void SetLocalBounds(const Bounds& bounds) { m_localBounds = bounds; }
    void ResetLocalBounds() { m_localBounds.reset(); }
    // The local box through the object's world matrix, as an axis-aligned box.
    Bounds WorldBounds() const;
    // What a mesh renderer draws; null for renderers that draw no mesh.
    virtual MeshPtr DrawnMesh() const { return nullptr; }

    // Shared materials (index = sub-mesh).
    MaterialPtr GetSharedMaterial() const { return m_materials.empty() ? nullptr : m_materials.front(); }
    void SetSharedMaterial(MaterialPtr material);
    const std::vector<MaterialPtr>& GetSharedMaterials() const { return m_materials; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials);
    int MaterialCount() const { return static_cast<int>(m_materials.size()); }

    // This renderer's own copies, made on first access.
    MaterialPtr GetMaterial();
    void SetMaterial(MaterialPtr material) { SetSharedMaterial(std::move(material)); }
    const std::vector<MaterialPtr>& GetMaterials();
    void SetMaterials(std::vector<MaterialPtr> materials) { SetSharedMaterials(std::move(materials)); }
    // True once slot i holds this renderer's own copy.
    bool IsMaterialInstance(int index) const;

    // Property blocks are copied in and out, as the engine does. An empty block
    // removes the override.
    void SetPropertyBlock(const MaterialPropertyBlock& block);
    void SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex);
    // Fills `out` (cleared first) with the block set, if any.
    void GetPropertyBlock(MaterialPropertyBlock& out) const;
    void GetPropertyBlock(MaterialPropertyBlock& out, int materialIndex) const;
    bool HasPropertyBlock() const;
    // Null when none; for the render list.
    const PropertySheet* RendererBlock() const { return m_block.IsEmpty() ? nullptr : &m_block.Properties(); }
    const PropertySheet* IndexBlock(int materialIndex) const;

    bool CloneInto(GameObject& target) const override {
        CopyRendererTo(target.AddComponent<Renderer>());
        return true;
    }

protected:
    // For subclasses' CloneInto: box, materials and property blocks.
    void CopyRendererTo(Renderer& target) const;
    const std::optional<Bounds>& ExplicitBounds() const { return m_localBounds; }

private:
    std::optional<Bounds> m_localBounds;
    std::vector<MaterialPtr> m_materials;
    std::vector<bool> m_instanced;
    MaterialPropertyBlock m_block;
    std::vector<MaterialPropertyBlock> m_indexBlocks;
};

// Draws the MeshFilter's mesh on the same object.
class MeshRenderer : public Renderer {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(MaterialPtr material) { SetSharedMaterial(std::move(material)); }
    MeshPtr DrawnMesh() const override;
    bool CloneInto(GameObject& target) const override {
        CopyRendererTo(target.AddComponent<MeshRenderer>());
        return true;
    }
};

// Draws its own mesh with blend-shape weights (0..100 per shape). Its box is a baked
// one when set, else the explicit box, else the mesh's rest box.
class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    explicit SkinnedMeshRenderer(const Bounds& bakedBounds) : m_bakedBounds(bakedBounds) {}
    explicit SkinnedMeshRenderer(MeshPtr mesh) { SetSharedMesh(std::move(mesh)); }

    Bounds BakedBounds() const { return m_bakedBounds.value_or(Bounds{}); }
    void SetBakedBounds(const Bounds& bounds) { m_bakedBounds = bounds; }
    Bounds LocalBounds() const override;

    const MeshPtr& GetSharedMesh() const { return m_mesh; }
    void SetSharedMesh(MeshPtr mesh);
    MeshPtr DrawnMesh() const override { return m_mesh; }

    // An index outside the mesh's shapes logs an error and changes nothing; weights
    // are clamped to 0..100.
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;
    const std::vector<float>& BlendShapeWeights() const { return m_weights; }
    // The blended vertices into `out` (positions and normals), e.g. for a collider.
    void BakeMesh(Mesh& out) const;

    bool CloneInto(GameObject& target) const override;

private:
    std::optional<Bounds> m_bakedBounds;
    MeshPtr m_mesh;
    std::vector<float> m_weights;
};

// Transforms a local box by a matrix into an axis-aligned world box.
Bounds TransformBounds(const Bounds& local, const glm::mat4& matrix);

// The box around every enabled renderer on the object and its children; empty when
// there is none.
std::optional<Bounds> CombinedWorldBounds(const GameObject& root, bool includeInactive = false);

}  // namespace platform
