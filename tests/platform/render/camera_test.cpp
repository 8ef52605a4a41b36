/*
 * Checks the camera's conversions between world, viewport and screen space, the winding that its
 * projection gives to triangles, and the search for the main camera. The conversion tests place a
 * camera with a tilted pose in a fresh engine, send points one way and back, and compare within a
 * tolerance. Round trips cannot show an error made equally in both directions, so they are backed
 * by absolute checks of angles, signs and distances. The camera belongs to an object made by the
 * engine, so the engine has to outlive each reference to it.
 */
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/engine/engine.h"
#include "platform/render/mesh_builders.h"

namespace platform {
namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b, float eps) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The pose is off the origin and turned about two axes, so a mixed-up axis or a forgotten
// translation changes the results; an identity pose would hide both. The right-hand quaternion
// applies first: 20 degrees of pitch, then 30 degrees about the world's y axis.
Camera& MakeCamera(Engine& engine, const char* name = "camera") {
    Camera& camera = engine.CreateGameObject(name).AddComponent<Camera>();
    camera.GetTransform().SetPosition({1, 2, 3});
    camera.GetTransform().SetRotation(glm::angleAxis(glm::radians(30.0f), glm::vec3(0, 1, 0)) *
                                      glm::angleAxis(glm::radians(20.0f), glm::vec3(1, 0, 0)));
    // This is the full vertical angle, so the top edge of the view lies 20 degrees from the
    // forward axis; the ray test counts on that half-angle.
    camera.FieldOfView = 40.0f;
    return camera;
}

TEST(Camera, ScreenPointToRayAndWorldToScreenPointRoundTrip) {
    struct Screen {
        int W, H;
    } screens[] = {{1080, 1920}, {1920, 1080}, {500, 500}};
    for (const auto& s : screens) {
        Engine engine;
        engine.GetScreen().SetSize(s.W, s.H);
        Camera& camera = MakeCamera(engine);
        EXPECT_FLOAT_EQ(camera.Aspect(), float(s.W) / float(s.H));
        const float w = float(s.W), h = float(s.H);
        // Centre, four corners and one lopsided point, which swapped axes would not map onto
        // itself.
        const glm::vec2 points[] = {{w / 2, h / 2}, {0, 0}, {w, 0}, {0, h}, {w, h}, {w * 0.2f, h * 0.7f}};
        for (glm::vec2 p : points) {
            for (float depth : {1.0f, 25.0f}) {
                SCOPED_TRACE(testing::Message() << s.W << "x" << s.H << " at " << p.x << "," << p.y << " depth " << depth);
                const Ray ray = camera.ScreenPointToRay(p);
                EXPECT_NEAR(glm::length(ray.Direction), 1.0f, 1e-5f);
                // The ray starts on the near plane.
                EXPECT_NEAR(camera.WorldToScreenPoint(ray.Origin).z, camera.NearClipPlane, 1e-4f);
                // Any point on the ray must land on the same pixel, so only x and y are compared.
                // A ray that leaves at an angle gains less forward distance than its own length,
                // so z is not depth here.
                const glm::vec3 back = camera.WorldToScreenPoint(ray.GetPoint(depth));
                EXPECT_NEAR(back.x, p.x, 0.05f);
                EXPECT_NEAR(back.y, p.y, 0.05f);
                // ScreenToWorldPoint is the inverse with z as the distance along the forward axis.
                ExpectNear(camera.WorldToScreenPoint(camera.ScreenToWorldPoint({p, depth})), {p, depth}, 0.05f);
            }
        }
        // Centre looks straight ahead; the top edge is half the vertical field of view
        // up, the right edge the horizontal half-angle that the aspect gives.
        const glm::vec3 forward = camera.GetTransform().Forward();
        ExpectNear(camera.ScreenPointToRay({w / 2, h / 2}).Direction, forward, 1e-5f);
        const float up = glm::degrees(std::acos(glm::dot(camera.ScreenPointToRay({w / 2, h}).Direction, forward)));
        EXPECT_NEAR(up, 20.0f, 1e-3f);
        const float side = glm::degrees(std::acos(glm::dot(camera.ScreenPointToRay({w, h / 2}).Direction, forward)));
        // The half-angles are linked through their tangents, not by plain scaling. For 1080x1920
        // the aspect is 0.5625 and tan 20 is about 0.364, so the side angle is atan(0.205), about
        // 11.6 degrees.
        EXPECT_NEAR(side, glm::degrees(std::atan(std::tan(glm::radians(20.0f)) * camera.Aspect())), 1e-3f);
        // Bottom-left origin: the top of the screen is the camera's up side.
        EXPECT_GT(glm::dot(camera.ScreenPointToRay({w / 2, h}).Direction, camera.GetTransform().Up()), 0.0f);
        // The angles above come from acos and carry no sign, so a mirrored image would pass them;
        // the dot products settle the direction.
        EXPECT_GT(glm::dot(camera.ScreenPointToRay({w, h / 2}).Direction, camera.GetTransform().Right()), 0.0f);
    }
}

TEST(Camera, ViewportAndFixedAspect) {
    Engine engine;
    engine.GetScreen().SetSize(1000, 2000);
    Camera& camera = MakeCamera(engine);
    // The fixed value replaces the screen's 1000 / 2000 = 0.5 until ResetAspect brings that back.
    camera.SetAspect(2.0f);
    EXPECT_FLOAT_EQ(camera.Aspect(), 2.0f);
    const glm::vec3 world = camera.ViewportToWorldPoint({1, 1, 10});
    ExpectNear(camera.WorldToViewportPoint(world), {1, 1, 10}, 1e-4f);
    camera.ResetAspect();
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5f);
    // Orthographic: parallel rays, the view spans OrthographicSize up and down.
    camera.Orthographic = true;
    camera.OrthographicSize = 4;
    // The two rays start at the top and bottom edges, 4 above and 4 below the centre, hence the
    // distance of 8.
    const Ray a = camera.ViewportPointToRay({0.5f, 1.0f}), b = camera.ViewportPointToRay({0.5f, 0.0f});
    ExpectNear(a.Direction, b.Direction, 1e-5f);
    EXPECT_NEAR(glm::distance(a.Origin, b.Origin), 8.0f, 1e-4f);
    ExpectNear(camera.WorldToViewportPoint(camera.ViewportToWorldPoint({0.3f, 0.6f, 7})), {0.3f, 0.6f, 7}, 1e-4f);
}

TEST(Camera, FrontFacesWindClockwiseOnScreen) {
    Engine engine;
    Camera& camera = engine.CreateGameObject("camera").AddComponent<Camera>();
    // A quad faces -z: towards a camera at the origin looking along +z.
    MeshPtr quad = meshes::Quad();
    const auto& v = quad->Vertices();
    const auto& t = quad->Triangles(0);
    for (size_t i = 0; i < t.size(); i += 3) {
        glm::vec2 p[3];
        for (int k = 0; k < 3; ++k) p[k] = glm::vec2(camera.WorldToScreenPoint(v[t[i + size_t(k)]] + glm::vec3(0, 0, 5)));
        // Cross product of two edges, twice the signed area. With y pointing up, (0,0), (0,1),
        // (1,0) gives 0 * 0 - 1 * 1 = -1, so negative means clockwise.
        const float signedArea = (p[1].x - p[0].x) * (p[2].y - p[0].y) - (p[2].x - p[0].x) * (p[1].y - p[0].y);
        EXPECT_LT(signedArea, 0.0f) << "a backend culls with glFrontFace(GL_CW)";
    }
    // In clip space too (what GL sees): ViewProjection keeps the same winding.
    const glm::mat4 vp = camera.ViewProjectionMatrix();
    glm::vec2 c[3];
    for (int k = 0; k < 3; ++k) {
        const glm::vec4 clip = vp * glm::vec4(v[t[size_t(k)]] + glm::vec3(0, 0, 5), 1);
        c[k] = glm::vec2(clip) / clip.w;
    }
    EXPECT_LT((c[1].x - c[0].x) * (c[2].y - c[0].y) - (c[2].x - c[0].x) * (c[1].y - c[0].y), 0.0f);
    // Something in front lies inside the depth range; behind the camera does not.
    const glm::vec4 front = vp * glm::vec4(0, 0, 5, 1), behind = vp * glm::vec4(0, 0, -5, 1);
    EXPECT_LT(std::abs(front.z / front.w), 1.0f);
    // Here the sign of w itself is tested, because dividing by a negative w would mirror the point
    // and could make it look visible.
    EXPECT_LT(behind.w, 0.0f);
}

TEST(Camera, MainIsTheFirstEnabledTaggedCameraOfThatEngine) {
    Engine engine;
    EXPECT_EQ(Camera::Main(), nullptr);
    // Made before the tagged ones, so a search that ignored the tag would return this camera and
    // fail.
    Camera& untagged = MakeCamera(engine, "free");
    Camera& first = MakeCamera(engine, "first");
    first.GetGameObject().SetTag("MainCamera");
    Camera& second = MakeCamera(engine, "second");
    second.GetGameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), &first);
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(engine), &second);
    // Deactivating the object must hide its camera just as disabling the component did for the
    // first one.
    second.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &first);
    EXPECT_EQ(Camera::AllCameras(engine).size(), 2u);  // untagged and first
    (void)untagged;
    {
        Engine other;  // becomes current while it lives
        EXPECT_EQ(Camera::Main(), nullptr);
        EXPECT_EQ(Camera::Main(engine), &first);
    }
    engine.DestroyImmediate(first.GetGameObject());
    // The second camera is still inactive, so no candidate is left once the first is destroyed.
    EXPECT_EQ(Camera::Main(engine), nullptr);
}

}  // namespace
}  // namespace platform
