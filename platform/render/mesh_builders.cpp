#include "platform/render/mesh_builders.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::meshes {

namespace {

// Collects vertices and per-sub-mesh triangles, then hands them to a Mesh.
struct Builder {
    std::vector<glm::vec3> Positions;
    std::vector<glm::vec3> Normals;
    std::vector<glm::vec2> Uvs;
    std::vector<std::vector<uint32_t>> SubMeshes{1};

    uint32_t Vertex(glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
        Positions.push_back(p);
        Normals.push_back(n);
        Uvs.push_back(uv);
        return static_cast<uint32_t>(Positions.size() - 1);
    }

    // Winds (a, b, c) so that its face normal agrees with `outward`.
    void Triangle(uint32_t a, uint32_t b, uint32_t c, glm::vec3 outward, int subMesh = 0) {
        const glm::vec3 n = glm::cross(Positions[b] - Positions[a], Positions[c] - Positions[a]);
        auto& list = SubMeshes[static_cast<size_t>(subMesh)];
        if (glm::dot(n, outward) >= 0.0f) list.insert(list.end(), {a, b, c});
        else list.insert(list.end(), {a, c, b});
    }

    // A flat rectangle from `corner` along du and dv.
    void Rect(glm::vec3 corner, glm::vec3 du, glm::vec3 dv, glm::vec3 normal, int subMesh = 0) {
        const uint32_t a = Vertex(corner, normal, {0, 0});
        const uint32_t b = Vertex(corner + du, normal, {1, 0});
        const uint32_t c = Vertex(corner + du + dv, normal, {1, 1});
        const uint32_t d = Vertex(corner + dv, normal, {0, 1});
        Triangle(a, b, c, normal, subMesh);
        Triangle(a, c, d, normal, subMesh);
    }

    // A fan cap at height y facing `normal` (±y).
    void Cap(float y, float radius, int sides, float angle0, glm::vec3 normal, int subMesh = 0) {
        const uint32_t centre = Vertex({0, y, 0}, normal, {0.5f, 0.5f});
        std::vector<uint32_t> ring;
        for (int k = 0; k < sides; ++k) {
            const float a = angle0 + 2.0f * std::numbers::pi_v<float> * float(k) / float(sides);
            const glm::vec2 c(std::cos(a), std::sin(a));
            ring.push_back(Vertex({c.x * radius, y, c.y * radius}, normal, {0.5f + 0.5f * c.x, 0.5f + 0.5f * c.y}));
        }
        for (int k = 0; k < sides; ++k)
            Triangle(centre, ring[size_t(k)], ring[size_t((k + 1) % sides)], normal, subMesh);
    }

    MeshPtr Finish(std::string name) {
        auto mesh = std::make_shared<Mesh>(std::move(name));
        mesh->SetVertices(std::move(Positions));
        mesh->SetNormals(std::move(Normals));
        mesh->SetUVs(0, std::move(Uvs));
        mesh->SetSubMeshCount(static_cast<int>(SubMeshes.size()));
        for (size_t i = 0; i < SubMeshes.size(); ++i) mesh->SetTriangles(std::move(SubMeshes[i]), static_cast<int>(i));
        return mesh;
    }
};

glm::vec2 Corner(int k, int sides, float angle0) {
    const float a = angle0 + 2.0f * std::numbers::pi_v<float> * float(k) / float(sides);
    return {std::cos(a), std::sin(a)};
}

// The side of a prism between y0 and y1: flat faces, or shared radial normals.
void Side(Builder& b, float radius, float y0, float y1, int sides, float angle0, bool smooth, int subMesh = 0) {
    if (smooth) {
        std::vector<uint32_t> lower, upper;
        for (int k = 0; k <= sides; ++k) {  // the seam vertex is doubled for the uvs
            const glm::vec2 c = Corner(k, sides, angle0);
            const glm::vec3 n(c.x, 0, c.y);
            const float u = float(k) / float(sides);
            lower.push_back(b.Vertex({c.x * radius, y0, c.y * radius}, n, {u, 0}));
            upper.push_back(b.Vertex({c.x * radius, y1, c.y * radius}, n, {u, 1}));
        }
        for (int k = 0; k < sides; ++k) {
            const glm::vec2 mid = Corner(k, sides, angle0) + Corner(k + 1, sides, angle0);
            const glm::vec3 out(mid.x, 0, mid.y);
            b.Triangle(lower[size_t(k)], lower[size_t(k + 1)], upper[size_t(k + 1)], out, subMesh);
            b.Triangle(lower[size_t(k)], upper[size_t(k + 1)], upper[size_t(k)], out, subMesh);
        }
        return;
    }
    for (int k = 0; k < sides; ++k) {
        const glm::vec2 c0 = Corner(k, sides, angle0), c1 = Corner(k + 1, sides, angle0);
        const glm::vec3 p0(c0.x * radius, y0, c0.y * radius), p1(c1.x * radius, y0, c1.y * radius);
        const glm::vec2 mid = glm::normalize(c0 + c1);
        b.Rect(p0, p1 - p0, {0, y1 - y0, 0}, {mid.x, 0, mid.y}, subMesh);
    }
}

}  // namespace

MeshPtr Box(glm::vec3 size) {
    Builder b;
    const glm::vec3 h = size * 0.5f;
    // Each face: its outward axis and the two axes spanning it.
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        const glm::vec3 u = axes[(axis + 1) % 3] * size[(axis + 1) % 3];
        const glm::vec3 v = axes[(axis + 2) % 3] * size[(axis + 2) % 3];
        for (float sign : {1.0f, -1.0f}) {
            const glm::vec3 n = axes[axis] * sign;
            const glm::vec3 corner = n * h[axis] - u * 0.5f - v * 0.5f;
            b.Rect(corner, u, v, n);
        }
    }
    return b.Finish("Box");
}

MeshPtr Plane(float width, float depth, int segmentsX, int segmentsZ) {
    Builder b;
    segmentsX = std::max(segmentsX, 1);
    segmentsZ = std::max(segmentsZ, 1);
    const glm::vec3 up(0, 1, 0);
    for (int z = 0; z <= segmentsZ; ++z)
        for (int x = 0; x <= segmentsX; ++x) {
            const float u = float(x) / float(segmentsX), v = float(z) / float(segmentsZ);
            b.Vertex({(u - 0.5f) * width, 0, (v - 0.5f) * depth}, up, {u, v});
        }
    const auto at = [&](int x, int z) { return uint32_t(z * (segmentsX + 1) + x); };
    for (int z = 0; z < segmentsZ; ++z)
        for (int x = 0; x < segmentsX; ++x) {
            b.Triangle(at(x, z), at(x + 1, z), at(x + 1, z + 1), up);
            b.Triangle(at(x, z), at(x + 1, z + 1), at(x, z + 1), up);
        }
    return b.Finish("Plane");
}

MeshPtr Quad(float width, float height) {
    Builder b;
    b.Rect({-width * 0.5f, -height * 0.5f, 0}, {width, 0, 0}, {0, height, 0}, {0, 0, -1});
    return b.Finish("Quad");
}

MeshPtr Prism(const PrismDesc& desc) {
    Builder b;
    const int sides = std::max(desc.Sides, 3);
    const float y0 = -desc.Height * 0.5f, y1 = desc.Height * 0.5f;
    Side(b, desc.Radius, y0, y1, sides, 0.0f, desc.Smooth);
    if (desc.Caps) {
        b.Cap(y1, desc.Radius, sides, 0.0f, {0, 1, 0});
        b.Cap(y0, desc.Radius, sides, 0.0f, {0, -1, 0});
    }
    return b.Finish(desc.Smooth ? "Cylinder" : "Prism");
}

MeshPtr Pencil(const PencilDesc& desc) {
    Builder b;
    b.SubMeshes.resize(2);
    const int sides = std::max(desc.Sides, 3);
    const float tipTop = desc.TipLength, top = desc.TipLength + desc.BodyLength;
    // A flat face of the hexagon looks forward (+z).
    const float angle0 = std::numbers::pi_v<float> / float(sides);
    Side(b, desc.Radius, tipTop, top, sides, angle0, false, 0);
    b.Cap(top, desc.Radius, sides, angle0, {0, 1, 0}, 0);
    for (int k = 0; k < sides; ++k) {
        const glm::vec2 c0 = Corner(k, sides, angle0), c1 = Corner(k + 1, sides, angle0);
        const glm::vec3 p0(c0.x * desc.Radius, tipTop, c0.y * desc.Radius), p1(c1.x * desc.Radius, tipTop, c1.y * desc.Radius);
        const glm::vec3 apex(0.0f);
        glm::vec3 n = glm::normalize(glm::cross(p1 - apex, p0 - apex));
        const glm::vec2 mid = c0 + c1;
        if (glm::dot(n, glm::vec3(mid.x, 0, mid.y)) < 0.0f) n = -n;
        const uint32_t a = b.Vertex(apex, n, {0.5f, 0.0f});
        const uint32_t i0 = b.Vertex(p0, n, {0.0f, 1.0f});
        const uint32_t i1 = b.Vertex(p1, n, {1.0f, 1.0f});
        b.Triangle(a, i0, i1, n, 1);
    }
    // Wear: everything above the tip's base sinks towards it.
    std::vector<glm::vec3> wear(b.Positions.size(), glm::vec3(0.0f));
    const float drop = desc.WearFraction * desc.BodyLength;
    for (size_t i = 0; i < b.Positions.size(); ++i)
        if (b.Positions[i].y > tipTop + 1e-5f) wear[i] = {0, -drop, 0};
    MeshPtr mesh = b.Finish("Pencil");
    mesh->AddBlendShape("wear", std::move(wear));
    return mesh;
}

MeshPtr Sphere(float radius, int segments, int rings) {
    Builder b;
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    const float pi = std::numbers::pi_v<float>;
    for (int r = 0; r <= rings; ++r) {
        const float theta = pi * float(r) / float(rings);  // from the south pole up
        const float y = -std::cos(theta), ringRadius = std::sin(theta);
        for (int s = 0; s <= segments; ++s) {
            const float phi = 2.0f * pi * float(s) / float(segments);
            const glm::vec3 n(ringRadius * std::cos(phi), y, ringRadius * std::sin(phi));
            b.Vertex(n * radius, n, {float(s) / float(segments), float(r) / float(rings)});
        }
    }
    const auto at = [&](int s, int r) { return uint32_t(r * (segments + 1) + s); };
    for (int r = 0; r < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            const glm::vec3 out = b.Positions[at(s, r)] + b.Positions[at(s + 1, r + 1)];
            // The pole rows have one degenerate triangle per quad; leave it out.
            if (r != 0) b.Triangle(at(s, r), at(s + 1, r), at(s + 1, r + 1), out);
            if (r != rings - 1) b.Triangle(at(s, r), at(s + 1, r + 1), at(s, r + 1), out);
        }
    return b.Finish("Sphere");
}

}  // namespace platform::meshes
