/*
 * Evaluates a keyed curve by finding the two keys around a time and blending their values and
 * tangents. The search relies on m_keys being sorted by time, which the constructor sets up and
 * AddKey preserves.
 */
#include "platform/anim/animation_curve.h"

#include <algorithm>

namespace platform::anim {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : m_keys(std::move(keys)) {
    // The stable sort keeps keys of equal time in the order given; AddKey matches this by
    // inserting after its equals.
    std::stable_sort(m_keys.begin(), m_keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Both inner tangents get the line's slope, which makes the cubic a straight line: (0, 0) to
    // (2, 4) gives 2. Equal times would divide by zero, so the slope is then 0.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}});
}

void AnimationCurve::AddKey(Keyframe key) {
    auto at = std::upper_bound(m_keys.begin(), m_keys.end(), key.Time,
                               [](float t, const Keyframe& k) { return t < k.Time; });
    m_keys.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0.0f;
    if (time <= m_keys.front().Time) return m_keys.front().Value;
    if (time >= m_keys.back().Time) return m_keys.back().Value;
    // The two checks above leave time strictly inside the range, so next is neither the first key
    // nor the end and next - 1 is valid.
    auto next = std::upper_bound(m_keys.begin(), m_keys.end(), time, [](float t, const Keyframe& k) { return t < k.Time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.Time - a.Time;
    if (span <= 0.0f) return b.Value;
    const float s = (time - a.Time) / span;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    // Tangents are slopes per unit of time while s runs from 0 to 1, hence the factor span. For
    // Linear(0, 0, 2, 4) at time 1, s is 0.5 and the sum is 0 + 0.5 + 2 - 0.5 = 2.
    return h00 * a.Value + h10 * span * a.OutTangent + h01 * b.Value + h11 * span * b.InTangent;
}

}  // namespace platform::anim
