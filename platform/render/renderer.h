#pragma once
// Just enough rendering to measure objects: a renderer knows the local box of what
// it draws and reports it in world space. Real drawing comes later and will extend
// these types.

#include <optional>

#include "platform/engine/bounds.h"
#include "platform/engine/component.h"

namespace platform {

// Holds the mesh (for now only its local-space box).
class MeshFilter : public Component {
public:
    MeshFilter() = default;
    explicit MeshFilter(const Bounds& meshBounds) : m_meshBounds(meshBounds) {}
    const Bounds& MeshBounds() const { return m_meshBounds; }
    void SetMeshBounds(const Bounds& bounds) { m_meshBounds = bounds; }
    bool CloneInto(GameObject& target) const override {
        target.AddComponent<MeshFilter>(m_meshBounds);
        return true;
    }

private:
    Bounds m_meshBounds;
};

class Renderer : public Component {
public:
    Renderer() = default;
    explicit Renderer(const Bounds& localBounds) : m_localBounds(localBounds) {}

    // The mesh box in the object's local space: set explicitly, else the MeshFilter's
    // on the same object, else an empty box at the origin.
    virtual Bounds LocalBounds() const;
    void SetLocalBounds(const Bounds& bounds) { m_localBounds = bounds; }
    // The local box through the object's world matrix, as an axis-aligned box.
    Bounds WorldBounds() const;

    bool CloneInto(GameObject& target) const override {
        target.AddComponent<Renderer>().m_localBounds = m_localBounds;
        return true;
    }

protected:
    // For subclasses' CloneInto.
    void CopyRendererTo(Renderer& target) const { target.m_localBounds = m_localBounds; }

private:
    std::optional<Bounds> m_localBounds;
};

// Stands in for an animated mesh: reports a box baked for its rest pose.
class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer() = default;
    explicit SkinnedMeshRenderer(const Bounds& bakedBounds) : m_bakedBounds(bakedBounds) {}
    const Bounds& BakedBounds() const { return m_bakedBounds; }
    void SetBakedBounds(const Bounds& bounds) { m_bakedBounds = bounds; }
    Bounds LocalBounds() const override { return m_bakedBounds; }
    bool CloneInto(GameObject& target) const override {
        CopyRendererTo(target.AddComponent<SkinnedMeshRenderer>(m_bakedBounds));
        return true;
    }

private:
    Bounds m_bakedBounds;
};

// Transforms a local box by a matrix into an axis-aligned world box.
Bounds TransformBounds(const Bounds& local, const glm::mat4& matrix);

// The box around every enabled renderer on the object and its children; empty when
// there is none.
std::optional<Bounds> CombinedWorldBounds(const GameObject& root, bool includeInactive = false);

}  // namespace platform
