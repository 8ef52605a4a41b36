// The shared visual tools: the globals the light settings publish (the quality's shadow
// distance kept when none is set), the vignette's frame and its switch, the vertex phase,
// and the two-sided colours.
#include "game/effects/shared_effects.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_builders.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"

namespace game::effects {
namespace {

TEST(LightSettings, PublishesTheScenesValuesAndKeepsTheQualitysShadowDistanceWhenUnset) {
    platform::Engine engine;
    // Stands for the quality's distance. The settings added next carry no distance of their own,
    // so this one must be published and must also remain in the render settings.
    platform::RenderSettings::Of(engine).ShadowDistance = 55.0f;
    auto& light = engine.CreateGameObject("Light").AddComponent<LightSettings>(LightSettingsDesc{});
    (void)light;
    // A reference to the engine's own globals, so the later checks see what each newly added
    // component publishes. No frame is run in between: adding the component is enough to publish.
    const auto& globals = platform::ShaderGlobals::Of(engine);
    EXPECT_EQ(globals.Values.FindFloat("_ShadowDistance"), 55.0f) << "not 0";
    EXPECT_EQ(platform::RenderSettings::Of(engine).ShadowDistance, 55.0f);
    EXPECT_FALSE(globals.Keywords.count("LUT")) << "no lookup texture";
    EXPECT_TRUE(globals.Values.FindFloat("_LutIntensity").has_value());
    EXPECT_FALSE(globals.Keywords.count("SCREENSPACE_FOG"));
    ASSERT_TRUE(globals.Values.FindVector("_SpecDir").has_value());
    // An unrotated object faces +z, so the direction published by default points to -z.
    EXPECT_NEAR(globals.Values.FindVector("_SpecDir")->z, -1.0f, 1e-5f) << "against the object's forward";

    LightSettingsDesc fog;
    fog.shadowDistance = 20.0f;
    fog.screenSpaceFog = true;
    fog.fogStart = 0.3f;
    fog.fogLength = 2.0f;
    // The earlier light is still active, but the settings added last overwrite its values: the
    // distance goes from 55 to 20. The fog length of 2 is published as 1.
    engine.CreateGameObject("Fog").AddComponent<LightSettings>(fog);
    EXPECT_EQ(globals.Values.FindFloat("_ShadowDistance"), 20.0f);
    EXPECT_TRUE(globals.Keywords.count("SCREENSPACE_FOG"));
    EXPECT_EQ(globals.Values.FindFloat("_FogLength"), 1.0f) << "clamped to its range";
}

// A scene's switches go with it, so the next scene is not drawn through its fog; settings
// that another one replaced leave the newer ones' switches alone when they go.
TEST(LightSettings, SwitchesGoOffWithTheSettingsInPlayAndComeBackWithThem) {
    platform::Engine engine;
    const auto& globals = platform::ShaderGlobals::Of(engine);
    LightSettingsDesc desc;
    desc.screenSpaceFog = true;
    desc.useCustomSpecDir = true;
    auto& first = engine.CreateGameObject("first");
    first.AddComponent<LightSettings>(desc);
    // Both objects ask for the same switches, so the keyword alone cannot tell whose settings are
    // in play; InPlay names the newer one.
    auto& second = engine.CreateGameObject("second");
    auto& secondSettings = second.AddComponent<LightSettings>(desc);
    EXPECT_EQ(LightSettings::InPlay(engine), &secondSettings);

    first.SetActive(false);
    EXPECT_TRUE(globals.Keywords.count("SCREENSPACE_FOG")) << "the older settings are not the ones in play";
    // This takes off the settings in play, and the first object is already inactive, so nothing
    // remains to publish the switches. The keyword is removed and the custom direction flag is
    // written back as 0.
    second.SetActive(false);
    EXPECT_FALSE(globals.Keywords.count("SCREENSPACE_FOG"));
    EXPECT_EQ(globals.Values.FindFloat("_UseCustomSpecDir"), 0.0f);
    EXPECT_EQ(LightSettings::InPlay(engine), nullptr);

    // Reactivation publishes again from the component's own settings, without it being added anew.
    second.SetActive(true);
    EXPECT_TRUE(globals.Keywords.count("SCREENSPACE_FOG"));
    EXPECT_EQ(globals.Values.FindFloat("_UseCustomSpecDir"), 1.0f);
    // Destroying an active object must clear the switches just as deactivating it does.
    engine.DestroyImmediate(second);
    EXPECT_FALSE(globals.Keywords.count("SCREENSPACE_FOG")) << "destroyed with its scene";
}

TEST(VignetteRenderer, TheFrameFollowsItsTransparencyAndTheCamerasShape) {
    // A wide 16:9 camera expects _Vertical 0 and a square one 1. Each shape gets its own engine,
    // so nothing carries over between the two.
    for (const auto& [aspect, vertical] : {std::pair{16.0f / 9.0f, 0.0f}, std::pair{1.0f, 1.0f}}) {
        platform::Engine engine;
        auto& object = engine.CreateGameObject("Camera");
        object.AddComponent<platform::Camera>().SetAspect(aspect);
        VignetteRendererDesc desc;
        // At zero transparency the frame object exists but is switched off; raising the value to
        // 0.5 switches it on.
        desc.transparency = 0.0f;
        auto& vignette = object.AddComponent<VignetteRenderer>(desc);
        ASSERT_NE(vignette.Frame(), nullptr);
        EXPECT_FALSE(vignette.Frame()->ActiveSelf());
        vignette.SetTransparency(0.5f);
        EXPECT_TRUE(vignette.Frame()->ActiveSelf());
        EXPECT_EQ(vignette.FrameMaterial()->GetFloat("_Vertical"), vertical);
        EXPECT_EQ(vignette.FrameMaterial()->RenderQueue(), VignetteRenderer::RenderQueue);
    }
    // The mesh is built without an engine or a camera. Its first two vertices carry opposite
    // texture corners, (0, 0) and (1, 1).
    const auto frame = VignetteRenderer::BuildFrameMesh();
    EXPECT_EQ(frame->VertexCount(), 8);
    EXPECT_EQ(frame->TriangleCount(), 8u);
    EXPECT_EQ(frame->UVs(0)[0], glm::vec2(0.0f));
    EXPECT_EQ(frame->UVs(0)[1], glm::vec2(1.0f));
}

TEST(VertexAnimationShifter, ItsOwnMeshTakesThePhaseAndAnUnsetOneIsRandom) {
    platform::Engine engine;
    auto& a = engine.CreateGameObject("a");
    auto shared = platform::meshes::Box();
    a.AddComponent<platform::MeshFilter>(shared);
    // The phase goes into x of the second texture coordinate set. The filter ends up holding a
    // separate mesh with 7 written to it, while the box passed in still has no second set;
    // otherwise other users of the box would take on this object's phase.
    auto& fixed = a.AddComponent<VertexAnimationShifter>(7);
    EXPECT_EQ(fixed.Offset(), 7);
    EXPECT_EQ(a.GetComponent<platform::MeshFilter>()->GetSharedMesh()->UVs(1).front().x, 7.0f);
    EXPECT_TRUE(shared->UVs(1).empty()) << "the shared mesh stays as it was";
    auto& b = engine.CreateGameObject("b");
    b.AddComponent<platform::MeshFilter>(shared);
    // An offset of 0 means unset, and a random one from 0 to 999 is taken. Zero is itself a
    // possible draw, so only the range can be checked.
    auto& random = b.AddComponent<VertexAnimationShifter>(0);
    EXPECT_GE(random.Offset(), 0);
    EXPECT_LT(random.Offset(), 1000);
}

TEST(ShaderColors, LerpClampsAndLerpUnclampedDoesNot) {
    const ShaderColors a{glm::vec4(0.0f), glm::vec4(1.0f)}, b{glm::vec4(1.0f), glm::vec4(0.0f)};
    // With a factor of 2 the front would run from 0 past 1 to 2. Lerp stops at 1, the end colour,
    // while LerpUnclamped gives 0 + 2 * 1 = 2.
    EXPECT_EQ(ShaderColors::Lerp(a, b, 2.0f).front, glm::vec4(1.0f));
    EXPECT_EQ(ShaderColors::LerpUnclamped(a, b, 2.0f).front, glm::vec4(2.0f));
    platform::Material material;
    // Writes both sides to the material and reads them back through the matching getter.
    SetColors(material, a);
    EXPECT_EQ(GetColors(material).back, glm::vec4(1.0f));
}

}  // namespace
}  // namespace game::effects
