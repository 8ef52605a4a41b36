#pragma once
// An axis-aligned box by centre and half-extent, as the engine reports renderer boxes.

#include <glm/glm.hpp>

namespace platform {

struct Bounds {
    glm::vec3 Center{0.0f};
    glm::vec3 Extents{0.0f};

    Bounds() = default;
    Bounds(glm::vec3 center, glm::vec3 size) : Center(center), Extents(size * 0.5f) {}

    static Bounds FromMinMax(glm::vec3 min, glm::vec3 max) { return Bounds((min + max) * 0.5f, max - min); }

    glm::vec3 Size() const { return Extents * 2.0f; }
    glm::vec3 Min() const { return Center - Extents; }
    glm::vec3 Max() const { return Center + Extents; }

    // Grows the box to hold the other box too.
    void Encapsulate(const Bounds& other) { *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max())); }
    void Encapsulate(glm::vec3 point) { *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point)); }
    bool Contains(glm::vec3 p) const { return glm::all(glm::lessThanEqual(Min(), p)) && glm::all(glm::lessThanEqual(p, Max())); }
    bool operator==(const Bounds&) const = default;
};

}  // namespace platform
