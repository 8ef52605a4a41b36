#pragma once
// A curve of keys (time, value, in and out tangents) evaluated by cubic Hermite
// interpolation between keys and held flat outside them, as editor curves are.

#include <vector>

namespace platform::anim {

struct Keyframe {
    float Time = 0.0f;
    float Value = 0.0f;
    float InTangent = 0.0f;
    float OutTangent = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // A flat line at `value` over [t0, t1].
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return m_keys; }
    bool Empty() const { return m_keys.empty(); }
    void AddKey(Keyframe key);

private:
    std::vector<Keyframe> m_keys;  // sorted by time
};

}  // namespace platform::anim
