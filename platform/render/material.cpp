/*
 * Holds the material operations that take more than one step: construction, copying, tiling and
 * offset, keywords and the render queue. The setters here end in Changed(), directly or through
 * SetVector, so the version moves with the values; keyword calls that alter nothing leave it
 * alone.
 */
#include "platform/render/material.h"

namespace platform {

namespace {
std::string ScaleOffsetName(std::string_view texture) { return std::string(texture) + "_ST"; }
}  // namespace

// An empty name falls back to the shader name. m_shaderName is declared before m_name, so it is
// already filled when m_name copies it.
Material::Material(std::string shaderName, std::string name)
    : m_shaderName(std::move(shaderName)), m_name(name.empty() ? m_shaderName : std::move(name)) {}

// Lists the members by hand, so a new field must be added here. m_version restarts at 0.
Material::Material(const Material& other)
    : m_shaderName(other.m_shaderName),
      m_name(other.m_name),
      m_properties(other.m_properties),
      m_keywords(other.m_keywords),
      m_renderQueue(other.m_renderQueue) {}

void Material::SetShaderName(std::string shader) {
    m_shaderName = std::move(shader);
    Changed();
}

std::vector<float> Material::GetFloatArray(std::string_view name) const {
    const auto* values = m_properties.FindFloatArray(name);
    return values ? *values : std::vector<float>{};
}

glm::vec2 Material::GetTextureScale(std::string_view texture) const {
    const auto st = m_properties.FindVector(ScaleOffsetName(texture));
    return st ? glm::vec2(st->x, st->y) : glm::vec2(1.0f);
}

glm::vec2 Material::GetTextureOffset(std::string_view texture) const {
    const auto st = m_properties.FindVector(ScaleOffsetName(texture));
    return st ? glm::vec2(st->z, st->w) : glm::vec2(0.0f);
}

void Material::SetTextureScale(std::string_view texture, glm::vec2 scale) {
    // Scale and offset share one vector, so the offset is read first and written back: scale (1,
    // 3) on an unset texture stores (1, 3, 0, 0).
    const glm::vec2 offset = GetTextureOffset(texture);
    SetVector(ScaleOffsetName(texture), {scale, offset});
}

void Material::SetTextureOffset(std::string_view texture, glm::vec2 offset) {
    const glm::vec2 scale = GetTextureScale(texture);
    SetVector(ScaleOffsetName(texture), {scale, offset});
}

void Material::EnableKeyword(std::string_view keyword) {
    if (m_keywords.emplace(keyword).second) Changed();
}

void Material::DisableKeyword(std::string_view keyword) {
    auto it = m_keywords.find(keyword);
    if (it == m_keywords.end()) return;
    m_keywords.erase(it);
    Changed();
}

void Material::SetRenderQueue(int queue) {
    m_renderQueue = queue;
    Changed();
}

}  // namespace platform
