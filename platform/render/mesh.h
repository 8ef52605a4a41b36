#pragma once
// Triangle meshes built at run time: positions, normals, two uv sets, vertex colours,
// sub-meshes (one index list each, drawn with the renderer's material of the same
// index) and blend shapes (named per-vertex deltas mixed by weights 0..100).
// Shared between filters and renderers through MeshPtr; Version() moves on every
// change so a GPU backend knows when to upload again.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/bounds.h"

namespace platform {

struct BlendShape {
    std::string Name;
    std::vector<glm::vec3> DeltaVertices;  // one per vertex
    std::vector<glm::vec3> DeltaNormals;   // empty, or one per vertex
};

class Mesh {
public:
    static constexpr int kUvChannels = 2;

    Mesh() = default;
    explicit Mesh(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    // Replacing the positions drops index lists and blend shapes that no longer fit,
    // with an error each, so nothing can index past the new vertex count.
    void SetVertices(std::vector<glm::vec3> vertices);
    const std::vector<glm::vec3>& Vertices() const { return m_vertices; }
    int VertexCount() const { return static_cast<int>(m_vertices.size()); }

    // Attributes must hold one entry per vertex (or none); a mismatch is refused with
    // an error and leaves the attribute as it was.
    bool SetNormals(std::vector<glm::vec3> normals);
    const std::vector<glm::vec3>& Normals() const { return m_normals; }
    bool SetUVs(int channel, std::vector<glm::vec2> uvs);
    const std::vector<glm::vec2>& UVs(int channel = 0) const;
    bool SetColors(std::vector<glm::vec4> colors);
    const std::vector<glm::vec4>& Colors() const { return m_colors; }

    // Sub-meshes: index triples. A list with a length not divisible by 3 or an index
    // past the vertices is refused with an error.
    int SubMeshCount() const { return static_cast<int>(m_subMeshes.size()); }
    void SetSubMeshCount(int count);
    bool SetTriangles(std::vector<uint32_t> indices, int subMesh = 0);
    const std::vector<uint32_t>& Triangles(int subMesh) const;
    // Every sub-mesh's indices, in sub-mesh order.
    std::vector<uint32_t> AllTriangles() const;
    size_t TriangleCount() const;

    // Blend shapes. Deltas must hold one entry per vertex; returns the new index or -1.
    int AddBlendShape(std::string name, std::vector<glm::vec3> deltaVertices, std::vector<glm::vec3> deltaNormals = {});
    int BlendShapeCount() const { return static_cast<int>(m_blendShapes.size()); }
    int GetBlendShapeIndex(std::string_view name) const;  // -1 when absent
    const BlendShape* GetBlendShape(int index) const;
    void ClearBlendShapes();
    // Positions with the shapes mixed in: weight w adds w / 100 of each delta.
    // Missing weights count 0.
    std::vector<glm::vec3> BlendedVertices(std::span<const float> weights) const;
    std::vector<glm::vec3> BlendedNormals(std::span<const float> weights) const;

    // The box around the vertices; recalculated by SetVertices, or set by hand.
    const Bounds& GetBounds() const { return m_bounds; }
    void SetBounds(const Bounds& bounds);
    void RecalculateBounds();
    // Smooth normals from the triangles (area weighted), for meshes built without them.
    void RecalculateNormals();

    void Clear();
    uint64_t Version() const { return m_version; }

private:
    void Touch() { ++m_version; }

    std::string m_name;
    std::vector<glm::vec3> m_vertices;
    std::vector<glm::vec3> m_normals;
    std::vector<glm::vec2> m_uvs[kUvChannels];
    std::vector<glm::vec4> m_colors;
    std::vector<std::vector<uint32_t>> m_subMeshes{1};
    std::vector<BlendShape> m_blendShapes;
    Bounds m_bounds;
    uint64_t m_version = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace platform
