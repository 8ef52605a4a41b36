#pragma once
// The game's own vector helpers (core::VectorExtension holds the framework's).

#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace game {

class VectorExtension {
public:
    // The quadratic Bezier point at t, t clamped to [0, 1].
    static glm::vec3 GetBezierCurvePoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float t);
    // "<color=#00ff00>[name (x, y, z)]</color>", for debug output.
    static std::string ToFullString(const glm::vec3& vector, std::string_view name = "vector3");
};

}  // namespace game
