/*
 * Checks splines placed in the world by a game object's transform: length, position and tangent by
 * distance, and nearest point. The expected numbers come from shapes with known answers, namely a
 * straight line, a quarter circle and a unit square. Splines with no knots or a single one must
 * still give a position.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/engine.h"
#include "platform/spline/spline_container.h"

namespace platform::spline {
namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b, float tol, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

SplineDesc Straight(SplineType type) {
    SplineDesc d;
    d.Type = type;
    // Evenly spaced knots on a line: every type is the line, at uniform speed.
    d.Knots = {{{0, 0, 0}}, {{0, 0, 10}}, {{0, 0, 20}}};
    // A straight cubic Bezier segment runs at uniform speed when its handles sit a third of the
    // way along, here 10/3 for a gap of 10. Tangents are offsets from their knot, so TangentIn
    // points back with a negative z.
    if (type == SplineType::Bezier) {
        d.Knots[0].TangentOut = {0, 0, 10.0f / 3};
        d.Knots[1].TangentIn = {0, 0, -10.0f / 3};
        d.Knots[1].TangentOut = {0, 0, 10.0f / 3};
        d.Knots[2].TangentIn = {0, 0, -10.0f / 3};
    }
    return d;
}

TEST(Spline, PositionAndTangentByDistanceOnAPlacedLine) {
    for (SplineType type : {SplineType::CatmullRom, SplineType::Bezier, SplineType::Linear}) {
        Engine engine;
        GameObject& track = engine.CreateGameObject("track");
        track.GetTransform().SetPosition({5, 0, 0});
        track.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));  // local +z is world +x
        auto& spline = track.AddComponent<SplineContainer>(Straight(type));
        const std::string name = "type " + std::to_string(static_cast<int>(type));
        EXPECT_NEAR(spline.GetLength(), 20.0f, 1e-3f) << name;
        struct Case {
            float Distance;
            glm::vec3 Position;
        };
        // The object stands at x = 5, so distance 12.5 gives x = 17.5. An open spline clamps the
        // distance to its length: -3 gives the start and 99 the end at x = 25.
        const Case cases[] = {{0, {5, 0, 0}}, {5, {10, 0, 0}}, {12.5f, {17.5f, 0, 0}}, {20, {25, 0, 0}}, {-3, {5, 0, 0}}, {99, {25, 0, 0}}};
        for (const Case& c : cases) {
            ExpectNear(spline.EvaluatePositionAtDistance(c.Distance), c.Position, 1e-3f, name + " at " + std::to_string(c.Distance));
            ExpectNear(spline.EvaluateTangentAtDistance(c.Distance), {1, 0, 0}, 1e-4f, name + " tangent");
        }
        // t covers the whole spline, so 0.25 of length 20 is 5 units along, at x = 10.
        ExpectNear(spline.EvaluatePosition(0.25f), {10, 0, 0}, 1e-3f, name + " by t");
    }
}

TEST(Spline, CurvedCatmullRomPassesItsKnotsAndMeasuresArcLength) {
    Engine engine;
    SplineDesc d;
    // A quarter turn: Catmull-Rom passes through every knot.
    const int n = 16;
    // Places 17 knots on a circle of radius 10 around (0, 0, 10), from the origin to (10, 0, 10).
    // The arc measures 10 times half pi, about 15.708.
    for (int i = 0; i <= n; ++i) {
        const float a = glm::radians(90.0f) * static_cast<float>(i) / n;
        d.Knots.push_back({{10.0f * std::sin(a), 0, 10.0f * (1.0f - std::cos(a))}});
    }
    auto& spline = engine.CreateGameObject("curve").AddComponent<SplineContainer>(d);
    EXPECT_NEAR(spline.GetLength(), 10.0f * glm::radians(90.0f), 0.01f);
    const float half = spline.GetLength() / 2;
    const glm::vec3 mid = spline.EvaluatePositionAtDistance(half);
    ExpectNear(mid, {10.0f * std::sin(glm::radians(45.0f)), 0, 10.0f * (1 - std::cos(glm::radians(45.0f)))}, 0.01f, "midpoint");
    // Tangent at the middle: along the circle, 45 degrees.
    ExpectNear(spline.EvaluateTangentAtDistance(half), glm::normalize(glm::vec3(1, 0, 1)), 1e-3f, "mid tangent");
    // The mirrored end knot leans the last tangent a little off the circle's.
    EXPECT_GT(glm::dot(spline.EvaluateTangentAtDistance(spline.GetLength()), glm::vec3(0, 0, 1)), 0.998f);
    // Outward from the circle's centre, the nearest point is the midpoint.
    const glm::vec3 centre(0, 0, 10);
    // The query point is 12 units from the centre on the ray through mid, 2 units outside the arc.
    const SplineNearest nearest = spline.GetNearestPoint(centre + (mid - centre) * 1.2f);
    ExpectNear(nearest.Position, mid, 0.01f, "nearest");
    // The knots are evenly spaced, so the middle of the arc is also the middle of the parameter
    // range.
    EXPECT_NEAR(nearest.T, 0.5f, 0.01f);
}

TEST(Spline, DegenerateAndClosedSplines) {
    Engine engine;
    GameObject& go = engine.CreateGameObject("s");
    go.GetTransform().SetPosition({1, 2, 3});
    auto& spline = go.AddComponent<SplineContainer>();
    EXPECT_EQ(spline.GetLength(), 0.0f);
    // Without knots the spline stands at its object's position, and the tangent falls back to +z.
    ExpectNear(spline.EvaluatePositionAtDistance(4), {1, 2, 3}, 1e-6f, "empty");
    ExpectNear(spline.EvaluateTangentAtDistance(4), {0, 0, 1}, 1e-6f, "empty tangent");
    SplineDesc one;
    one.Knots = {{{0, 1, 0}}};
    spline.SetSpline(one);
    // The knot is local, so (0, 1, 0) is added to the object's (1, 2, 3).
    ExpectNear(spline.EvaluatePositionAtDistance(0), {1, 3, 3}, 1e-6f, "one knot");

    SplineDesc square;
    square.Type = SplineType::Linear;
    // Closing adds a side from the last knot back to the first, so the length is 4 and not 3.
    square.Closed = true;
    square.Knots = {{{0, 0, 0}}, {{1, 0, 0}}, {{1, 0, 1}}, {{0, 0, 1}}};
    spline.SetSpline(square);
    EXPECT_NEAR(spline.GetLength(), 4.0f, 1e-4f);
    // Distance 3.5 is halfway along that closing side, between local (0, 0, 1) and the origin.
    ExpectNear(spline.EvaluatePositionAtDistance(3.5f), glm::vec3(1, 2, 3) + glm::vec3(0, 0, 0.5f), 1e-4f, "last side");
    // A closed spline wraps where an open one clamps: 4.5 becomes 0.5 on the first side, and -0.5
    // below becomes 3.5 on the last.
    ExpectNear(spline.EvaluatePositionAtDistance(4.5f), glm::vec3(1, 2, 3) + glm::vec3(0.5f, 0, 0), 1e-4f, "wrapped");
    ExpectNear(spline.EvaluatePositionAtDistance(-0.5f), glm::vec3(1, 2, 3) + glm::vec3(0, 0, 0.5f), 1e-4f, "wrapped back");
}

}  // namespace
}  // namespace platform::spline
