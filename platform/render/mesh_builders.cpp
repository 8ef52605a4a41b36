/*
 * Builds primitive meshes by collecting vertices and index triples in a MeshBuilder and moving
 * them into a Mesh at the end. Vertex returns the index that Triangle expects, so a shape adds its
 * vertices before the triangles that use them. Triangle picks the winding from an outward
 * direction, which lets the shape code list corners in either order. Round pieces take their ring
 * points from Corner, so a cap and a side given the same side count and start angle meet at the
 * same positions. Finish comes last and empties the builder.
 */
#include "platform/render/mesh_builders.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/log/log.h"

namespace platform::meshes {

namespace {

// Callers put the second component in z. With 4 sides and angle0 at 0, k = 1 gives (0, 1), which
// is +z. k may equal sides: that is the first corner again after a full turn, up to rounding.
glm::vec2 Corner(int k, int sides, float angle0) {
    const float a = angle0 + 2.0f * std::numbers::pi_v<float> * float(k) / float(sides);
    return {std::cos(a), std::sin(a)};
}

}  // namespace

// A count of zero or less still gives one sub-mesh, so the default index 0 of the drawing methods
// exists.
MeshBuilder::MeshBuilder(int subMeshCount) : m_subMeshes(static_cast<size_t>(std::max(subMeshCount, 1))) {}

// The three arrays grow together, because Finish hands them to setters that refuse a list whose
// length differs from the vertex count.
uint32_t MeshBuilder::Vertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
    m_positions.push_back(position);
    m_normals.push_back(normal);
    m_uvs.push_back(uv);
    return static_cast<uint32_t>(m_positions.size() - 1);
}

void MeshBuilder::Triangle(uint32_t a, uint32_t b, uint32_t c, glm::vec3 outward, int subMesh) {
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        Log::Error(Str("MeshBuilder: no sub-mesh ", subMesh, " of ", SubMeshCount(), ", triangle left out"));
        return;
    }
    // The indices are checked before the cross product below reads the positions through them.
    const size_t n = m_positions.size();
    if (a >= n || b >= n || c >= n) {
        Log::Error(Str("MeshBuilder: triangle (", a, ", ", b, ", ", c, ") indexes past ", n, " vertices, left out"));
        return;
    }
    // Only the sign of this vector against `outward` matters, so `outward` need not be of unit
    // length.
    const glm::vec3 face = glm::cross(m_positions[b] - m_positions[a], m_positions[c] - m_positions[a]);
    auto& list = m_subMeshes[static_cast<size_t>(subMesh)];
    // For a = (0, 0, 0), b = (1, 0, 0), c = (0, 0, 1) the cross product is (0, -1, 0). With
    // outward +y the dot product is -1 and the triple is stored as a, c, b. A dot product of zero,
    // as a triangle without area gives, keeps the order passed in.
    if (glm::dot(face, outward) >= 0.0f) list.insert(list.end(), {a, b, c});
    else list.insert(list.end(), {a, c, b});
}

// `normal` is both stored in the vertices and used to wind the two triangles, so negating it turns
// the rectangle over without swapping du and dv.
void MeshBuilder::Rect(glm::vec3 corner, glm::vec3 du, glm::vec3 dv, glm::vec3 normal, int subMesh) {
    const uint32_t a = Vertex(corner, normal, {0, 0});
    const uint32_t b = Vertex(corner + du, normal, {1, 0});
    const uint32_t c = Vertex(corner + du + dv, normal, {1, 1});
    const uint32_t d = Vertex(corner + dv, normal, {0, 1});
    Triangle(a, b, c, normal, subMesh);
    Triangle(a, c, d, normal, subMesh);
}

// The cap makes its own ring instead of reusing the side's vertices, because its normals point
// along y while the side's point outwards.
void MeshBuilder::Cap(float y, float radius, int sides, float angle0, glm::vec3 normal, int subMesh) {
    sides = std::max(sides, 3);
    const uint32_t centre = Vertex({0, y, 0}, normal, {0.5f, 0.5f});
    std::vector<uint32_t> ring;
    for (int k = 0; k < sides; ++k) {
        const glm::vec2 c = Corner(k, sides, angle0);
        // The unit circle is mapped into the 0..1 uv square whatever the radius: the corner (1, 0)
        // gets uv (1, 0.5).
        ring.push_back(Vertex({c.x * radius, y, c.y * radius}, normal, {0.5f + 0.5f * c.x, 0.5f + 0.5f * c.y}));
    }
    // The modulo closes the fan: with 6 sides the last triangle joins ring 5 to ring 0.
    for (int k = 0; k < sides; ++k)
        Triangle(centre, ring[size_t(k)], ring[size_t((k + 1) % sides)], normal, subMesh);
}

void MeshBuilder::PrismSide(float radius, float y0, float y1, int sides, float angle0, bool smooth, int subMesh) {
    sides = std::max(sides, 3);
    if (smooth) {
        std::vector<uint32_t> lower, upper;
        for (int k = 0; k <= sides; ++k) {  // the seam vertex is doubled for the uvs
            const glm::vec2 c = Corner(k, sides, angle0);
            const glm::vec3 n(c.x, 0, c.y);
            const float u = float(k) / float(sides);
            lower.push_back(Vertex({c.x * radius, y0, c.y * radius}, n, {u, 0}));
            upper.push_back(Vertex({c.x * radius, y1, c.y * radius}, n, {u, 1}));
        }
        for (int k = 0; k < sides; ++k) {
            // The sum of two neighbouring corners points through the middle of the face between
            // them. It is left unnormalised because Triangle reads only the sign.
            const glm::vec2 mid = Corner(k, sides, angle0) + Corner(k + 1, sides, angle0);
            const glm::vec3 out(mid.x, 0, mid.y);
            Triangle(lower[size_t(k)], lower[size_t(k + 1)], upper[size_t(k + 1)], out, subMesh);
            Triangle(lower[size_t(k)], upper[size_t(k + 1)], upper[size_t(k)], out, subMesh);
        }
        return;
    }
    for (int k = 0; k < sides; ++k) {
        const glm::vec2 c0 = Corner(k, sides, angle0), c1 = Corner(k + 1, sides, angle0);
        const glm::vec3 p0(c0.x * radius, y0, c0.y * radius), p1(c1.x * radius, y0, c1.y * radius);
        // Here the direction is stored as the face's normal, so it must have unit length. At least
        // three sides keep neighbouring corners from being opposite, where the sum would vanish.
        const glm::vec2 mid = glm::normalize(c0 + c1);
        Rect(p0, p1 - p0, {0, y1 - y0, 0}, {mid.x, 0, mid.y}, subMesh);
    }
}

void MeshBuilder::ConeSide(float radius, float baseY, float apexY, int sides, float angle0, int subMesh) {
    sides = std::max(sides, 3);
    const glm::vec3 apex(0.0f, apexY, 0.0f);
    for (int k = 0; k < sides; ++k) {
        const glm::vec2 c0 = Corner(k, sides, angle0), c1 = Corner(k + 1, sides, angle0);
        const glm::vec3 p0(c0.x * radius, baseY, c0.y * radius), p1(c1.x * radius, baseY, c1.y * radius);
        // The face's normal, turned away from the axis.
        glm::vec3 n = glm::normalize(glm::cross(p1 - apex, p0 - apex));
        const glm::vec2 mid = c0 + c1;
        // Which way the cross product points depends on whether the apex lies above or below the
        // base; comparing it with the face's outward middle handles both.
        if (glm::dot(n, glm::vec3(mid.x, 0, mid.y)) < 0.0f) n = -n;
        // The apex is added again for each face, since one shared vertex could hold only one of
        // the flat normals.
        const uint32_t a = Vertex(apex, n, {0.5f, 0.0f});
        const uint32_t i0 = Vertex(p0, n, {0.0f, 1.0f});
        const uint32_t i1 = Vertex(p1, n, {1.0f, 1.0f});
        Triangle(a, i0, i1, n, subMesh);
    }
}

// Positions must go in first, as the mesh checks attributes and indices against its vertex count,
// and the sub-mesh count must be set before the lists that fill it.
MeshPtr MeshBuilder::Finish(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    mesh->SetVertices(std::move(m_positions));
    mesh->SetNormals(std::move(m_normals));
    mesh->SetUVs(0, std::move(m_uvs));
    mesh->SetSubMeshCount(SubMeshCount());
    for (size_t i = 0; i < m_subMeshes.size(); ++i) mesh->SetTriangles(std::move(m_subMeshes[i]), static_cast<int>(i));
    // Clearing brings the moved-from vectors to a known empty state. The number of sub-meshes
    // stays, so the builder can be filled again.
    m_positions.clear();
    m_normals.clear();
    m_uvs.clear();
    for (auto& list : m_subMeshes) list.clear();
    return mesh;
}

void MeshBuilder::BoxFaces(glm::vec3 size, int subMesh) {
    const glm::vec3 h = size * 0.5f;
    // Each face: its outward axis and the two axes spanning it.
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        const glm::vec3 u = axes[(axis + 1) % 3] * size[(axis + 1) % 3];
        const glm::vec3 v = axes[(axis + 2) % 3] * size[(axis + 2) % 3];
        for (float sign : {1.0f, -1.0f}) {
            const glm::vec3 n = axes[axis] * sign;
            // The corner lies half a size out along the axis and half of each span back. For size
            // (2, 4, 6), axis 0 and sign +1 it is (1, -2, -3), with u = (0, 4, 0) and v = (0, 0,
            // 6).
            Rect(n * h[axis] - u * 0.5f - v * 0.5f, u, v, n, subMesh);
        }
    }
}

MeshPtr Box(glm::vec3 size) {
    MeshBuilder b;
    b.BoxFaces(size);
    return b.Finish("Box");
}

MeshPtr Plane(float width, float depth, int segmentsX, int segmentsZ) {
    MeshBuilder b;
    segmentsX = std::max(segmentsX, 1);
    segmentsZ = std::max(segmentsZ, 1);
    const glm::vec3 up(0, 1, 0);
    for (int z = 0; z <= segmentsZ; ++z)
        for (int x = 0; x <= segmentsX; ++x) {
            const float u = float(x) / float(segmentsX), v = float(z) / float(segmentsZ);
            b.Vertex({(u - 0.5f) * width, 0, (v - 0.5f) * depth}, up, {u, v});
        }
    // Must match the order of the vertex loop above, x running fastest: with segmentsX = 2, at(1,
    // 2) is 2 * 3 + 1 = 7.
    const auto at = [&](int x, int z) { return uint32_t(z * (segmentsX + 1) + x); };
    for (int z = 0; z < segmentsZ; ++z)
        for (int x = 0; x < segmentsX; ++x) {
            b.Triangle(at(x, z), at(x + 1, z), at(x + 1, z + 1), up);
            b.Triangle(at(x, z), at(x + 1, z + 1), at(x, z + 1), up);
        }
    return b.Finish("Plane");
}

MeshPtr Quad(float width, float height) {
    MeshBuilder b;
    b.Rect({-width * 0.5f, -height * 0.5f, 0}, {width, 0, 0}, {0, height, 0}, {0, 0, -1});
    return b.Finish("Quad");
}

MeshPtr Prism(const PrismDesc& desc) {
    MeshBuilder b;
    // The side and both caps get this same count and start angle, so their edges coincide.
    const int sides = std::max(desc.Sides, 3);
    const float y0 = -desc.Height * 0.5f, y1 = desc.Height * 0.5f;
    b.PrismSide(desc.Radius, y0, y1, sides, 0.0f, desc.Smooth);
    if (desc.Caps) {
        b.Cap(y1, desc.Radius, sides, 0.0f, {0, 1, 0});
        b.Cap(y0, desc.Radius, sides, 0.0f, {0, -1, 0});
    }
    return b.Finish(desc.Smooth ? "Cylinder" : "Prism");
}

MeshPtr Sphere(float radius, int segments, int rings) {
    MeshBuilder b;
    segments = std::max(segments, 3);
    // Two rings are the least that leave a row between the poles; with one, every vertex would sit
    // on a pole.
    rings = std::max(rings, 2);
    const float pi = std::numbers::pi_v<float>;
    for (int r = 0; r <= rings; ++r) {
        const float theta = pi * float(r) / float(rings);  // from the south pole up
        const float y = -std::cos(theta), ringRadius = std::sin(theta);
        // The last column repeats the first one's positions with u = 1, so the texture does not
        // run backwards across the seam.
        for (int s = 0; s <= segments; ++s) {
            const float phi = 2.0f * pi * float(s) / float(segments);
            const glm::vec3 n(ringRadius * std::cos(phi), y, ringRadius * std::sin(phi));
            b.Vertex(n * radius, n, {float(s) / float(segments), float(r) / float(rings)});
        }
    }
    const auto at = [&](int s, int r) { return uint32_t(r * (segments + 1) + s); };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // The sphere is centred on the origin, so the sum of two opposite corners of the quad
            // points outwards and can serve as the winding direction.
            const glm::vec3 out = b.Positions()[at(s, r)] + b.Positions()[at(s + 1, r + 1)];
            // The pole rows have one degenerate triangle per quad; leave it out.
            if (r != 0) b.Triangle(at(s, r), at(s + 1, r), at(s + 1, r + 1), out);
            // In the top row at(s + 1, r + 1) and at(s, r + 1) both lie on the north pole, so this
            // triangle would have no area.
            if (r != rings - 1) b.Triangle(at(s, r), at(s + 1, r + 1), at(s, r + 1), out);
        }
    return b.Finish("Sphere");
}

}  // namespace platform::meshes
