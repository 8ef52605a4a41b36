#pragma once
// Named shader values of the kinds materials, property blocks and the global table
// hold: floats, colours, vectors, textures and float arrays. One name holds one value;
// setting a name with another kind replaces it. Ordered by name so iteration (and
// what a backend uploads) is the same on every run.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/texture2d.h"

namespace platform {

enum class PropertyKind { Float, Color, Vector, Texture, FloatArray };

struct ColorValue {
    glm::vec4 Value;
    bool operator==(const ColorValue&) const = default;
};
struct VectorValue {
    glm::vec4 Value;
    bool operator==(const VectorValue&) const = default;
};

// Index order matches PropertyKind.
using PropertyValue = std::variant<float, ColorValue, VectorValue, TexturePtr, std::vector<float>>;

class PropertySheet {
public:
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetInt(std::string_view name, int value) { Set(name, float(value)); }
    void SetColor(std::string_view name, glm::vec4 value) { Set(name, ColorValue{value}); }
    void SetVector(std::string_view name, glm::vec4 value) { Set(name, VectorValue{value}); }
    void SetTexture(std::string_view name, TexturePtr value) { Set(name, std::move(value)); }
    void SetFloatArray(std::string_view name, std::vector<float> values) { Set(name, std::move(values)); }

    // Absent, or held with another kind: nullopt / null.
    std::optional<float> FindFloat(std::string_view name) const;
    std::optional<glm::vec4> FindColor(std::string_view name) const;
    std::optional<glm::vec4> FindVector(std::string_view name) const;
    // Null when absent; use Has() to tell "set to null" from absent.
    TexturePtr FindTexture(std::string_view name) const;
    const std::vector<float>* FindFloatArray(std::string_view name) const;

    bool Has(std::string_view name) const { return m_values.find(name) != m_values.end(); }
    std::optional<PropertyKind> KindOf(std::string_view name) const;
    bool Remove(std::string_view name);
    void Clear();
    bool Empty() const { return m_values.empty(); }
    size_t Size() const { return m_values.size(); }

    // Copies every value of `over` into this sheet (over wins).
    void Overlay(const PropertySheet& over);

    const std::map<std::string, PropertyValue, std::less<>>& Values() const { return m_values; }
    const PropertyValue* Find(std::string_view name) const;
    uint64_t Version() const { return m_version; }
    bool operator==(const PropertySheet& other) const { return m_values == other.m_values; }

private:
    void Set(std::string_view name, PropertyValue value);

    std::map<std::string, PropertyValue, std::less<>> m_values;
    uint64_t m_version = 0;
};

}  // namespace platform
