/*
 * Keeps named shader values in one ordered map of variants and reads them back by kind. Set,
 * Remove, Clear and Overlay change the map and move a single version counter; the typed finders
 * all go through Find and then check which alternative the variant holds. A value held as another
 * kind reads like a missing one and is never converted.
 */
#include "platform/render/property_sheet.h"

namespace platform {

void PropertySheet::Set(std::string_view name, PropertyValue value) {
    auto it = m_values.find(name);
    if (it == m_values.end()) m_values.emplace(std::string(name), std::move(value));
    else it->second = std::move(value);
    // Counts writes, not differences: setting the value already held still moves the version.
    ++m_version;
}

const PropertyValue* PropertySheet::Find(std::string_view name) const {
    auto it = m_values.find(name);
    return it == m_values.end() ? nullptr : &it->second;
}

std::optional<float> PropertySheet::FindFloat(std::string_view name) const {
    const auto* v = Find(name);
    if (const float* f = v ? std::get_if<float>(v) : nullptr) return *f;
    return std::nullopt;
}

std::optional<glm::vec4> PropertySheet::FindColor(std::string_view name) const {
    const auto* v = Find(name);
    if (const auto* c = v ? std::get_if<ColorValue>(v) : nullptr) return c->Value;
    return std::nullopt;
}

std::optional<glm::vec4> PropertySheet::FindVector(std::string_view name) const {
    const auto* v = Find(name);
    if (const auto* c = v ? std::get_if<VectorValue>(v) : nullptr) return c->Value;
    return std::nullopt;
}

TexturePtr PropertySheet::FindTexture(std::string_view name) const {
    const auto* v = Find(name);
    if (const auto* t = v ? std::get_if<TexturePtr>(v) : nullptr) return *t;
    return nullptr;
}

// Points into the stored variant, so removing the name or setting it to another kind ends the
// vector's life.
const std::vector<float>* PropertySheet::FindFloatArray(std::string_view name) const {
    const auto* v = Find(name);
    return v ? std::get_if<std::vector<float>>(v) : nullptr;
}

std::optional<PropertyKind> PropertySheet::KindOf(std::string_view name) const {
    const auto* v = Find(name);
    if (!v) return std::nullopt;
    // Relies on the variant's order: a ColorValue has index 1, which is PropertyKind::Color.
    return static_cast<PropertyKind>(v->index());
}

bool PropertySheet::Remove(std::string_view name) {
    auto it = m_values.find(name);
    if (it == m_values.end()) return false;
    m_values.erase(it);
    ++m_version;
    return true;
}

void PropertySheet::Clear() {
    if (m_values.empty()) return;
    m_values.clear();
    ++m_version;
}

void PropertySheet::Overlay(const PropertySheet& over) {
    for (const auto& [name, value] : over.m_values) m_values.insert_or_assign(name, value);
    // One step for the whole merge, and none when the other sheet is empty.
    if (!over.m_values.empty()) ++m_version;
}

}  // namespace platform
