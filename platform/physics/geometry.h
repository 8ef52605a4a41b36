#pragma once
// World-space shapes and the exact geometry the physics world runs on: closest points,
// penetration (one contact: normal, depth, point) and ray casts. Kept free of
// components so each routine can be tested on plain numbers.

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/bounds.h"
#include "platform/engine/ray.h"

namespace platform::physics {

struct SphereShape {
    glm::vec3 Center{0.0f};
    float Radius = 0.5f;
};

// The segment A-B swept by a sphere of Radius.
struct CapsuleShape {
    glm::vec3 A{0.0f};
    glm::vec3 B{0.0f};
    float Radius = 0.5f;
};

// An oriented box: Axes are the unit columns of its rotation.
struct BoxShape {
    glm::vec3 Center{0.0f};
    glm::mat3 Axes{1.0f};
    glm::vec3 HalfExtents{0.5f};
};

struct TriangleShape {
    glm::vec3 A{0.0f}, B{0.0f}, C{0.0f};
};

// World-space triangles of a mesh; the vectors belong to the collider.
struct MeshShape {
    const std::vector<glm::vec3>* Vertices = nullptr;
    const std::vector<uint32_t>* Indices = nullptr;
    size_t TriangleCount() const { return Indices ? Indices->size() / 3 : 0; }
    TriangleShape Triangle(size_t i) const;
};

using Shape = std::variant<SphereShape, CapsuleShape, BoxShape, MeshShape>;

// Normal points from the second shape towards the first: moving the first shape by
// Normal * Depth separates them. Point lies in the overlap.
struct Contact {
    glm::vec3 Normal{0.0f, 1.0f, 0.0f};
    float Depth = 0.0f;
    glm::vec3 Point{0.0f};
};

struct ShapeRayHit {
    float Distance = 0.0f;
    glm::vec3 Point{0.0f};
    glm::vec3 Normal{0.0f};
    int TriangleIndex = -1;         // mesh shapes only
    glm::vec3 Barycentric{0.0f};    // weights of the triangle's corners A, B, C
};

Bounds ShapeBounds(const Shape& shape);

glm::vec3 ClosestPointOnSegment(glm::vec3 a, glm::vec3 b, glm::vec3 p, float* t = nullptr);
glm::vec3 ClosestPointOnTriangle(const TriangleShape& tri, glm::vec3 p);
// Points inside solid shapes are their own closest point; a mesh answers with the
// nearest point of its surface.
glm::vec3 ClosestPoint(const Shape& shape, glm::vec3 p);

// Penetration of two shapes; empty when they are apart (touching counts as overlap).
// Two meshes never collide: a triangle soup has no inside.
std::optional<Contact> Collide(const Shape& a, const Shape& b);

// Nearest hit along the ray within maxDistance. A ray that starts inside a sphere,
// capsule or box does not hit it; mesh triangles are hit from both sides, the normal
// facing the ray.
std::optional<ShapeRayHit> Raycast(const Shape& shape, const Ray& ray, float maxDistance);

// Ray against an axis-aligned box: entry distance, or empty (inside counts as 0).
std::optional<float> RayBounds(const Bounds& bounds, const Ray& ray, float maxDistance);
bool BoundsOverlap(const Bounds& a, const Bounds& b);

}  // namespace platform::physics
