/*
 * Cuts a mesh in two by the signed distance of its vertices from a plane. SliceMesh sends each
 * triangle whole to one Piece or splits it between both, recording the cut segment. Loops then
 * chains those segments into outlines, and Cap fills them once for each piece with opposite
 * facings. The segments are kept in the lower piece alone and serve both caps. Capping must come
 * after all triangles are sorted and before Build copies the arrays into a mesh.
 */
#include "platform/render/mesh_slicer.h"

#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace platform {

namespace {

// A distance in mesh units, since the plane normal is normalised first. The same tolerance decides
// whether the plane cuts at all and on which side a vertex lies.
constexpr float kOnPlane = 1e-5f;

// A piece being built: its vertices with their attributes, its sub-meshes, and the cut
// segments along the plane (pairs of positions).
struct Piece {
    // Held by reference, so the source mesh must outlive the piece.
    const Mesh& Source;
    std::vector<glm::vec3> Positions, Normals;
    std::vector<glm::vec2> Uv0, Uv1;
    std::vector<glm::vec4> Colors;
    std::vector<std::vector<uint32_t>> SubMeshes;
    std::vector<std::array<glm::vec3, 2>> Cuts;

    // The extra sub-mesh at the back takes the cap, so the source's sub-meshes keep their indices.
    explicit Piece(const Mesh& source) : Source(source), SubMeshes(static_cast<size_t>(source.SubMeshCount()) + 1) {}

    // These tests depend only on the source, so Add and AddCap make the same choice for each
    // vertex and the attribute arrays stay as long as Positions.
    bool HasNormals() const { return Source.Normals().size() == Source.Vertices().size(); }
    bool HasUv(int channel) const { return Source.UVs(channel).size() == Source.Vertices().size(); }
    bool HasColors() const { return Source.Colors().size() == Source.Vertices().size(); }

    // A source vertex, or a point between two (t from a to b).
    uint32_t Add(uint32_t a, uint32_t b, float t) {
        // Passing the same index twice with t = 0 copies a source vertex. Each call appends a new
        // vertex, so triangles in a piece share none.
        const auto& v = Source.Vertices();
        Positions.push_back(glm::mix(v[a], v[b], t));
        if (HasNormals()) {
            const glm::vec3 n = glm::mix(Source.Normals()[a], Source.Normals()[b], t);
            // Mixing shortens unit normals: halfway between two perpendicular ones the length is
            // about 0.71. Opposite normals can cancel out, and then the near-zero vector is kept
            // rather than divided by its length.
            const float length = glm::length(n);
            Normals.push_back(length > 1e-12f ? n / length : n);
        }
        if (HasUv(0)) Uv0.push_back(glm::mix(Source.UVs(0)[a], Source.UVs(0)[b], t));
        if (HasUv(1)) Uv1.push_back(glm::mix(Source.UVs(1)[a], Source.UVs(1)[b], t));
        if (HasColors()) Colors.push_back(glm::mix(Source.Colors()[a], Source.Colors()[b], t));
        return static_cast<uint32_t>(Positions.size() - 1);
    }
    uint32_t AddCap(glm::vec3 at, glm::vec3 normal) {
        Positions.push_back(at);
        if (HasNormals()) Normals.push_back(normal);
        if (HasUv(0)) Uv0.push_back(glm::vec2(0.0f));
        if (HasUv(1)) Uv1.push_back(glm::vec2(0.0f));
        if (HasColors()) Colors.push_back(glm::vec4(1.0f));
        return static_cast<uint32_t>(Positions.size() - 1);
    }

    MeshPtr Build() const {
        auto mesh = std::make_shared<Mesh>(Source.Name());
        // Positions go first, because the setters below check their lists against the vertex
        // count.
        mesh->SetVertices(Positions);
        if (!Normals.empty()) mesh->SetNormals(Normals);
        if (!Uv0.empty()) mesh->SetUVs(0, Uv0);
        if (!Uv1.empty()) mesh->SetUVs(1, Uv1);
        if (!Colors.empty()) mesh->SetColors(Colors);
        mesh->SetSubMeshCount(static_cast<int>(SubMeshes.size()));
        for (size_t i = 0; i < SubMeshes.size(); ++i) mesh->SetTriangles(SubMeshes[i], static_cast<int>(i));
        return mesh;
    }
};

// Chains the cut segments into closed loops (endpoints matched within a small distance).
std::vector<std::vector<glm::vec3>> Loops(std::vector<std::array<glm::vec3, 2>> segments, float weld) {
    std::vector<std::vector<glm::vec3>> loops;
    auto same = [weld](glm::vec3 a, glm::vec3 b) { return glm::length(a - b) <= weld; };
    while (!segments.empty()) {
        std::vector<glm::vec3> loop{segments.back()[0], segments.back()[1]};
        segments.pop_back();
        bool grown = true;
        // Extends the chain at its tail until it meets its own start or no remaining segment fits.
        while (grown && !same(loop.front(), loop.back())) {
            grown = false;
            for (size_t i = 0; i < segments.size(); ++i) {
                const auto& s = segments[i];
                // Segments have no fixed direction, so either end may match and the other end
                // becomes the new tail.
                if (same(s[0], loop.back())) loop.push_back(s[1]);
                else if (same(s[1], loop.back())) loop.push_back(s[0]);
                else continue;
                // `s` refers into this vector, so its point is taken before the erase, and the
                // scan starts afresh afterwards.
                segments.erase(segments.begin() + static_cast<std::ptrdiff_t>(i));
                grown = true;
                break;
            }
        }
        // A closed chain ends on a repeat of its first point: four segments of a square give five
        // points, and four remain after this.
        if (same(loop.front(), loop.back())) loop.pop_back();
        // One or two points enclose no area. A chain that stayed open but is long enough is kept,
        // and Cap joins its last point to its first.
        if (loop.size() >= 3) loops.push_back(std::move(loop));
    }
    return loops;
}

// Closes a piece's cross-section; `outward` is the cap's facing, `flip` the mesh's winding.
void Cap(Piece& piece, const std::vector<std::vector<glm::vec3>>& loops, glm::vec3 outward, bool clockwise) {
    // AddCap grows the vertex arrays but not SubMeshes, so this reference stays valid through the
    // loops.
    auto& cap = piece.SubMeshes.back();
    for (const auto& loop : loops) {
        glm::vec3 centre(0.0f);
        for (const glm::vec3& p : loop) centre += p;
        centre /= float(loop.size());
        const uint32_t middle = piece.AddCap(centre, outward);
        for (size_t i = 0; i < loop.size(); ++i) {
            const glm::vec3 a = loop[i], b = loop[(i + 1) % loop.size()];
            const glm::vec3 faceNormal = glm::cross(a - centre, b - centre);
            // The squared length of the cross product is four times the triangle's squared area,
            // so slivers are skipped before they add any corner vertices.
            if (glm::dot(faceNormal, faceNormal) < 1e-14f) continue;
            // Counter-clockwise seen from outside for a mesh that winds so; reversed otherwise.
            const bool alongOutward = glm::dot(faceNormal, outward) > 0.0f;
            const uint32_t ia = piece.AddCap(a, outward), ib = piece.AddCap(b, outward);
            // The order middle, ia, ib has its cross product along faceNormal. It is kept when
            // that agrees with `outward` in a mesh of positive volume, or when both are reversed;
            // otherwise the last two swap.
            if (alongOutward != clockwise) cap.insert(cap.end(), {middle, ia, ib});
            else cap.insert(cap.end(), {middle, ib, ia});
        }
    }
}

}  // namespace

// Adds up the signed volumes of the tetrahedra between the origin and each triangle. For a closed
// mesh the parts outside it cancel, wherever the origin lies.
float MeshVolume(const Mesh& mesh) {
    const auto& v = mesh.Vertices();
    const std::vector<uint32_t> triangles = mesh.AllTriangles();
    // Doubles limit the rounding error when large terms of opposite sign cancel, as in a mesh far
    // from the origin.
    double volume = 0.0;
    for (size_t i = 0; i + 2 < triangles.size(); i += 3)
        volume += glm::dot(glm::dvec3(v[triangles[i]]),
                           glm::cross(glm::dvec3(v[triangles[i + 1]]), glm::dvec3(v[triangles[i + 2]])));
    // The triple product is six times the tetrahedron's volume: (1, 0, 0), (0, 1, 0), (0, 0, 1)
    // gives 1, hence 1/6.
    return static_cast<float>(volume / 6.0);
}

std::optional<SlicedMesh> SliceMesh(const Mesh& mesh, glm::vec3 planePoint, glm::vec3 planeNormal) {
    const float length = glm::length(planeNormal);
    // Written as a negated comparison so that a NaN length is turned away too.
    if (!(length > 1e-12f) || mesh.VertexCount() == 0) return std::nullopt;
    const glm::vec3 n = planeNormal / length;
    const auto& v = mesh.Vertices();
    std::vector<float> d(v.size());
    bool below = false, above = false;
    for (size_t i = 0; i < v.size(); ++i) {
        d[i] = glm::dot(v[i] - planePoint, n);
        below = below || d[i] < -kOnPlane;
        above = above || d[i] > kOnPlane;
    }
    // Vertices within the tolerance count for neither side here, so a plane that merely touches
    // the mesh gives no result.
    if (!below || !above) return std::nullopt;

    Piece lower(mesh), upper(mesh);
    for (int sub = 0; sub < mesh.SubMeshCount(); ++sub) {
        const auto& triangles = mesh.Triangles(sub);
        for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const std::array<uint32_t, 3> corner{triangles[t], triangles[t + 1], triangles[t + 2]};
            // Vertices on the plane count as below, so a face lying in the plane goes whole.
            std::array<bool, 3> up{};
            int ups = 0;
            for (int k = 0; k < 3; ++k) ups += up[k] = d[corner[k]] > kOnPlane;
            if (ups == 0 || ups == 3) {
                Piece& whole = ups == 3 ? upper : lower;
                for (uint32_t c : corner) whole.SubMeshes[sub].push_back(whole.Add(c, c, 0.0f));
                continue;
            }
            // Rotate so corner 0 is the lone one on its side, keeping the winding.
            int lone = 0;
            // With one corner up, the lone one is the one that is up; with two, the one that is
            // not. For up = {true, false, true} lone is 1, and a, b, c become corners 1, 2, 0,
            // still in cyclic order.
            for (int k = 0; k < 3; ++k)
                if (up[k] == (ups == 1)) lone = k;
            const uint32_t a = corner[lone], b = corner[(lone + 1) % 3], c = corner[(lone + 2) % 3];
            // The fraction of the edge at which the distance reaches zero: d[a] = 1 and d[b] = -3
            // give 1 / 4. The divisor cannot be zero, because a lies on the other side of the
            // tolerance from b and c.
            const float tab = d[a] / (d[a] - d[b]), tac = d[a] / (d[a] - d[c]);
            Piece& alone = ups == 1 ? upper : lower;
            Piece& pair = ups == 1 ? lower : upper;
            // The lone corner's side: one triangle a, ab, ac.
            const uint32_t la = alone.Add(a, a, 0.0f), lab = alone.Add(a, b, tab), lac = alone.Add(a, c, tac);
            alone.SubMeshes[sub].insert(alone.SubMeshes[sub].end(), {la, lab, lac});
            // The other side: the quad ab, b, c, ac as two triangles.
            const uint32_t pab = pair.Add(a, b, tab), pb = pair.Add(b, b, 0.0f), pc = pair.Add(c, c, 0.0f),
                           pac = pair.Add(a, c, tac);
            pair.SubMeshes[sub].insert(pair.SubMeshes[sub].end(), {pab, pb, pc, pab, pc, pac});
            // Uses the same mix as Piece::Add, so the cap's rim falls exactly on the vertices made
            // by the split.
            const std::array<glm::vec3, 2> cut{glm::mix(v[a], v[b], tab), glm::mix(v[a], v[c], tac)};
            lower.Cuts.push_back(cut);
        }
    }
    if (lower.SubMeshes.empty() || upper.Positions.empty() || lower.Positions.empty()) return std::nullopt;

    const Bounds& bounds = mesh.GetBounds();
    // The matching distance grows with the mesh: a box diagonal of 10 gives 1e-4. The lower bound
    // keeps it from shrinking to nothing on tiny meshes.
    const float weld = std::max(1e-5f, glm::length(bounds.Size()) * 1e-5f);
    const auto loops = Loops(lower.Cuts, weld);
    // A negative volume shows that the source winds its triangles the other way, and the caps must
    // follow it to face the same way as the rest.
    const bool clockwise = MeshVolume(mesh) < 0.0f;
    // The lower piece lies on the side away from the normal, so its cut faces along n and the
    // upper one's against it.
    Cap(lower, loops, n, clockwise);
    Cap(upper, loops, -n, clockwise);
    return SlicedMesh{lower.Build(), upper.Build()};
}

}  // namespace platform
