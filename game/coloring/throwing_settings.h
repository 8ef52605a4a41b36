#pragma once
// The shape and timing of a thrown pencil's flight: a lift, then a quadratic curve
// whose middle control point sits above the straight line.

namespace game::coloring {

struct ThrowingSettings {
    float initialHeightDelta = 1.0f;     // height of the lift before the throw
    float timeToSetFromPosition = 0.1f;  // duration of the lift, seconds
    float middlePointOffset = 0.5f;      // 0..1: where along the throw the middle control point lies
    float middlePointHeight = 2.0f;      // height of that point above the straight line
    float flyingTime = 0.2f;             // duration of the throw, seconds

    template <class V>
    void Visit(V& v) {
        v("initialHeightDelta", initialHeightDelta);
        v("timeToSetFromPosition", timeToSetFromPosition);
        v("middlePointOffset", middlePointOffset);
        v("middlePointHeight", middlePointHeight);
        v("flyingTime", flyingTime);
    }
};

}  // namespace game::coloring
