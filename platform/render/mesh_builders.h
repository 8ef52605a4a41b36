#pragma once
// Primitive meshes the game builds at run time. Axes as the engine's: x right,
// y up, z forward. Front faces: for a triangle (a, b, c), cross(b - a, c - a) points
// out of the surface (clockwise seen from outside in our left-handed world).
// Every builder fills positions, normals, uv set 0 and bounds. MeshBuilder holds the
// pieces they are made of, for a layer that builds a shape of its own.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/mesh.h"

namespace platform::meshes {

// A box centred on the origin: 24 vertices (flat faces), 12 triangles.
MeshPtr Box(glm::vec3 size = glm::vec3(1.0f));

// A plane in x/z facing +y, centred on the origin, split into segments.
// (segmentsX + 1) * (segmentsZ + 1) vertices, 2 * segmentsX * segmentsZ triangles.
MeshPtr Plane(float width = 10.0f, float depth = 10.0f, int segmentsX = 1, int segmentsZ = 1);

// A quad in x/y facing -z (towards a camera looking along +z): 4 vertices, 2 triangles.
MeshPtr Quad(float width = 1.0f, float height = 1.0f);

struct PrismDesc {
    float Radius = 0.5f;  // centre to corner
    float Height = 2.0f;  // along y, centred on the origin
    int Sides = 6;
    bool Smooth = false;  // shared normals round the side (a cylinder) or flat faces (a prism)
    bool Caps = true;
};
// A prism or cylinder along y. Flat: 4 vertices per side; smooth: 2 * (sides + 1).
// Caps add sides + 1 vertices and `sides` triangles each.
MeshPtr Prism(const PrismDesc& desc);
inline MeshPtr Cylinder(float radius = 0.5f, float height = 2.0f, int sides = 24) {
    return Prism({radius, height, sides, true, true});
}

// A uv sphere centred on the origin: (segments + 1) * (rings + 1) vertices,
// 2 * segments * (rings - 1) triangles.
MeshPtr Sphere(float radius = 0.5f, int segments = 24, int rings = 16);

// Collects vertices and per-sub-mesh triangles, then hands them to a Mesh. Rings
// (caps, prism and cone sides) start at angle0 round y from +x and run towards +z.
class MeshBuilder {
public:
    explicit MeshBuilder(int subMeshCount = 1);

    uint32_t Vertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv);
    // Winds (a, b, c) so that its face normal agrees with `outward`. An index past the
    // vertices or a sub-mesh the builder lacks is logged and the triangle left out.
    void Triangle(uint32_t a, uint32_t b, uint32_t c, glm::vec3 outward, int subMesh = 0);
    // A flat rectangle from `corner` along du and dv: 4 vertices, 2 triangles.
    void Rect(glm::vec3 corner, glm::vec3 du, glm::vec3 dv, glm::vec3 normal, int subMesh = 0);
    // A fan cap at height y facing `normal` (±y): sides + 1 vertices, `sides` triangles.
    void Cap(float y, float radius, int sides, float angle0, glm::vec3 normal, int subMesh = 0);
    // The side of a prism between y0 and y1: flat faces (4 vertices each), or shared
    // radial normals (a cylinder: 2 * (sides + 1) vertices, the seam doubled for the uvs).
    void PrismSide(float radius, float y0, float y1, int sides, float angle0, bool smooth, int subMesh = 0);
    // The side of a cone from the ring at baseY to the apex on the axis at apexY, one
    // flat face per side (3 vertices each), no base.
    void ConeSide(float radius, float baseY, float apexY, int sides, float angle0, int subMesh = 0);
    // The six faces of a box of `size` centred on the origin, as Box makes them.
    void BoxFaces(glm::vec3 size, int subMesh = 0);

    const std::vector<glm::vec3>& Positions() const { return m_positions; }
    int SubMeshCount() const { return static_cast<int>(m_subMeshes.size()); }

    // Moves what was built into a new mesh; the builder is left empty.
    MeshPtr Finish(std::string name);

private:
    std::vector<glm::vec3> m_positions;
    std::vector<glm::vec3> m_normals;
    std::vector<glm::vec2> m_uvs;
    std::vector<std::vector<uint32_t>> m_subMeshes;
};

}  // namespace platform::meshes
