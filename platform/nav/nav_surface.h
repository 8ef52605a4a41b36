#pragma once
// A walkable floor for navigation agents: one or more simple polygons (convex or not,
// either winding) in the object's local XZ plane at the local height Height. Separate
// polygons are separate islands: an agent never leaves the one it stands on.
//
// Paths are the shortest ways inside the agent's polygon (straight runs between
// polygon corners). A destination outside that polygon yields a partial path to the
// polygon's point nearest to it; an agent that stands farther than SnapDistance from
// every polygon gets an invalid path.

#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/component.h"

namespace platform::nav {

enum class NavPathStatus { Complete, Partial, Invalid };

struct NavSurfaceDesc {
    std::vector<std::vector<glm::vec2>> Areas;  // local (x, z) corners of each polygon
    float Height = 0.0f;                        // local y of the floor
    float SnapDistance = 0.5f;                  // how far off the floor a start may lie
};

struct NavPath {
    NavPathStatus Status = NavPathStatus::Invalid;
    std::vector<glm::vec3> Corners;  // world points from the start to the end; empty when invalid
    float Length() const;
};

class NavSurface : public Component {
public:
    explicit NavSurface(NavSurfaceDesc desc = {});
    const NavSurfaceDesc& Desc() const { return m_desc; }

    // The polygon holding the world point (its height ignored), or -1.
    int AreaAt(glm::vec3 world) const;
    // The nearest point of the floor within maxDistance (on the plane), with its area; false when none.
    bool SamplePosition(glm::vec3 world, float maxDistance, glm::vec3& onFloor, int* area = nullptr) const;
    NavPath FindPath(glm::vec3 from, glm::vec3 to) const;

private:
    glm::vec2 ToLocal(glm::vec3 world) const;
    glm::vec3 ToWorld(glm::vec2 local) const;

    NavSurfaceDesc m_desc;
};

// Geometry of one polygon in the plane, shared by the surface and its tests.
namespace polygon {
bool Contains(const std::vector<glm::vec2>& poly, glm::vec2 p, float edgeTolerance = 1e-4f);
glm::vec2 ClosestPoint(const std::vector<glm::vec2>& poly, glm::vec2 p);
// True when the whole segment lies inside (or on the edge of) the polygon.
bool SegmentInside(const std::vector<glm::vec2>& poly, glm::vec2 a, glm::vec2 b);
// Shortest path inside the polygon between two inside points; empty when there is none.
std::vector<glm::vec2> ShortestPath(const std::vector<glm::vec2>& poly, glm::vec2 from, glm::vec2 to);
}  // namespace polygon

}  // namespace platform::nav
