/*
 * Places a spline in the world and answers queries by distance along it. Methods that need
 * distances first call EnsureTable, which caches parameter u against cumulative world length and
 * rebuilds the cache when the spline version or the world matrix changes. ParameterAt searches
 * that table to turn a distance into u, and the position and tangent queries evaluate the curve
 * there. GetNearestPoint runs the other way, from a point to u to a distance. The table is
 * mutable, so const queries write shared state.
 */
#include "platform/spline/spline_container.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace platform::spline {

void SplineContainer::SetSpline(SplineDesc desc) {
    m_spline = Spline(std::move(desc));
    // Marks the table stale; the matrix comparison alone would not notice a new spline.
    ++m_version;
}

glm::vec3 SplineContainer::WorldPosition(float u) const { return GetTransform().TransformPoint(m_spline.Position(u)); }

void SplineContainer::EnsureTable() const {
    const glm::mat4& matrix = GetTransform().LocalToWorld();
    // m_tableVersion starts at -1 and m_version at 0, so the first query builds the table.
    if (m_tableVersion == m_version && matrix == m_tableMatrix) return;
    m_tableVersion = m_version;
    m_tableMatrix = matrix;
    m_sampleU.clear();
    m_sampleDistance.clear();
    const size_t segments = m_spline.SegmentCount();
    const int perSegment = std::max(1, m_spline.Desc().SamplesPerSegment);
    // With no segments the table still gets its (0, 0) entry, so back() is valid and a size below
    // 2 means there is no curve.
    const size_t samples = segments * static_cast<size_t>(perSegment);
    m_sampleU.reserve(samples + 1);
    m_sampleDistance.reserve(samples + 1);
    m_sampleU.push_back(0.0f);
    m_sampleDistance.push_back(0.0f);
    glm::vec3 previous = WorldPosition(0.0f);
    for (size_t i = 1; i <= samples; ++i) {
        // Computed from i instead of summed, so knots fall exactly on samples: at 32 per segment,
        // i = 64 gives u = 2.
        const float u = static_cast<float>(i) / static_cast<float>(perSegment);
        const glm::vec3 p = WorldPosition(u);
        m_sampleU.push_back(u);
        m_sampleDistance.push_back(m_sampleDistance.back() + glm::length(p - previous));
        previous = p;
    }
}

float SplineContainer::GetLength() const {
    EnsureTable();
    return m_sampleDistance.back();
}

float SplineContainer::ParameterAt(float distance) const {
    EnsureTable();
    const float length = m_sampleDistance.back();
    // Also covers knots that all coincide, and keeps fmod from getting a zero length.
    if (m_sampleU.size() < 2 || length <= 0.0f) return 0.0f;
    if (std::isnan(distance)) distance = 0.0f;
    if (m_spline.Desc().Closed) {
        // fmod keeps the sign: with length 10, -3 stays -3 and becomes 7 below, while 10 itself
        // wraps to 0.
        distance = std::fmod(distance, length);
        if (distance < 0.0f) distance += length;
    } else {
        distance = std::clamp(distance, 0.0f, length);
    }
    // The first entry is 0 and distance is not negative, so hi is at least 1. With distances 0, 2,
    // 5, asking for 3 gives lo = 1, hi = 2, f = 1/3.
    auto it = std::upper_bound(m_sampleDistance.begin(), m_sampleDistance.end(), distance);
    if (it == m_sampleDistance.end()) return m_sampleU.back();
    const size_t hi = static_cast<size_t>(it - m_sampleDistance.begin());
    const size_t lo = hi - 1;
    const float span = m_sampleDistance[hi] - m_sampleDistance[lo];
    const float f = span > 0.0f ? (distance - m_sampleDistance[lo]) / span : 0.0f;
    return m_sampleU[lo] + (m_sampleU[hi] - m_sampleU[lo]) * f;
}

glm::vec3 SplineContainer::EvaluatePositionAtDistance(float distance) const { return WorldPosition(ParameterAt(distance)); }

glm::vec3 SplineContainer::EvaluateTangentAtDistance(float distance) const {
    const float u = ParameterAt(distance);
    glm::vec3 d = GetTransform().TransformVector(m_spline.Derivative(u));
    if (glm::length(d) < 1e-6f) {
        // A knot with zero handles: take the direction of the curve just around it.
        const float segments = static_cast<float>(m_spline.SegmentCount());
        const float e = 1e-3f;
        // Clamping makes this a one-sided difference at either end of the curve.
        d = WorldPosition(std::min(u + e, segments)) - WorldPosition(std::max(u - e, 0.0f));
    }
    const float len = glm::length(d);
    return len > 1e-9f ? d / len : GetTransform().Forward();
}

SplineNearest SplineContainer::GetNearestPoint(glm::vec3 worldPoint) const {
    EnsureTable();
    SplineNearest best;
    if (m_sampleU.size() < 2) {
        best.Position = WorldPosition(0.0f);
        return best;
    }
    // Nearest sample, then a golden-section search on the two spans around it.
    size_t nearest = 0;
    float bestDistance = INFINITY;
    for (size_t i = 0; i < m_sampleU.size(); ++i) {
        const glm::vec3 p = WorldPosition(m_sampleU[i]);
        const float d = glm::dot(p - worldPoint, p - worldPoint);
        if (d < bestDistance) bestDistance = d, nearest = i;
    }
    // The bracket spans both neighbours of the nearest sample, or one span at an end of the table.
    float lo = m_sampleU[nearest > 0 ? nearest - 1 : 0];
    float hi = m_sampleU[std::min(nearest + 1, m_sampleU.size() - 1)];
    auto cost = [&](float u) {
        const glm::vec3 p = WorldPosition(u);
        return glm::dot(p - worldPoint, p - worldPoint);
    };
    constexpr float kRatio = 0.6180339887f;
    for (int i = 0; i < 40; ++i) {
        // Each pass keeps about 0.618 of the bracket.
        const float a = hi - kRatio * (hi - lo), b = lo + kRatio * (hi - lo);
        if (cost(a) <= cost(b)) hi = b;
        else lo = a;
    }
    const float u = 0.5f * (lo + hi);
    best.Position = WorldPosition(u);
    // Distance of u from the table.
    auto it = std::upper_bound(m_sampleU.begin(), m_sampleU.end(), u);
    // When u equals the last sample, upper_bound returns end; the clamp then picks the last span.
    const size_t upper = std::min(static_cast<size_t>(it - m_sampleU.begin()), m_sampleU.size() - 1);
    const size_t lower = upper > 0 ? upper - 1 : 0;
    const float spanU = m_sampleU[upper] - m_sampleU[lower];
    const float f = spanU > 0.0f ? (u - m_sampleU[lower]) / spanU : 0.0f;
    best.Distance = m_sampleDistance[lower] + (m_sampleDistance[upper] - m_sampleDistance[lower]) * f;
    const float length = m_sampleDistance.back();
    best.T = length > 0.0f ? best.Distance / length : 0.0f;
    return best;
}

bool SplineContainer::CloneInto(GameObject& target) const {
    target.AddComponent<SplineContainer>(m_spline.Desc());
    return true;
}

}  // namespace platform::spline
