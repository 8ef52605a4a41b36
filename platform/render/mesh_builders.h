#pragma once
// Primitive meshes the game builds at run time. Axes as the engine's: x right,
// y up, z forward. Front faces: for a triangle (a, b, c), cross(b - a, c - a) points
// out of the surface (clockwise seen from outside in our left-handed world).
// Every builder fills positions, normals, uv set 0 and bounds.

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

struct PencilDesc {
    float Radius = 0.1f;       // hexagon centre to corner
    float BodyLength = 1.0f;   // the painted hexagonal body
    float TipLength = 0.25f;   // the sharpened cone
    int Sides = 6;
    float WearFraction = 0.8f;  // share of the body gone at full wear
};
// A pencil standing on its tip: the tip point at the origin, the cone up to
// TipLength, the body above it to TipLength + BodyLength with a flat top.
// Sub-mesh 0: body and top; sub-mesh 1: the tip. Blend shape 0 "wear" moves the top
// down by WearFraction * BodyLength, so weight 100 is the worn-out pencil.
MeshPtr Pencil(const PencilDesc& desc = {});

// A uv sphere centred on the origin: (segments + 1) * (rings + 1) vertices,
// 2 * segments * (rings - 1) triangles.
MeshPtr Sphere(float radius = 0.5f, int segments = 24, int rings = 16);

}  // namespace platform::meshes
