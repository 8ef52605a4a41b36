/*
 * Passes the curve calculation on to the framework's helper and formats vectors as coloured debug
 * text.
 */
#include "game/utils/vector_extension.h"

#include "core/utils/vector_extension.h"
#include "platform/text/format.h"

namespace game {

glm::vec3 VectorExtension::GetBezierCurvePoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float t) {
    // t goes on unchanged, so keeping it in [0, 1] is left to the framework's helper.
    return core::VectorExtension::GetBezierCurvePoint(p0, p1, p2, t);
}

std::string VectorExtension::ToFullString(const glm::vec3& vector, std::string_view name) {
    return platform::text::Format("<color=#00ff00>[{0} ({1}, {2}, {3})]</color>", std::string(name), vector.x, vector.y,
                                  vector.z);
}

}  // namespace game
