#pragma once
// A colour of a settings asset. Content writes it as "#RRGGBB" or "#RRGGBBAA" (hex,
// alpha 255 when left out) or as {"r", "g", "b", "a"} in [0, 1]; it is saved in the
// object form, which keeps the exact floats.

#include <string>

#include <glm/glm.hpp>
#include <nlohmann/json_fwd.hpp>

#include "platform/json/json_adapter.h"

namespace game {

struct ConfigColor {
    glm::vec4 Value{1.0f, 1.0f, 1.0f, 1.0f};

    ConfigColor() = default;
    ConfigColor(glm::vec4 value) : Value(value) {}  // NOLINT: a colour is a colour
    operator glm::vec4() const { return Value; }
    bool operator==(const ConfigColor&) const = default;

    static constexpr glm::vec4 White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr glm::vec4 Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // False for anything but "#RRGGBB" / "#RRGGBBAA".
    static bool FromHex(const std::string& text, glm::vec4& out);
};

}  // namespace game

template <>
struct platform::json::JsonAdapter<game::ConfigColor> {
    static nlohmann::json Write(const game::ConfigColor& color);
    static bool Read(const nlohmann::json& in, game::ConfigColor& color, std::string& error);
};
