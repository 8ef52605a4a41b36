#pragma once
// A material: the shader it asks for (by name; the backend owns the programs), its
// named values, keywords, and the render queue that decides opaque or transparent
// drawing. Materials are shared (MaterialPtr) between renderers; a renderer's
// GetMaterial() makes its own copy first, GetSharedMaterial() does not (renderer.h).
//
// MaterialPropertyBlock holds per-renderer overrides of the same kinds, without
// copying the material (how every pencil gets its own colour and wear).

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/render/property_sheet.h"

namespace platform {

namespace render_queue {
inline constexpr int Background = 1000;
inline constexpr int Geometry = 2000;
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
inline constexpr int Overlay = 4000;
// Queues above this are drawn back to front with blending.
inline constexpr int LastOpaque = 2500;
}  // namespace render_queue

class Material {
public:
    static constexpr const char* kMainTexture = "_MainTex";
    static constexpr const char* kMainColor = "_Color";

    explicit Material(std::string shaderName = "Standard", std::string name = {});
    // A copy carries everything but the version; instances are made this way.
    Material(const Material& other);
    Material& operator=(const Material&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    const std::string& ShaderName() const { return m_shaderName; }
    void SetShaderName(std::string shader);

    void SetFloat(std::string_view name, float value) {
        m_properties.SetFloat(name, value);
        Changed();
    }
    void SetInt(std::string_view name, int value) {
        m_properties.SetInt(name, value);
        Changed();
    }
    void SetColor(std::string_view name, glm::vec4 value) {
        m_properties.SetColor(name, value);
        Changed();
    }
    void SetVector(std::string_view name, glm::vec4 value) {
        m_properties.SetVector(name, value);
        Changed();
    }
    void SetTexture(std::string_view name, TexturePtr value) {
        m_properties.SetTexture(name, std::move(value));
        Changed();
    }
    void SetFloatArray(std::string_view name, std::vector<float> values) {
        m_properties.SetFloatArray(name, std::move(values));
        Changed();
    }
    // Missing values read as 0, (0, 0, 0, 0), null or empty.
    float GetFloat(std::string_view name) const { return m_properties.FindFloat(name).value_or(0.0f); }
    int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
    glm::vec4 GetColor(std::string_view name) const { return m_properties.FindColor(name).value_or(glm::vec4(0.0f)); }
    glm::vec4 GetVector(std::string_view name) const { return m_properties.FindVector(name).value_or(glm::vec4(0.0f)); }
    TexturePtr GetTexture(std::string_view name) const { return m_properties.FindTexture(name); }
    std::vector<float> GetFloatArray(std::string_view name) const;
    bool HasProperty(std::string_view name) const { return m_properties.Has(name); }

    // "_Color", white until set.
    glm::vec4 Color() const { return m_properties.FindColor(kMainColor).value_or(glm::vec4(1.0f)); }
    void SetColor(glm::vec4 value) { SetColor(kMainColor, value); }
    TexturePtr MainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(TexturePtr texture) { SetTexture(kMainTexture, std::move(texture)); }

    // Tiling and offset of a texture, kept as the vector "<name>_ST" = (scale, offset).
    glm::vec2 GetTextureScale(std::string_view texture) const;
    glm::vec2 GetTextureOffset(std::string_view texture) const;
    void SetTextureScale(std::string_view texture, glm::vec2 scale);
    void SetTextureOffset(std::string_view texture, glm::vec2 offset);
    glm::vec2 MainTextureScale() const { return GetTextureScale(kMainTexture); }
    glm::vec2 MainTextureOffset() const { return GetTextureOffset(kMainTexture); }
    void SetMainTextureScale(glm::vec2 scale) { SetTextureScale(kMainTexture, scale); }
    void SetMainTextureOffset(glm::vec2 offset) { SetTextureOffset(kMainTexture, offset); }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    void SetKeyword(std::string_view keyword, bool enabled) { enabled ? EnableKeyword(keyword) : DisableKeyword(keyword); }
    bool IsKeywordEnabled(std::string_view keyword) const { return m_keywords.find(keyword) != m_keywords.end(); }
    const std::set<std::string, std::less<>>& Keywords() const { return m_keywords; }

    int RenderQueue() const { return m_renderQueue; }
    void SetRenderQueue(int queue);
    bool IsTransparent() const { return m_renderQueue > render_queue::LastOpaque; }
    // Moves between the Geometry and Transparent queues.
    void SetTransparent(bool transparent) {
        SetRenderQueue(transparent ? render_queue::Transparent : render_queue::Geometry);
    }

    const PropertySheet& Properties() const { return m_properties; }
    // Bumped by every change; a backend can cache what it built from the material.
    uint64_t Version() const { return m_version; }

private:
    void Changed() { ++m_version; }

    std::string m_shaderName;
    std::string m_name;
    PropertySheet m_properties;
    std::set<std::string, std::less<>> m_keywords;
    int m_renderQueue = render_queue::Geometry;
    uint64_t m_version = 0;
};

using MaterialPtr = std::shared_ptr<Material>;

class MaterialPropertyBlock {
public:
    void SetFloat(std::string_view name, float value) { m_properties.SetFloat(name, value); }
    void SetInt(std::string_view name, int value) { m_properties.SetInt(name, value); }
    void SetColor(std::string_view name, glm::vec4 value) { m_properties.SetColor(name, value); }
    void SetVector(std::string_view name, glm::vec4 value) { m_properties.SetVector(name, value); }
    void SetTexture(std::string_view name, TexturePtr value) { m_properties.SetTexture(name, std::move(value)); }
    void SetFloatArray(std::string_view name, std::vector<float> values) {
        m_properties.SetFloatArray(name, std::move(values));
    }
    float GetFloat(std::string_view name) const { return m_properties.FindFloat(name).value_or(0.0f); }
    glm::vec4 GetColor(std::string_view name) const { return m_properties.FindColor(name).value_or(glm::vec4(0.0f)); }
    glm::vec4 GetVector(std::string_view name) const { return m_properties.FindVector(name).value_or(glm::vec4(0.0f)); }
    TexturePtr GetTexture(std::string_view name) const { return m_properties.FindTexture(name); }
    bool HasProperty(std::string_view name) const { return m_properties.Has(name); }
    bool IsEmpty() const { return m_properties.Empty(); }
    void Clear() { m_properties.Clear(); }

    const PropertySheet& Properties() const { return m_properties; }
    PropertySheet& Properties() { return m_properties; }
    bool operator==(const MaterialPropertyBlock& other) const { return m_properties == other.m_properties; }

private:
    PropertySheet m_properties;
};

}  // namespace platform
