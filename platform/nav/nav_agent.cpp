/*
 * Walks an object along a path of corners obtained from a NavSurface. SetDestination asks for the
 * path once and stores it, and each Advance then spends a distance budget on the corners from
 * m_next onwards, sets the position and derives velocity and facing from the actual movement.
 * Warp, SetDestination and ResetPath all drop the old corners, whereas stopping keeps them so the
 * walk can go on.
 */
#include "platform/nav/nav_agent.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"

namespace platform::nav {

// Negative speeds become zero here. The limits used for movement are m_speed and m_angularSpeed,
// and m_desc keeps the values as given.
NavAgent::NavAgent(NavAgentDesc desc)
    : m_desc(desc), m_speed(std::max(0.0f, desc.Speed)), m_angularSpeed(std::max(0.0f, desc.AngularSpeed)) {}

NavSurface* NavAgent::Surface() const {
    // Looked up on each call and not stored, so a change of parent takes effect at the next
    // request.
    if (NavSurface* surface = m_surface.Get()) return surface;
    return GetGameObject().GetComponentInParent<NavSurface>(true);
}

bool NavAgent::Warp(glm::vec3 position) {
    NavSurface* surface = Surface();
    glm::vec3 onFloor;
    if (!surface || !surface->SamplePosition(position, surface->Desc().SnapDistance, onFloor)) return false;
    GetTransform().SetPosition(onFloor);
    ResetPath();
    return true;
}

bool NavAgent::SetDestination(glm::vec3 destination) {
    // The destination is recorded and the old path dropped before anything can fail, so after a
    // false return Destination still gives the requested point while HasPath is false.
    m_destination = destination;
    m_corners.clear();
    m_next = 0;
    m_velocity = glm::vec3(0.0f);
    NavSurface* surface = Surface();
    if (!surface) {
        m_status = NavPathStatus::Invalid;
        return false;
    }
    NavPath path = surface->FindPath(GetTransform().Position(), destination);
    m_status = path.Status;
    if (path.Status == NavPathStatus::Invalid) return false;
    m_corners = std::move(path.Corners);
    // Corner 0 is taken as the place where the agent already stands, so walking starts towards
    // corner 1.
    m_next = 1;
    return true;
}

void NavAgent::ResetPath() {
    m_corners.clear();
    m_next = 0;
    m_velocity = glm::vec3(0.0f);
}

float NavAgent::RemainingDistance() const {
    if (m_corners.empty()) return std::numeric_limits<float>::infinity();
    // All corners passed means arrived, which differs from having no path, where the distance is
    // infinite.
    if (m_next >= m_corners.size()) return 0.0f;
    float sum = glm::distance(GetTransform().Position(), m_corners[m_next]);
    for (size_t i = m_next + 1; i < m_corners.size(); ++i) sum += glm::distance(m_corners[i - 1], m_corners[i]);
    return sum;
}

void NavAgent::SetStopped(bool stopped) {
    m_stopped = stopped;
    if (stopped) m_velocity = glm::vec3(0.0f);
}

void NavAgent::Update() { Advance(GetTime().DeltaTime()); }

void NavAgent::Advance(float dt) {
    m_velocity = glm::vec3(0.0f);
    if (m_stopped || dt <= 0.0f || m_next >= m_corners.size()) return;
    Transform& transform = GetTransform();
    glm::vec3 position = transform.Position();
    const glm::vec3 start = position;
    float budget = m_speed * dt;
    // One step can pass several corners: at speed 3.5 and dt 0.1 the budget is 0.35, so a corner
    // 0.2 away is reached and 0.15 goes towards the next. The division is never by zero, since
    // that branch needs d > budget > 0.
    while (budget > 0.0f && m_next < m_corners.size()) {
        const glm::vec3 target = m_corners[m_next];
        const float d = glm::distance(position, target);
        if (d <= budget) {
            position = target;
            budget -= d;
            ++m_next;
        } else {
            position += (target - position) * (budget / d);
            budget = 0.0f;
        }
    }
    transform.SetPosition(position);
    // This is the straight line from start to end over dt, so a step around a corner reports less
    // than m_speed.
    m_velocity = (position - start) / dt;

    glm::vec3 heading = m_velocity;
    heading.y = 0.0f;
    // With almost no horizontal movement there is no usable direction, so the facing is left
    // alone.
    if (!m_desc.UpdateRotation || glm::length(heading) < 1e-5f) return;
    const float want = std::atan2(heading.x, heading.z);
    const glm::vec3 forward = transform.Forward();
    const float have = std::atan2(forward.x, forward.z);
    // Wraps the difference into -pi to pi to turn the short way: from -170 to 170 degrees is 340,
    // which becomes -20.
    float delta = std::remainder(want - have, 2.0f * glm::pi<float>());
    const float step = glm::radians(m_angularSpeed) * dt;
    delta = std::clamp(delta, -step, step);
    // The rotation is rebuilt from yaw alone, so any pitch or roll is lost.
    transform.SetRotation(glm::angleAxis(have + delta, glm::vec3(0.0f, 1.0f, 0.0f)));
}

}  // namespace platform::nav
