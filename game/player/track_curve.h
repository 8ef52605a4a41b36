#pragma once
// A track the squad follows instead of its own forward axis: a point and a direction
// for each distance travelled along it.

#include <glm/glm.hpp>

namespace game::player {

class TrackCurve {
public:
    virtual ~TrackCurve() = default;
    virtual glm::vec3 PositionAt(float distance) const = 0;
    // Need not be normalised; the squad only uses its horizontal direction.
    virtual glm::vec3 TangentAt(float distance) const = 0;
};

}  // namespace game::player
