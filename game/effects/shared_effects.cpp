/*
 * Publishes a scene's look to the shaders and builds the meshes and materials that go with it. One
 * LightSettings at a time is current for an engine: Apply takes that place and writes render
 * settings, shader globals and keywords, and OnDisable clears the switches only while its object
 * still holds the place. The vignette creates its frame under a camera in Awake, after which its
 * setters edit the stored description and the live material together. The phase shifter and the
 * two-sided colours write straight to a mesh or a material.
 */
#include "game/effects/shared_effects.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/random.h"
#include "platform/render/camera.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer.h"

namespace game::effects {

// --- LightSettings -------------------------------------------------------------------

namespace {
// One slot per engine, kept as an engine extension, for the settings that applied last.
struct LightSettingsOwner {
    explicit LightSettingsOwner(platform::Engine&) {}
    platform::Ref<LightSettings> Current;
};
}  // namespace

LightSettings* LightSettings::InPlay(platform::Engine& engine) {
    return engine.GetExtension<LightSettingsOwner>().Current.Get();
}

void LightSettings::OnEnable() {
    // Nothing is published again while this object is still current, as it is once Awake has
    // applied it. After OnDisable emptied the slot, or another object took it, the values go out
    // anew.
    if (InPlay(GetEngine()) != this) Apply();
}

void LightSettings::OnDisable() {
    auto& owner = GetEngine().GetExtension<LightSettingsOwner>();
    // If A applies, then B, and A is disabled afterwards, the slot holds B: A must leave the
    // switches alone, or it would turn off B's fog and lookup texture.
    if (owner.Current.Get() != this) return;
    owner.Current = {};
    SetKeywordEnabled("SCREENSPACE_FOG", false);
    SetKeywordEnabled("LUT", false);
    platform::ShaderGlobals::Of(GetEngine()).Values.SetInt("_UseCustomSpecDir", 0);
}

void LightSettings::Apply() {
    GetEngine().GetExtension<LightSettingsOwner>().Current = platform::Ref<LightSettings>(*this);
    platform::RenderSettings& settings = platform::RenderSettings::Of(GetEngine());
    // Written before the global below, which reads the distance back from the settings; the other
    // order would publish the previous distance.
    if (m_desc.shadowDistance) settings.ShadowDistance = *m_desc.shadowDistance;
    platform::ShaderGlobals& globals = platform::ShaderGlobals::Of(GetEngine());
    globals.Values.SetFloat("_ShadowDistance", settings.ShadowDistance);
    globals.Values.SetFloat("_ShadowFalloffLength", m_desc.shadowFalloffLength);
    globals.Values.SetInt("_UseCustomSpecDir", m_desc.useCustomSpecDir ? 1 : 0);
    UpdateSpecDir();
    globals.Values.SetColor("_FogTopColor", m_desc.fogTopColor);
    globals.Values.SetColor("_FogBottomColor", m_desc.fogBottomColor);
    globals.Values.SetInt("_LutColors", m_desc.lutColors);
    // Clamped only on the way to the shader: m_desc keeps the intensity as given, whereas the fog
    // range is stored clamped.
    globals.Values.SetFloat("_LutIntensity", std::clamp(m_desc.lutIntensity, 0.0f, 1.0f));
    globals.Values.SetTexture("_ColorGrade_LUT", m_desc.lut);
    settings.Skybox = m_desc.skybox;
    // Set in both directions, so settings without a lookup texture also switch off the keyword
    // left on by the settings before them.
    SetKeywordEnabled("LUT", m_desc.lut != nullptr);
    SetFogSettings(m_desc.screenSpaceFog, m_desc.fogStart, m_desc.fogLength);
}

void LightSettings::UpdateSpecDir() {
    // A snapshot of the current rotation: after the object turns, this has to be called again. The
    // w of 0 marks a direction, not a point.
    const glm::vec3 forward = GetTransform().Forward();
    platform::ShaderGlobals::Of(GetEngine()).Values.SetVector("_SpecDir", glm::vec4(-forward, 0.0f));
}

void LightSettings::SetFogSettings(bool enabled, float start, float length) {
    // The description is updated along with the keyword, so a change made at run time is what
    // Apply publishes after the object is disabled and enabled again.
    m_desc.screenSpaceFog = enabled;
    SetKeywordEnabled("SCREENSPACE_FOG", enabled);
    SetFogValues(start, length);
}

void LightSettings::SetFogValues(float start, float length) {
    m_desc.fogStart = std::clamp(start, 0.0f, 1.0f);
    m_desc.fogLength = std::clamp(length, 0.0f, 1.0f);
    platform::ShaderGlobals& globals = platform::ShaderGlobals::Of(GetEngine());
    globals.Values.SetFloat("_FogStart", m_desc.fogStart);
    globals.Values.SetFloat("_FogLength", m_desc.fogLength);
}

void LightSettings::SetKeywordEnabled(std::string_view key, bool value) {
    if (value) platform::Shader::EnableKeyword(key);
    else platform::Shader::DisableKeyword(key);
}

// --- VignetteRenderer --------------------------------------------------------------------

platform::MeshPtr VignetteRenderer::BuildFrameMesh() {
    auto mesh = std::make_shared<platform::Mesh>("VignetteFrame");
    const glm::vec2 corners[] = {{-1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, -1.0f}};
    std::vector<glm::vec3> positions;
    std::vector<glm::vec2> uvs;
    // Vertex index is corner * 2 + inner: even ones are outer, odd ones inner, so corner 2 owns
    // vertices 4 and 5. The triangle list below depends on this order.
    for (const glm::vec2& corner : corners)
        for (int inner = 0; inner < 2; ++inner) {
            positions.emplace_back(corner, 0.0f);
            uvs.emplace_back(float(inner), float(inner));
        }
    mesh->SetVertices(positions);
    mesh->SetNormals(std::vector<glm::vec3>(8, glm::vec3(0.0f, 0.0f, 1.0f)));
    mesh->SetUVs(0, uvs);
    // Two triangles per side join a corner's pair to the next one: 0,1,2 and 1,3,2 span corners 0
    // and 1, and the last six indices wrap from corner 3 back to corner 0.
    mesh->SetTriangles({0, 1, 2, 1, 3, 2, 2, 3, 5, 2, 5, 4, 4, 5, 7, 4, 7, 6, 6, 7, 1, 6, 1, 0});
    // The vertices coincide in pairs: the shader moves the inner ones, so the box is the view.
    mesh->SetBounds(platform::Bounds({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 0.0f}));
    return mesh;
}

void VignetteRenderer::Awake() {
    // Without a camera on the same object no frame or material is made, and the setters then only
    // store their clamped value.
    auto* camera = GetGameObject().GetComponent<platform::Camera>();
    if (!camera) return;
    platform::GameObject& frame = GetEngine().CreateGameObject("Vignette", &GetTransform());
    // A little beyond the near plane, so the frame is not clipped: a near plane of 0.3 puts it at
    // 0.4.
    frame.GetTransform().SetLocalPosition({0.0f, 0.0f, camera->NearClipPlane + 0.1f});
    frame.AddComponent<platform::MeshFilter>(BuildFrameMesh());
    m_material = std::make_shared<platform::Material>();
    m_material->SetShaderName(m_desc.shader);
    m_material->SetTexture("_MainTex", m_desc.texture);
    const float aspect = camera->Aspect();
    m_material->SetFloat("_Ratio", aspect);
    // A square view, with an aspect of exactly 1, counts as vertical.
    m_material->SetFloat("_Vertical", aspect <= 1.0f ? 1.0f : 0.0f);
    m_material->SetColor("_Tint", m_desc.tint);
    m_material->SetFloat("_Width", m_desc.width);
    m_material->SetInt("_BlendSrc", m_desc.blendSrc);
    m_material->SetInt("_BlendDst", m_desc.blendDst);
    m_material->SetRenderQueue(RenderQueue);
    frame.AddComponent<platform::MeshRenderer>(m_material);
    m_root = frame.GetHandle();
    // Last, because it needs both the material and m_root: it clamps the described transparency,
    // writes it and switches the frame off when it is 0.
    SetTransparency(m_desc.transparency);
}

void VignetteRenderer::SetWidth(float width) {
    m_desc.width = std::clamp(width, 0.0f, 1.0f);
    if (m_material) m_material->SetFloat("_Width", m_desc.width);
}

void VignetteRenderer::SetTransparency(float transparency) {
    m_desc.transparency = std::clamp(transparency, 0.0f, 1.0f);
    if (m_material) m_material->SetFloat("_Transparency", m_desc.transparency);
    // The exact comparison works because the clamp returns exactly 0 for zero and below: -0.2
    // becomes 0 and hides the frame.
    if (platform::GameObject* frame = m_root.Get()) frame->SetActive(m_desc.transparency != 0.0f);
}

// --- VertexAnimationShifter ------------------------------------------------------------------

void VertexAnimationShifter::Awake() {
    // An offset of zero or less asks for a random phase: a draw of 0.4567 gives 456.
    const int offset =
        m_offset > 0 ? m_offset : static_cast<int>(std::trunc(platform::Random::Global().Value() * 1000.0f));
    SetOffset(offset);
}

void VertexAnimationShifter::SetOffset(int value) {
    m_offset = value;
    auto* filter = GetGameObject().GetComponent<platform::MeshFilter>();
    // The offset is remembered even when there is no mesh to write it to.
    if (!filter || !filter->GetSharedMesh()) return;
    const platform::MeshPtr mesh = filter->GetMesh();
    std::vector<glm::vec2> phase(static_cast<size_t>(mesh->VertexCount()), glm::vec2(float(value), 0.0f));
    mesh->SetUVs(1, std::move(phase));
}

// --- Two-sided colours ------------------------------------------------------------------------

ShaderColors ShaderColors::LerpUnclamped(const ShaderColors& a, const ShaderColors& b, float t) {
    // A t outside 0..1 extrapolates: channels 0 and 1 at t = 1.5 give 1.5. Lerp clamps t first.
    return {glm::mix(a.front, b.front, t), glm::mix(a.back, b.back, t)};
}

ShaderColors ShaderColors::Lerp(const ShaderColors& a, const ShaderColors& b, float t) {
    return LerpUnclamped(a, b, std::clamp(t, 0.0f, 1.0f));
}

ShaderColors GetColors(const platform::Material& material) {
    return {material.GetColor("_Color"), material.GetColor("_ColorBack")};
}

void SetColors(platform::Material& material, const ShaderColors& colors) {
    material.SetColor("_Color", colors.front);
    material.SetColor("_ColorBack", colors.back);
}

}  // namespace game::effects
