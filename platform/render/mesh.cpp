/*
 * Keeps a mesh's vertex data, sub-mesh triangles and blend shapes consistent with one another. The
 * vertex count is the reference: normals, uvs and colours are either empty or exactly that long,
 * blend shape deltas match it, and each index stays below it. Vertices therefore go in first, then
 * the attributes, triangles and shapes that are checked against them. A setter that refuses its
 * input logs an error and leaves the mesh as it was, whereas SetVertices accepts the new vertices
 * and drops whatever no longer fits. The blending methods return fresh arrays and do not alter the
 * mesh.
 */
#include "platform/render/mesh.h"

#include <algorithm>

#include "platform/log/log.h"

namespace platform {

namespace {

// UVs() and Triangles() return references, so they need an empty list that outlives the call when
// the channel or sub-mesh does not exist.
const std::vector<glm::vec2> kNoUvs;
const std::vector<uint32_t> kNoIndices;

// True for an empty list, even with no vertices.
bool IndicesFit(const std::vector<uint32_t>& indices, size_t vertexCount) {
    return std::all_of(indices.begin(), indices.end(), [&](uint32_t i) { return i < vertexCount; });
}

}  // namespace

// Replaces the positions and re-checks everything that depends on them. Going from 4 vertices to 6
// drops normals, uvs and colours of length 4 but keeps the triangles, whose indices are still in
// range; going from 4 to 3 also clears any sub-mesh that uses index 3.
void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
    m_vertices = std::move(vertices);
    const size_t n = m_vertices.size();
    auto fit = [&](auto& attribute, const char* what) {
        if (!attribute.empty() && attribute.size() != n) {
            Log::Error(Str("Mesh '", m_name, "': ", what, " dropped, they no longer match ", n, " vertices"));
            attribute.clear();
        }
    };
    fit(m_normals, "normals");
    for (auto& uvs : m_uvs) fit(uvs, "uvs");
    fit(m_colors, "colours");
    for (auto& indices : m_subMeshes) {
        // The whole list is cleared, not just the triangles out of range; the sub-mesh itself
        // stays, so the numbering of the others holds.
        if (!IndicesFit(indices, n)) {
            Log::Error(Str("Mesh '", m_name, "': triangles dropped, they index past ", n, " vertices"));
            indices.clear();
        }
    }
    const auto before = m_blendShapes.size();
    // Removing a shape shifts the ones after it, so blend shape indices held by callers may no
    // longer match.
    std::erase_if(m_blendShapes, [&](const BlendShape& s) { return s.DeltaVertices.size() != n; });
    if (m_blendShapes.size() != before) Log::Error(Str("Mesh '", m_name, "': blend shapes dropped, they no longer match the vertices"));
    RecalculateBounds();
    Touch();
}

bool Mesh::SetNormals(std::vector<glm::vec3> normals) {
    // An empty list is allowed and removes the normals.
    if (!normals.empty() && normals.size() != m_vertices.size()) {
        Log::Error(Str("Mesh '", m_name, "': ", normals.size(), " normals for ", m_vertices.size(), " vertices"));
        return false;
    }
    m_normals = std::move(normals);
    Touch();
    return true;
}

bool Mesh::SetUVs(int channel, std::vector<glm::vec2> uvs) {
    if (channel < 0 || channel >= kUvChannels) {
        Log::Error(Str("Mesh '", m_name, "': no uv channel ", channel));
        return false;
    }
    if (!uvs.empty() && uvs.size() != m_vertices.size()) {
        Log::Error(Str("Mesh '", m_name, "': ", uvs.size(), " uvs for ", m_vertices.size(), " vertices"));
        return false;
    }
    m_uvs[channel] = std::move(uvs);
    Touch();
    return true;
}

const std::vector<glm::vec2>& Mesh::UVs(int channel) const {
    return channel >= 0 && channel < kUvChannels ? m_uvs[channel] : kNoUvs;
}

bool Mesh::SetColors(std::vector<glm::vec4> colors) {
    if (!colors.empty() && colors.size() != m_vertices.size()) {
        Log::Error(Str("Mesh '", m_name, "': ", colors.size(), " colours for ", m_vertices.size(), " vertices"));
        return false;
    }
    m_colors = std::move(colors);
    Touch();
    return true;
}

// Growing adds empty sub-meshes and shrinking discards the last ones with their triangles. A
// negative count is taken as 0. SetTriangles does not grow the list, so the count has to be set
// before a new sub-mesh is filled.
void Mesh::SetSubMeshCount(int count) {
    m_subMeshes.resize(static_cast<size_t>(std::max(count, 0)));
    Touch();
}

bool Mesh::SetTriangles(std::vector<uint32_t> indices, int subMesh) {
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        Log::Error(Str("Mesh '", m_name, "': no sub-mesh ", subMesh, " (", SubMeshCount(), " sub-meshes)"));
        return false;
    }
    if (indices.size() % 3 != 0) {
        Log::Error(Str("Mesh '", m_name, "': ", indices.size(), " indices do not make whole triangles"));
        return false;
    }
    // With 4 vertices, index 3 passes and 4 is refused. RecalculateNormals looks up vertices by
    // these indices without a check of its own, so this test must stay.
    if (!IndicesFit(indices, m_vertices.size())) {
        Log::Error(Str("Mesh '", m_name, "': a triangle indexes past ", m_vertices.size(), " vertices"));
        return false;
    }
    m_subMeshes[static_cast<size_t>(subMesh)] = std::move(indices);
    Touch();
    return true;
}

const std::vector<uint32_t>& Mesh::Triangles(int subMesh) const {
    return subMesh >= 0 && subMesh < SubMeshCount() ? m_subMeshes[static_cast<size_t>(subMesh)] : kNoIndices;
}

// Joins the sub-meshes in order. Indices need no offset, because the sub-meshes share one vertex
// list.
std::vector<uint32_t> Mesh::AllTriangles() const {
    std::vector<uint32_t> all;
    all.reserve(TriangleCount() * 3);
    for (const auto& indices : m_subMeshes) all.insert(all.end(), indices.begin(), indices.end());
    return all;
}

size_t Mesh::TriangleCount() const {
    size_t n = 0;
    for (const auto& indices : m_subMeshes) n += indices.size() / 3;
    return n;
}

// Returns the new shape's index, or -1 when it is refused. Normal deltas may be left empty, in
// which case the shape moves vertices only.
int Mesh::AddBlendShape(std::string name, std::vector<glm::vec3> deltaVertices, std::vector<glm::vec3> deltaNormals) {
    if (deltaVertices.size() != m_vertices.size() || (!deltaNormals.empty() && deltaNormals.size() != m_vertices.size())) {
        Log::Error(Str("Mesh '", m_name, "': blend shape '", name, "' does not match ", m_vertices.size(), " vertices"));
        return -1;
    }
    // Names must be unique, since the lookup by name returns the first match.
    if (GetBlendShapeIndex(name) >= 0) {
        Log::Error(Str("Mesh '", m_name, "': blend shape '", name, "' exists already"));
        return -1;
    }
    m_blendShapes.push_back({std::move(name), std::move(deltaVertices), std::move(deltaNormals)});
    Touch();
    return BlendShapeCount() - 1;
}

int Mesh::GetBlendShapeIndex(std::string_view name) const {
    for (size_t i = 0; i < m_blendShapes.size(); ++i)
        if (m_blendShapes[i].Name == name) return static_cast<int>(i);
    return -1;
}

// The pointer leads into the mesh's own list, so do not keep it across adding, clearing or
// dropping shapes.
const BlendShape* Mesh::GetBlendShape(int index) const {
    return index >= 0 && index < BlendShapeCount() ? &m_blendShapes[static_cast<size_t>(index)] : nullptr;
}

void Mesh::ClearBlendShapes() {
    m_blendShapes.clear();
    Touch();
}

// Adds each shape's deltas to the base positions, scaled by its weight in percent: weight 50 turns
// a delta of (0, 2, 0) into (0, 1, 0). Weights are not clamped, so 150 overshoots the shape.
std::vector<glm::vec3> Mesh::BlendedVertices(std::span<const float> weights) const {
    std::vector<glm::vec3> out = m_vertices;
    // Shapes without a weight count as 0, and surplus weights are ignored.
    const size_t shapes = std::min(weights.size(), m_blendShapes.size());
    for (size_t s = 0; s < shapes; ++s) {
        const float w = weights[s] / 100.0f;
        if (w == 0.0f) continue;
        const auto& deltas = m_blendShapes[s].DeltaVertices;
        for (size_t v = 0; v < out.size(); ++v) out[v] += deltas[v] * w;
    }
    return out;
}

std::vector<glm::vec3> Mesh::BlendedNormals(std::span<const float> weights) const {
    std::vector<glm::vec3> out = m_normals;
    if (out.empty()) return out;
    const size_t shapes = std::min(weights.size(), m_blendShapes.size());
    bool changed = false;
    for (size_t s = 0; s < shapes; ++s) {
        const float w = weights[s] / 100.0f;
        const auto& deltas = m_blendShapes[s].DeltaNormals;
        if (w == 0.0f || deltas.empty()) continue;
        for (size_t v = 0; v < out.size(); ++v) out[v] += deltas[v] * w;
        changed = true;
    }
    // Summed deltas change the length, so the normals are made unit again. When no shape
    // contributed, the stored normals are returned exactly as they were set.
    if (changed)
        for (auto& n : out)
            if (glm::dot(n, n) > 0.0f) n = glm::normalize(n);
    return out;
}

// Holds only until the next SetVertices or RecalculateBounds, which work the box out from the
// vertices again.
void Mesh::SetBounds(const Bounds& bounds) {
    m_bounds = bounds;
    Touch();
}

void Mesh::RecalculateBounds() {
    if (m_vertices.empty()) {
        m_bounds = Bounds{};
        return;
    }
    // Starting from the first vertex rather than zero keeps the origin out of the box when the
    // mesh lies away from it. Blend shape movement is not counted.
    glm::vec3 lo = m_vertices.front(), hi = m_vertices.front();
    for (const auto& v : m_vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
    }
    m_bounds = Bounds::FromMinMax(lo, hi);
    Touch();
}

void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> normals(m_vertices.size(), glm::vec3(0.0f));
    for (const auto& indices : m_subMeshes) {
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            const glm::vec3 a = m_vertices[indices[i]], b = m_vertices[indices[i + 1]], c = m_vertices[indices[i + 2]];
            // Left unnormalised so that larger triangles weigh more in the shared sum. For (0, 0,
            // 0), (1, 0, 0), (0, 1, 0) it is (0, 0, 1): length 1 for an area of 0.5.
            const glm::vec3 n = glm::cross(b - a, c - a);  // length = twice the area
            normals[indices[i]] += n;
            normals[indices[i + 1]] += n;
            normals[indices[i + 2]] += n;
        }
    }
    // Vertices without a triangle, or whose sum cancels out, get straight up instead of a division
    // by zero.
    for (auto& n : normals) n = glm::dot(n, n) > 0.0f ? glm::normalize(n) : glm::vec3(0, 1, 0);
    m_normals = std::move(normals);
    Touch();
}

void Mesh::Clear() {
    m_vertices.clear();
    m_normals.clear();
    for (auto& uvs : m_uvs) uvs.clear();
    m_colors.clear();
    // Leaves one empty sub-mesh, so SetTriangles on sub-mesh 0 works again without calling
    // SetSubMeshCount first.
    m_subMeshes.assign(1, {});
    m_blendShapes.clear();
    m_bounds = Bounds{};
    Touch();
}

}  // namespace platform
