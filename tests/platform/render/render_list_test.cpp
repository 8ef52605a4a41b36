/*
 * Builds small scenes, passes them through CollectRenderItems and checks which objects the
 * RenderList holds, in what order and with what data. The fixture's camera stays at the origin
 * looking along +z, so a box's z is its depth in the view. One test lets a RenderSystem hand the
 * lists to a NullRenderBackend, whose counters show what reached it. The last test checks that
 * render settings and shader globals end with their engine.
 */
#include "platform/render/render_list.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/render_system.h"
#include "platform/render/renderer.h"
#include "tests/platform/render/worn_prism.h"

namespace platform {
namespace {

class RenderListTest : public testing::Test {
protected:
    RenderListTest() {
        m_camera = &m_engine.CreateGameObject("camera").AddComponent<Camera>();
        m_camera->GetGameObject().SetTag("MainCamera");
        m_opaque = std::make_shared<Material>("Standard", "opaque");
        m_glass = std::make_shared<Material>("Glass", "glass");
        m_glass->SetTransparent(true);
    }

    // Tests compare the name later, and the returned renderer lets a caller disable, re-layer or
    // reparent the box in one expression. A null material still fills one slot.
    MeshRenderer& Box(const char* name, glm::vec3 position, MaterialPtr material) {
        GameObject& go = m_engine.CreateGameObject(name);
        go.GetTransform().SetPosition(position);
        go.AddComponent<MeshFilter>(m_box);
        return go.AddComponent<MeshRenderer>(std::move(material));
    }

    // Keeps the list's order. Each Source is dereferenced, so the objects must still exist.
    static std::vector<std::string> Names(const std::vector<DrawItem>& items) {
        std::vector<std::string> out;
        for (const auto& i : items) out.push_back(i.Source.Get()->GetGameObject().Name());
        return out;
    }

    Engine m_engine;
    Camera* m_camera = nullptr;
    MeshPtr m_box = meshes::Box();
    MaterialPtr m_opaque, m_glass;
};

TEST_F(RenderListTest, SortsOpaqueFrontToBackAndTransparentBackToFront) {
    Box("far", {0, 0, 30}, m_opaque);
    Box("near", {0, 0, 5}, m_opaque);
    Box("mid", {1, 0, 15}, m_opaque);
    Box("glass near", {0, 0, 6}, m_glass);
    Box("glass far", {0, 0, 20}, m_glass);
    auto overlay = std::make_shared<Material>("Standard", "late");
    overlay->SetRenderQueue(render_queue::AlphaTest);
    Box("alpha-tested near", {0, 1, 4}, overlay);  // a later opaque queue comes after the whole earlier queue

    const RenderList list = CollectRenderItems(m_engine, *m_camera);
    // The alpha-tested box is the nearest of all, at z 4, yet comes last: the queue is compared
    // before the distance.
    EXPECT_EQ(Names(list.Opaque), (std::vector<std::string>{"near", "mid", "far", "alpha-tested near"}));
    EXPECT_EQ(Names(list.Transparent), (std::vector<std::string>{"glass far", "glass near"}));
    EXPECT_TRUE(list.Transparent.front().Transparent);
    EXPECT_EQ(list.Opaque.front().Mesh, m_box);
    EXPECT_EQ(list.Opaque.front().World, glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, 5)));
}

TEST_F(RenderListTest, LeavesOutWhatIsNotDrawnOrNotSeen) {
    // The boxes share a visible spot at z 5 unless position is what is tested, so a single
    // property decides each case.
    Box("drawn", {0, 0, 5}, m_opaque);
    Box("inactive", {0, 0, 5}, m_opaque).GetGameObject().SetActive(false);
    Box("disabled", {0, 0, 5}, m_opaque).SetEnabled(false);
    GameObject& parent = m_engine.CreateGameObject("parent");
    parent.SetActive(false);
    Box("child of inactive", {0, 0, 5}, m_opaque).GetTransform().SetParent(&parent.GetTransform());
    Box("behind", {0, 0, -5}, m_opaque);
    Box("no material", {0, 0, 5}, nullptr);  // a null slot: drawn with the backend's default look
    // With no slot at all there is nothing to draw, in contrast to the null slot above.
    Box("no slots", {0, 0, 5}, m_opaque).SetSharedMaterials({});
    m_engine.CreateGameObject("measure only").AddComponent<Renderer>(Bounds({0, 0, 5}, {1, 1, 1}));
    MeshRenderer& hidden = Box("hidden layer", {0, 0, 5}, m_opaque);
    hidden.GetGameObject().SetLayer(5);
    // Clears bit 5 alone; the other layers, 0 included, stay visible.
    m_camera->CullingMask = ~(1u << 5);
    // Destroyed this frame (the end of the frame removes it): not drawn, nor its children.
    GameObject& destroyed = Box("destroyed", {0, 0, 5}, m_opaque).GetGameObject();
    Box("child of destroyed", {0, 0, 5}, m_opaque).GetTransform().SetParent(&destroyed.GetTransform());
    // No Step comes before the collection, so the object has not been removed yet and must be left
    // out because it is marked as destroyed.
    m_engine.Destroy(destroyed);

    RenderList list = CollectRenderItems(m_engine, *m_camera);
    EXPECT_EQ(Names(list.Opaque), (std::vector<std::string>{"drawn", "no material"}));
    EXPECT_EQ(list.Culled, 2u);  // behind the camera, and the hidden layer

    // Turning off the frustum test does not lift the layer mask, hence three items and not four.
    list = CollectRenderItems(m_engine, *m_camera, {.FrustumCulling = false});
    EXPECT_EQ(list.Opaque.size(), 3u);  // "behind" comes back
}

TEST_F(RenderListTest, CarriesBlendWeightsTrailsParticlesLightsAndEnvironment) {
    GameObject& prism = m_engine.CreateGameObject("prism");
    prism.GetTransform().SetPosition({0, 0, 5});
    auto& skinned = prism.AddComponent<SkinnedMeshRenderer>(test::WornPrism());
    skinned.SetSharedMaterials({m_opaque, m_opaque});
    skinned.SetBlendShapeWeight(0, 40.0f);
    auto& trail = prism.AddComponent<TrailRenderer>();
    // This step drops a trail point at z 5 and the next one, after the move, a point at z 6: the
    // two points expected below.
    m_engine.Step(0.1f);
    prism.GetTransform().SetPosition({0, 0, 6});
    m_engine.Step(0.1f);
    // Created after the last step, so no time passes for it and its three particles come from Emit
    // alone.
    auto& fx = m_engine.CreateGameObject("fx").AddComponent<ParticleSystem>();
    fx.GetTransform().SetPosition({0, 0, 8});
    fx.Emit(3);
    auto& sun = m_engine.CreateGameObject("sun").AddComponent<Light>();
    sun.Intensity = 1.5f;
    auto sky = std::make_shared<Material>("Skybox");
    RenderSettings::Of(m_engine).Skybox = sky;
    Shader::EnableKeyword("LUT");

    const RenderList list = CollectRenderItems(m_engine, *m_camera);
    ASSERT_EQ(list.Opaque.size(), 2u);  // the prism's two sub-meshes
    EXPECT_EQ(list.Opaque[0].BlendWeights, std::vector<float>{40.0f});
    ASSERT_EQ(list.Transparent.size(), 2u);  // trail and particles default to blending
    // Picks each item by kind, not by place, so the order is left to its own check below. This
    // needs the list to hold exactly two items, as asserted above.
    const DrawItem* trailItem = list.Transparent[0].Kind == DrawKind::Trail ? &list.Transparent[0] : &list.Transparent[1];
    const DrawItem* fxItem = list.Transparent[0].Kind == DrawKind::Particles ? &list.Transparent[0] : &list.Transparent[1];
    EXPECT_EQ(trailItem->Kind, DrawKind::Trail);
    EXPECT_EQ(trailItem->TrailPoints.size(), 2u);
    EXPECT_EQ(fxItem->Particles->size(), 3u);
    EXPECT_EQ(list.Transparent[0].Kind, DrawKind::Particles);  // farther, so first
    ASSERT_EQ(list.Lights.size(), 1u);
    EXPECT_FLOAT_EQ(list.Lights[0].Intensity, 1.5f);
    EXPECT_EQ(list.Environment.Skybox, sky);
    EXPECT_FALSE(list.Environment.Fog);
    EXPECT_EQ(list.GlobalKeywords->count("LUT"), 1u);
    (void)trail;
}

TEST_F(RenderListTest, OnRenderDrivesTheBackendPerCameraAndOverlay) {
    auto backend = std::make_shared<NullRenderBackend>();
    // The test keeps its own pointer to the backend to read the counters. Rendering happens inside
    // Step, with no separate draw call.
    RenderSystem system(m_engine, backend);
    Box("a", {0, 0, 5}, m_opaque);
    Box("b", {0, 0, 6}, m_glass);
    Camera& ui = m_engine.CreateGameObject("ui").AddComponent<Camera>();
    ui.RenderType = CameraRenderType::Overlay;
    m_camera->AddToStack(ui);

    m_engine.Step(1.0f / 60.0f);
    m_engine.Step(1.0f / 60.0f);
    EXPECT_EQ(backend->Frames(), 2);
    EXPECT_EQ(backend->Lists(), 4);       // the base camera and its overlay, each frame
    EXPECT_EQ(backend->Items(), 2 * 4);   // both boxes seen by both cameras
    EXPECT_FALSE(backend->InFrame());
    EXPECT_EQ(backend->LastFrame().Width, m_engine.GetScreen().Width());
    EXPECT_EQ(backend->ReadPixels(), nullptr);

    // Only the base camera is left, so the next step adds one list: 4 + 1 = 5.
    ui.SetEnabled(false);
    m_engine.Step(1.0f / 60.0f);
    EXPECT_EQ(backend->Lists(), 5);
    // A step must still run without a backend; the old one stays at 3 frames because nothing more
    // reaches it.
    system.SetBackend(nullptr);
    m_engine.Step(1.0f / 60.0f);
    EXPECT_EQ(backend->Frames(), 3);
}

TEST(RenderSettings, BelongToTheirEngine) {
    {
        Engine engine;
        RenderSettings::Of(engine).Fog = true;
        // The setter takes no engine, yet the value must be gone once this engine has ended and
        // another is made.
        Shader::SetGlobalFloat("_FogStart", 0.25f);
        EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_FogStart"), 0.25f);
        // Survives a scene change.
        engine.GetScenes().RegisterScene("next", 0, [](Scene&) {});
        engine.GetScenes().LoadScene("next");
        // Gives the requested scene change a frame to happen before the check.
        engine.Step(0.1f);
        EXPECT_TRUE(RenderSettings::Of(engine).Fog);
    }
    Engine fresh;  // possibly at the same address: starts clean
    EXPECT_FALSE(RenderSettings::Of(fresh).Fog);
    EXPECT_FLOAT_EQ(Shader::GetGlobalFloat("_FogStart"), 0.0f);
}

}  // namespace
}  // namespace platform
