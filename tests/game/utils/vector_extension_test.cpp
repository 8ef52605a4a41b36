/*
 * Pins down the vector helpers, a clamped quadratic curve and a coloured text form, and the seeded
 * draws of a float range.
 */
#include "game/utils/vector_extension.h"

#include <gtest/gtest.h>

#include "game/utils/min_max_float.h"

namespace game {
namespace {

TEST(VectorExtensionTest, BezierPointClampsTAndBlendsTheTwoLegs) {
    const glm::vec3 p0{0, 0, 0}, p1{2, 4, 0}, p2{4, 0, 2};
    struct Case {
        float T;
        glm::vec3 Point;
    };
    // B(t) = (1-t)^2 p0 + 2t(1-t) p1 + t^2 p2
    const Case cases[] = {{-1.0f, p0}, {0.0f, p0}, {0.5f, {2.0f, 2.0f, 0.5f}}, {0.25f, {1.0f, 1.5f, 0.125f}},
                          {1.0f, p2},  {3.0f, p2}};
    // At t = 0.25 the weights are 0.5625, 0.375 and 0.0625, so x is 0.375 x 2 + 0.0625 x 4 = 1.
    // The values -1 and 3 land on the end points, not beyond them.
    for (const Case& c : cases) {
        const glm::vec3 point = VectorExtension::GetBezierCurvePoint(p0, p1, p2, c.T);
        EXPECT_NEAR(glm::distance(point, c.Point), 0.0f, 1e-6f) << c.T;
    }
}

TEST(VectorExtensionTest, FullStringIsGreenRichText) {
    EXPECT_EQ(VectorExtension::ToFullString({1.0f, 0.5f, -2.25f}), "<color=#00ff00>[vector3 (1, 0.5, -2.25)]</color>");
    EXPECT_EQ(VectorExtension::ToFullString({0, 0, 0}, "target"), "<color=#00ff00>[target (0, 0, 0)]</color>");
}

TEST(MinMaxFloatTest, DrawsStayInTheRangeAndFollowTheSeed) {
    MinMaxFloat range{1.5f, 2.5f};
    // Two generators with one seed run in step, so each GetRandom must take exactly one Range draw
    // or the later values drift apart.
    platform::Random a(7), b(7);
    for (int i = 0; i < 100; ++i) {
        const float value = range.GetRandom(a);
        EXPECT_GE(value, 1.5f);
        EXPECT_LE(value, 2.5f);
        EXPECT_EQ(value, b.Range(1.5f, 2.5f));
    }
    EXPECT_EQ((MinMaxFloat{3.0f, 3.0f}).GetRandom(a), 3.0f);
    EXPECT_EQ(MinMaxFloat{}.max, 1.0f);
}

}  // namespace
}  // namespace game
