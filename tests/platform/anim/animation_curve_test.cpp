/*
 * Checks how a float curve is evaluated: interpolation between keys, end values held outside the
 * key range, and the results for constant, empty and extended curves.
 */
#include "platform/anim/animation_curve.h"

#include <gtest/gtest.h>

namespace platform::anim {

TEST(AnimationCurve, EvaluatesBetweenKeysAndHoldsOutside) {
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    for (auto [t, v] : {std::pair{-1.0f, 0.0f}, {0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 2.0f}, {2.0f, 4.0f}, {3.0f, 4.0f}})
        EXPECT_NEAR(line.Evaluate(t), v, 1e-5f) << t;
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(0, 1, 0.3f).Evaluate(0.7f), 0.3f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    AnimationCurve bump({{0, 0, 0, 0}, {1, 0, 0, 0}});
    // Its time lies between two existing keys, so 0.25 becomes the midpoint of a rise from 0 to 1.
    bump.AddKey({0.5f, 1.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(bump.Evaluate(0.5f), 1.0f);
    EXPECT_NEAR(bump.Evaluate(0.25f), 0.5f, 1e-5f);  // smooth step between flat keys
}

}  // namespace platform::anim
