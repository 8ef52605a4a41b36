#pragma once
// Moves its object over a NavSurface, stepped by the engine's scaled delta in Update.
//
//   agent.Warp(spawn);                 // onto the floor, no path
//   agent.SetDestination(target);      // path found at once; Complete, Partial or Invalid
//   agent.SetStopped(true/false);      // holds still / goes on along the same path
//   agent.RemainingDistance();         // along the path; infinite while there is none
//   agent.ResetPath();                 // forgets the path
//
// The surface is the one given with SetSurface, else the nearest NavSurface on the
// object or its ancestors. The agent keeps to the floor's height, walks at Speed and,
// with UpdateRotation, turns towards where it goes at AngularSpeed degrees a second.
// Arriving keeps the path (remaining distance 0) until it is reset or replaced.

#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/nav/nav_surface.h"

namespace platform::nav {

struct NavAgentDesc {
    float Speed = 3.5f;
    float AngularSpeed = 360.0f;  // degrees per second
    bool UpdateRotation = true;
};

class NavAgent : public Component {
public:
    explicit NavAgent(NavAgentDesc desc = {});
    const NavAgentDesc& Desc() const { return m_desc; }

    void SetSurface(NavSurface* surface) { m_surface = Ref<NavSurface>(surface); }
    NavSurface* Surface() const;

    float Speed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed < 0.0f ? 0.0f : speed; }
    float AngularSpeed() const { return m_angularSpeed; }
    void SetAngularSpeed(float degreesPerSecond) { m_angularSpeed = degreesPerSecond < 0.0f ? 0.0f : degreesPerSecond; }

    // Places the agent on the floor point nearest to `position` and drops the path.
    // False (nothing moves) when no floor lies within the surface's snap distance.
    bool Warp(glm::vec3 position);
    // False when the path is invalid (the agent is off the floor or there is no surface);
    // then the agent has no path.
    bool SetDestination(glm::vec3 destination);
    void ResetPath();

    bool HasPath() const { return !m_corners.empty(); }
    // The status of the last path asked for (Invalid before the first).
    NavPathStatus PathStatus() const { return m_status; }
    float RemainingDistance() const;
    glm::vec3 Destination() const { return m_destination; }
    // The path's end point (the nearest reachable one for a partial path).
    glm::vec3 PathEnd() const { return m_corners.empty() ? GetTransform().Position() : m_corners.back(); }
    const std::vector<glm::vec3>& Corners() const { return m_corners; }
    glm::vec3 Velocity() const { return m_velocity; }

    bool IsStopped() const { return m_stopped; }
    void SetStopped(bool stopped);

    // One step of dt seconds (Update calls it with the frame's delta).
    void Advance(float dt);

protected:
    void Update() override;

private:
    NavAgentDesc m_desc;
    float m_speed;
    float m_angularSpeed;
    Ref<NavSurface> m_surface;
    std::vector<glm::vec3> m_corners;  // m_corners[m_next..] still to walk
    size_t m_next = 0;
    glm::vec3 m_destination{0.0f};
    glm::vec3 m_velocity{0.0f};
    NavPathStatus m_status = NavPathStatus::Invalid;
    bool m_stopped = false;
};

}  // namespace platform::nav
