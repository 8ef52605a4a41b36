#pragma once
// The shared visual tools the game's shaders read: the scene's lighting, fog, shadow and
// colour-grading values published as shader globals (LightSettings), a screen vignette drawn
// as a frame mesh in front of a camera (VignetteRenderer), a per-instance phase for
// vertex-animated meshes (VertexAnimationShifter), and front and back colours of two-sided
// materials.

#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace platform {
class Camera;
class MeshFilter;
}  // namespace platform

namespace game::effects {

struct LightSettingsDesc {
    // Unset: the quality level's current distance is kept (and published).
    std::optional<float> shadowDistance;
    float shadowFalloffLength = 0.0f;
    bool useCustomSpecDir = false;
    bool screenSpaceFog = false;
    glm::vec4 fogTopColor{0.0f};
    glm::vec4 fogBottomColor{0.0f};
    float fogStart = 0.0f;   // 0..1
    float fogLength = 1.0f;  // 0..1
    platform::MaterialPtr skybox;
    platform::TexturePtr lut;
    float lutIntensity = 1.0f;  // 0..1
    int lutColors = 32;
};

class LightSettings : public platform::Component {
public:
    explicit LightSettings(LightSettingsDesc desc = {}) : m_desc(std::move(desc)) {}
    const LightSettingsDesc& Desc() const { return m_desc; }

    void Apply();
    // "_SpecDir" = (-forward, 0) of this object.
    void UpdateSpecDir();
    void SetFogSettings(bool enabled, float start, float length);
    void SetFogValues(float start, float length);
    static void SetKeywordEnabled(std::string_view key, bool value);

    // The settings that published the engine's values last and are still enabled; null
    // when none is.
    static LightSettings* InPlay(platform::Engine& engine);

protected:
    void Awake() override { Apply(); }
    // Back on after being switched off: its values are published again.
    void OnEnable() override;
    // The scene's switches (screen fog, the lookup texture, the custom specular
    // direction) go off with the scene that set them, so the next scene is not drawn
    // through them.
    void OnDisable() override;

private:
    LightSettingsDesc m_desc;
};

struct VignetteRendererDesc {
    platform::TexturePtr texture;
    std::string shader = "Vignette";
    glm::vec4 tint{1.0f};
    int blendSrc = 5;   // source alpha
    int blendDst = 10;  // one minus source alpha
    float transparency = 1.0f;
    float width = 0.0f;
};

class VignetteRenderer : public platform::Component {
public:
    static constexpr int RenderQueue = 4000;
    explicit VignetteRenderer(VignetteRendererDesc desc = {}) : m_desc(std::move(desc)) {}

    void SetWidth(float width);
    // 0 switches the frame off; anything else on.
    void SetTransparency(float transparency);
    platform::GameObject* Frame() const { return m_root.Get(); }
    const platform::MaterialPtr& FrameMaterial() const { return m_material; }

    // The frame: 8 vertices in outer/inner pairs at the corners of [-1, 1]^2 (uv 0 and 1).
    static platform::MeshPtr BuildFrameMesh();

protected:
    void Awake() override;

private:
    VignetteRendererDesc m_desc;
    platform::MaterialPtr m_material;
    platform::Handle<platform::GameObject> m_root;
};

// Gives its own mesh instance a phase: the x of texture coordinate set 1 of every vertex.
class VertexAnimationShifter : public platform::Component {
public:
    explicit VertexAnimationShifter(int offset = 0) : m_offset(offset) {}
    void SetOffset(int value);
    int Offset() const { return m_offset; }

protected:
    void Awake() override;

private:
    int m_offset;
};

struct ShaderColors {
    glm::vec4 front{1.0f};
    glm::vec4 back{1.0f};
    static ShaderColors Lerp(const ShaderColors& a, const ShaderColors& b, float t);
    static ShaderColors LerpUnclamped(const ShaderColors& a, const ShaderColors& b, float t);
};

// "_Color" (front) and "_ColorBack" (back) of a material.
ShaderColors GetColors(const platform::Material& material);
void SetColors(platform::Material& material, const ShaderColors& colors);

}  // namespace game::effects
