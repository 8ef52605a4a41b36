/*
 * Ages, extends and samples a trail. LateUpdate feeds the scaled clock to Simulate, which edits
 * the stored points, while Samples only reads them and turns each age into a width and a colour.
 * Ages are plain differences, so both need times from the same clock.
 */
#include "platform/render/trail_renderer.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"

namespace platform {

void TrailRenderer::Simulate(double now) {
    const double lifetime = std::max(Time, 0.0f);
    // Points are appended in time order, so the expired ones form a prefix and the scan stops at
    // the first live one.
    auto kept = m_points.begin();
    while (kept != m_points.end() && now - kept->Time > lifetime) ++kept;
    m_points.erase(m_points.begin(), kept);
    if (!Emitting) return;
    const glm::vec3 position = GetTransform().Position();
    if (m_points.empty() || glm::distance(m_points.back().Position, position) >= MinVertexDistance)
        m_points.push_back({position, now});
}

void TrailRenderer::LateUpdate() { Simulate(GetTime().ScaledTime()); }

std::vector<TrailSample> TrailRenderer::Samples(double now) const {
    std::vector<TrailSample> out;
    out.reserve(m_points.size() + 1);
    // The floor keeps the division below defined when Time is zero or negative.
    const float lifetime = std::max(Time, 1e-6f);
    auto sample = [&](glm::vec3 p, double dropped) {
        // With Time 5, a point dropped 2 seconds ago gets t = 0.4.
        const float t = std::clamp(float((now - dropped) / lifetime), 0.0f, 1.0f);  // 0 head, 1 tail
        out.push_back({p, glm::mix(StartWidth, EndWidth, t) * WidthMultiplier, glm::mix(StartColor, EndColor, t)});
    };
    for (const auto& p : m_points) sample(p.Position, p.Time);
    if (Emitting && !m_points.empty()) {
        const glm::vec3 head = GetTransform().Position();
        if (head != m_points.back().Position) sample(head, now);
    }
    return out;
}

std::vector<TrailSample> TrailRenderer::Samples() const { return Samples(GetTime().ScaledTime()); }

glm::vec3 TrailRenderer::AlignmentNormal() const { return GetTransform().Forward(); }

bool TrailRenderer::CloneInto(GameObject& target) const {
    // Dropped points are not copied, so the clone starts its own trail.
    auto& copy = target.AddComponent<TrailRenderer>();
    copy.Time = Time;
    copy.MinVertexDistance = MinVertexDistance;
    copy.Emitting = Emitting;
    copy.StartWidth = StartWidth;
    copy.EndWidth = EndWidth;
    copy.WidthMultiplier = WidthMultiplier;
    copy.StartColor = StartColor;
    copy.EndColor = EndColor;
    copy.Alignment = Alignment;
    copy.m_material = m_material;
    return true;
}

}  // namespace platform
