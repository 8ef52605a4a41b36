/*
 * Evaluates a curve through a list of knots, with u counting segments: its whole part picks the
 * segment and its fraction the place within it. Controls brings every spline type into cubic
 * Bezier form, so Position and Derivative share one formula for all of them.
 */
#include "platform/spline/spline.h"

#include <algorithm>
#include <cmath>

namespace platform::spline {

// A closed curve has one more segment, from the last knot back to the first: 4 knots give 3
// segments open and 4 closed.
size_t Spline::SegmentCount() const {
    const size_t n = m_desc.Knots.size();
    if (n < 2) return 0;
    return m_desc.Closed ? n : n - 1;
}

// Needs at least one segment, as segments - 1 would wrap around at zero; callers rule out fewer
// than two knots first.
void Spline::Segment(float u, size_t& index, float& local) const {
    const size_t segments = SegmentCount();
    if (!(u > 0.0f)) u = 0.0f;  // NaN goes to the start
    u = std::min(u, static_cast<float>(segments));
    // The end belongs to the last segment: with 3 segments, u = 3 gives index 2 and local 1, while
    // u = 1.25 gives index 1 and local 0.25.
    index = std::min(static_cast<size_t>(u), segments - 1);
    local = u - static_cast<float>(index);
}

// Bezier form of every segment: P0, C0, C1, P1.
void Spline::Controls(size_t segment, glm::vec3 out[4]) const {
    const auto& k = m_desc.Knots;
    const size_t n = k.size();
    // The modulo matters only for the closing segment, whose second knot is knot 0.
    const size_t i1 = segment, i2 = (segment + 1) % n;
    const glm::vec3 p1 = k[i1].Position, p2 = k[i2].Position;
    switch (m_desc.Type) {
        case SplineType::Linear:
            // Controls at the thirds keep the speed constant, with a derivative of p2 - p1
            // throughout.
            out[0] = p1, out[1] = glm::mix(p1, p2, 1.0f / 3.0f), out[2] = glm::mix(p1, p2, 2.0f / 3.0f), out[3] = p2;
            return;
        case SplineType::Bezier:
            out[0] = p1, out[1] = p1 + k[i1].TangentOut, out[2] = p2 + k[i2].TangentIn, out[3] = p2;
            return;
        case SplineType::CatmullRom: {
            glm::vec3 p0, p3;
            if (m_desc.Closed) {
                p0 = k[(i1 + n - 1) % n].Position;
                p3 = k[(i2 + 1) % n].Position;
            } else {
                // An open end has no neighbour, so one is mirrored: for just two knots at 0 and 1,
                // p0 is -1 and p3 is 2, the controls land at 1/3 and 2/3, and the curve is a
                // straight line.
                p0 = i1 > 0 ? k[i1 - 1].Position : 2.0f * p1 - p2;
                p3 = i2 + 1 < n ? k[i2 + 1].Position : 2.0f * p2 - p1;
            }
            // Uniform Catmull-Rom as a Bezier: control points a sixth of the chord ahead.
            out[0] = p1, out[1] = p1 + (p2 - p0) / 6.0f, out[2] = p2 - (p3 - p1) / 6.0f, out[3] = p2;
            return;
        }
    }
}

glm::vec3 Spline::Position(float u) const {
    const auto& k = m_desc.Knots;
    if (k.empty()) return glm::vec3(0.0f);
    if (k.size() == 1) return k[0].Position;
    size_t index;
    float t;
    Segment(u, index, t);
    glm::vec3 c[4];
    Controls(index, c);
    const float s = 1.0f - t;
    return c[0] * (s * s * s) + c[1] * (3.0f * s * s * t) + c[2] * (3.0f * s * t * t) + c[3] * (t * t * t);
}

// The derivative is per unit of u, one segment, and is not normalised. At an inner knot it is
// taken from the segment that starts there.
glm::vec3 Spline::Derivative(float u) const {
    if (m_desc.Knots.size() < 2) return glm::vec3(0.0f);
    size_t index;
    float t;
    Segment(u, index, t);
    glm::vec3 c[4];
    Controls(index, c);
    const float s = 1.0f - t;
    return 3.0f * (s * s) * (c[1] - c[0]) + 6.0f * s * t * (c[2] - c[1]) + 3.0f * (t * t) * (c[3] - c[2]);
}

}  // namespace platform::spline
