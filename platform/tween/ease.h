#pragma once
// Easing curves: map a tween's linear progress t in [0, 1] to the eased progress.
// Back and Elastic overshoot (values outside [0, 1] between the ends); every ease
// returns exactly 0 at t = 0 and 1 at t = 1.

#include <functional>

namespace platform::tween {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// t is clamped to [0, 1].
float Evaluate(Ease ease, float t);

// A hand-made curve, used instead of an Ease when set on a tween.
using EaseFunction = std::function<float(float)>;

}  // namespace platform::tween
