/*
 * Resolves which box, mesh and materials a renderer uses, and when a shared asset is replaced by a
 * private copy. Bounds flow from an explicit box or a mesh through LocalBounds and TransformBounds
 * into world space, where CombinedWorldBounds merges them. Materials and their instanced flags are
 * parallel arrays, so code that changes one must keep the other in step. Cloning hands over the
 * same mesh and material pointers with the flags cleared, and the clone copies them only when
 * GetMesh or GetMaterials is called on it.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/log/log.h"

namespace platform {

// --- MeshFilter ---------------------------------------------------------------

Bounds MeshFilter::MeshBounds() const {
    if (m_meshBounds) return *m_meshBounds;
    if (m_mesh) return m_mesh->GetBounds();
    return Bounds{};
}

void MeshFilter::SetSharedMesh(MeshPtr mesh) {
    m_mesh = std::move(mesh);
    // Cleared so that the next GetMesh copies the newly assigned mesh instead of handing out the
    // shared one.
    m_meshIsInstance = false;
}

MeshPtr MeshFilter::GetMesh() {
    // The copy is made once per assigned mesh; later calls return the same pointer, and without a
    // mesh the result is null. From then on GetSharedMesh returns the copy as well.
    if (m_mesh && !m_meshIsInstance) {
        m_mesh = std::make_shared<Mesh>(*m_mesh);
        m_mesh->SetName(m_mesh->Name() + " Instance");
        m_meshIsInstance = true;
    }
    return m_mesh;
}

bool MeshFilter::CloneInto(GameObject& target) const {
    auto& copy = target.AddComponent<MeshFilter>();
    copy.m_meshBounds = m_meshBounds;
    copy.m_mesh = m_mesh;  // a clone shares the mesh until it asks for its own
    return true;
}

// --- Renderer -----------------------------------------------------------------

Bounds Renderer::LocalBounds() const {
    if (m_localBounds) return *m_localBounds;
    if (const auto* filter = GetComponent<MeshFilter>()) return filter->MeshBounds();
    return Bounds{};
}

Bounds Renderer::WorldBounds() const { return TransformBounds(LocalBounds(), GetTransform().LocalToWorld()); }

void Renderer::SetSharedMaterial(MaterialPtr material) {
    // Only slot 0 is replaced; materials in later slots keep their pointers and flags. An empty
    // list gains its first slot in both arrays.
    if (m_materials.empty()) {
        m_materials.push_back(std::move(material));
        m_instanced.push_back(false);
    } else {
        m_materials.front() = std::move(material);
        m_instanced.front() = false;
    }
}

void Renderer::SetSharedMaterials(std::vector<MaterialPtr> materials) {
    m_materials = std::move(materials);
    m_instanced.assign(m_materials.size(), false);
}

// Goes through GetMaterials, so asking for the first material also gives this renderer its own
// copies in the other slots.
MaterialPtr Renderer::GetMaterial() {
    if (m_materials.empty()) return nullptr;
    return GetMaterials().front();
}

const std::vector<MaterialPtr>& Renderer::GetMaterials() {
    for (size_t i = 0; i < m_materials.size(); ++i) {
        // Slots already copied are left alone, so repeated calls return the same materials. A null
        // slot stays null with its flag false.
        if (m_instanced[i] || !m_materials[i]) continue;
        auto copy = std::make_shared<Material>(*m_materials[i]);
        copy->SetName(m_materials[i]->Name() + " (Instance)");
        m_materials[i] = std::move(copy);
        m_instanced[i] = true;
    }
    return m_materials;
}

bool Renderer::IsMaterialInstance(int index) const {
    return index >= 0 && size_t(index) < m_instanced.size() && m_instanced[size_t(index)];
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) { m_block = block; }

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
    if (materialIndex < 0) {
        Log::Error(Str("Renderer '", GetGameObject().Name(), "': no material index ", materialIndex));
        return;
    }
    // Grows the list up to the index and leaves empty blocks in between: index 2 on an empty list
    // gives three entries, and 0 and 1 count as no override. The index is not compared with the
    // number of materials.
    if (size_t(materialIndex) >= m_indexBlocks.size()) m_indexBlocks.resize(size_t(materialIndex) + 1);
    m_indexBlocks[size_t(materialIndex)] = block;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out) const { out = m_block; }

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out, int materialIndex) const {
    out.Clear();
    if (materialIndex >= 0 && size_t(materialIndex) < m_indexBlocks.size()) out = m_indexBlocks[size_t(materialIndex)];
}

bool Renderer::HasPropertyBlock() const {
    return !m_block.IsEmpty() ||
           std::any_of(m_indexBlocks.begin(), m_indexBlocks.end(), [](const auto& b) { return !b.IsEmpty(); });
}

// An empty block is reported as null, just like an index past the end. The pointer comes from a
// block stored in m_indexBlocks, so don't keep it across SetPropertyBlock, which may reallocate
// that list.
const PropertySheet* Renderer::IndexBlock(int materialIndex) const {
    if (materialIndex < 0 || size_t(materialIndex) >= m_indexBlocks.size()) return nullptr;
    const auto& block = m_indexBlocks[size_t(materialIndex)];
    return block.IsEmpty() ? nullptr : &block.Properties();
}

void Renderer::CopyRendererTo(Renderer& target) const {
    target.m_localBounds = m_localBounds;
    target.m_materials = m_materials;
    target.m_instanced.assign(m_materials.size(), false);  // the clone makes its own copies when asked
    target.m_block = m_block;
    target.m_indexBlocks = m_indexBlocks;
}

// --- MeshRenderer ---------------------------------------------------------------

MeshPtr MeshRenderer::DrawnMesh() const {
    const auto* filter = GetComponent<MeshFilter>();
    return filter ? filter->GetSharedMesh() : nullptr;
}

// --- SkinnedMeshRenderer --------------------------------------------------------

Bounds SkinnedMeshRenderer::LocalBounds() const {
    // Unlike the base version, this doesn't look for a MeshFilter, because the mesh belongs to the
    // renderer itself.
    if (m_bakedBounds) return *m_bakedBounds;
    if (ExplicitBounds()) return *ExplicitBounds();
    return m_mesh ? m_mesh->GetBounds() : Bounds{};
}

void SkinnedMeshRenderer::SetSharedMesh(MeshPtr mesh) {
    m_mesh = std::move(mesh);
    // One weight per blend shape, all at zero: weights set for the previous mesh are dropped, and
    // a null mesh leaves none.
    m_weights.assign(m_mesh ? size_t(m_mesh->BlendShapeCount()) : 0, 0.0f);
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    // A shape added to the mesh after it was assigned still gets a slot.
    if (m_mesh && m_weights.size() < size_t(m_mesh->BlendShapeCount())) m_weights.resize(size_t(m_mesh->BlendShapeCount()), 0.0f);
    if (index < 0 || size_t(index) >= m_weights.size()) {
        Log::Error(Str("SkinnedMeshRenderer '", GetGameObject().Name(), "': no blend shape ", index, " (",
                       m_weights.size(), " shapes)"));
        return;
    }
    // NaN would pass through clamp unchanged, so it is caught first. Infinity is caught too, and
    // becomes 0 rather than 100.
    if (!std::isfinite(weight)) weight = 0.0f;
    m_weights[size_t(index)] = std::clamp(weight, 0.0f, 100.0f);
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && size_t(index) < m_weights.size() ? m_weights[size_t(index)] : 0.0f;
}

// Only positions and normals are blended; UVs, colours and triangles are copied as they are. `out`
// must not be this renderer's own mesh, since it is cleared before the source is read. Without a
// mesh it is left empty.
void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    out.Clear();
    if (!m_mesh) return;
    out.SetName(m_mesh->Name());
    out.SetVertices(m_mesh->BlendedVertices(m_weights));
    out.SetNormals(m_mesh->BlendedNormals(m_weights));
    for (int c = 0; c < Mesh::kUvChannels; ++c) out.SetUVs(c, m_mesh->UVs(c));
    out.SetColors(m_mesh->Colors());
    out.SetSubMeshCount(m_mesh->SubMeshCount());
    for (int s = 0; s < m_mesh->SubMeshCount(); ++s) out.SetTriangles(m_mesh->Triangles(s), s);
}

bool SkinnedMeshRenderer::CloneInto(GameObject& target) const {
    auto& copy = target.AddComponent<SkinnedMeshRenderer>();
    CopyRendererTo(copy);
    copy.m_bakedBounds = m_bakedBounds;
    copy.m_mesh = m_mesh;
    copy.m_weights = m_weights;
    return true;
}

// --- Bounds helpers ---------------------------------------------------------------

Bounds TransformBounds(const Bounds& local, const glm::mat4& matrix) {
    // Centre moves with the matrix; the half-extent is the absolute matrix applied to it.
    const glm::vec3 center = glm::vec3(matrix * glm::vec4(local.Center, 1.0f));
    const glm::mat3 m(matrix);
    glm::vec3 extents(0.0f);
    // glm stores matrices by column, so m[col][row] is how much local axis col adds to world axis
    // row. Absolute values make each axis push the box outwards whatever its sign: extents (1, 2,
    // 3) turned 90 degrees about z become (2, 1, 3).
    for (int col = 0; col < 3; ++col)
        for (int row = 0; row < 3; ++row) extents[row] += std::abs(m[col][row]) * local.Extents[col];
    Bounds out;
    out.Center = center;
    out.Extents = extents;
    return out;
}

std::optional<Bounds> CombinedWorldBounds(const GameObject& root, bool includeInactive) {
    std::optional<Bounds> total;
    for (Renderer* r : root.GetComponentsInChildren<Renderer>(includeInactive)) {
        if (!r->Enabled()) continue;
        const Bounds b = r->WorldBounds();
        // The first box seeds the total; merging it into a default box would stretch the result to
        // the origin.
        if (total) total->Encapsulate(b);
        else total = b;
    }
    return total;
}

}  // namespace platform
