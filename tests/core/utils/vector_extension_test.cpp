/*
 * Covers small static helpers: text forms of vectors and bounds, a quadratic Bezier curve,
 * conversions between two and three dimensions, guarded calls and a clamped lerp. The helpers
 * share no state, so the expectations can be read one by one. Exact comparison is used for the
 * curve because the chosen inputs have exact float results.
 */
#include "core/utils/vector_extension.h"

#include <gtest/gtest.h>

#include <functional>

#include "core/utils/action_extension.h"
#include "core/utils/bounds_extension.h"
#include "core/utils/math_extension.h"

namespace core {
namespace {

TEST(VectorExtension, TextForms) {
    EXPECT_EQ(VectorExtension::ToFullString(glm::vec2(1.0f, 0.5f)), "(1, 0.5)");
    EXPECT_EQ(VectorExtension::ToFullString(glm::vec3(-2.0f, 0.1f, 1e7f)), "(-2, 0.1, 1E+07)");
    EXPECT_EQ(VectorExtension::ToFullString(glm::vec4(0.0f, 1.0f, 2.0f, 3.25f)), "(0, 1, 2, 3.25)");
    // Float channels are scaled by 255 and rounded: 0.5 gives 127.5, then 128, which is 80 in hex.
    // With no label given, the vector's type name is used.
    EXPECT_EQ(VectorExtension::ToFullColoredString(glm::vec2(1.0f, 2.0f), glm::vec4(1.0f, 0.5f, 0.0f, 1.0f)),
              "<color=#FF8000>[vector2 (1, 2)]</color>");
    EXPECT_EQ(VectorExtension::ToFullColoredString(glm::vec3(1.0f), glm::u8vec3(10, 171, 255), "pos"),
              "<color=#0AABFF>[pos (1, 1, 1)]</color>");
    // Channels are clamped before scaling, so 2 gives FF and -1 gives 00, while 0.2 gives 51, or
    // 33 in hex. Alpha plays no part in the tag.
    EXPECT_EQ(VectorExtension::ToFullColoredString(glm::vec4(0.0f), glm::vec4(2.0f, -1.0f, 0.2f, 0.0f)),
              "<color=#FF0033>[vector4 (0, 0, 0, 0)]</color>");
}

TEST(VectorExtension, BezierPointsAndConversions) {
    const glm::vec3 p0(0.0f), p1(1.0f, 2.0f, 0.0f), p2(2.0f, 0.0f, 0.0f);
    EXPECT_EQ(VectorExtension::GetBezierCurvePoint(p0, p1, p2, 0.0f), p0);
    EXPECT_EQ(VectorExtension::GetBezierCurvePoint(p0, p1, p2, 1.0f), p2);
    // The weights at 0.5 are 0.25, 0.5 and 0.25, so x is 0.5 + 0.5 and y is 0.5 * 2.
    EXPECT_EQ(VectorExtension::GetBezierCurvePoint(p0, p1, p2, 0.5f), glm::vec3(1.0f, 1.0f, 0.0f));
    // A parameter outside 0..1 is clamped to the nearer end point instead of extrapolating.
    EXPECT_EQ(VectorExtension::GetBezierCurvePoint(p0, p1, p2, -3.0f), p0);
    EXPECT_EQ(VectorExtension::GetBezierCurvePoint(p0, p1, p2, 7.0f), p2);
    EXPECT_EQ(VectorExtension::GetBezierCurvePoint(glm::vec2(0.0f), glm::vec2(1.0f, 2.0f), glm::vec2(2.0f, 0.0f), 0.25f),
              glm::vec2(0.5f, 0.75f));

    const std::vector<glm::vec2> flat = {{1.0f, 2.0f}, {3.0f, 4.0f}};
    const auto lifted = VectorExtension::ToVector3Array(flat);
    EXPECT_EQ(lifted, (std::vector<glm::vec3>{{1.0f, 2.0f, 0.0f}, {3.0f, 4.0f, 0.0f}}));
    EXPECT_EQ(VectorExtension::ToVector2Array({{1.0f, 2.0f, 9.0f}}), (std::vector<glm::vec2>{{1.0f, 2.0f}}));
    EXPECT_EQ(VectorExtension::GetV2fromV3(VectorExtension::GetV3fromV2({5.0f, 6.0f})), glm::vec2(5.0f, 6.0f));
}

TEST(BoundsExtension, TextForms) {
    // The second argument is the full size, not the half size: a depth of 3 around 0 gives -1.5 to
    // 1.5.
    const platform::Bounds box(glm::vec3(0.0f, 1.0f, 0.0f), glm::vec3(2.0f, 2.0f, 3.0f));
    EXPECT_EQ(BoundsExtension::ToFullString(box), "bounds (center:(0, 1, 0), size:(2, 2, 3))");
    EXPECT_EQ(BoundsExtension::ToFullString(box, true), "bounds (min:(-1, 0, -1.5), max:(1, 2, 1.5))");
    EXPECT_EQ(BoundsExtension::ToFullColoredString(box, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f)),
              "<color=#00FF00>[bounds (center:(0, 1, 0), size:(2, 2, 3))]</color>");
    EXPECT_EQ(BoundsExtension::ToFullColoredString(box, glm::u8vec3(1, 2, 3), true, "hit"),
              "<color=#010203>[hit (min:(-1, 0, -1.5), max:(1, 2, 1.5))]</color>");
}

TEST(SmallHelpers, SafeInvokeAndLerp) {
    int calls = 0;
    std::function<void()> empty;
    ActionExtension::SafeInvoke(empty);
    std::function<void(int)> add = [&](int n) { calls += n; };
    ActionExtension::SafeInvoke(add, 3);
    void (*none)(int) = nullptr;
    ActionExtension::SafeInvoke(none, 1);
    ActionExtension::SafeInvoke([&] { ++calls; });
    // The empty function and the null pointer are skipped without a call, leaving 3 from add and 1
    // from the lambda.
    EXPECT_EQ(calls, 4);

    EXPECT_DOUBLE_EQ(MathExtension::Lerp(10.0, 20.0, 0.25f), 12.5);
    EXPECT_DOUBLE_EQ(MathExtension::Lerp(10.0, 20.0, -1.0f), 10.0);
    EXPECT_DOUBLE_EQ(MathExtension::Lerp(10.0, 20.0, 2.0f), 20.0);
}

}  // namespace
}  // namespace core
