/*
 * Converts colours between JSON and four floats. Reading takes either hex text, decoded by
 * FromHex, or an object of channels, while writing produces just the object form. Both reading
 * paths build a temporary value and store it at the end, so a failed read leaves the target colour
 * as it was.
 */
#include "game/configs/config_color.h"

#include <cctype>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/json/members.h"
#include "platform/json/serializer.h"

namespace game {

namespace {

// Accepts both letter cases; -1 marks a character that is not a hex digit, which FromHex checks
// before combining the pair.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

}  // namespace

bool ConfigColor::FromHex(const std::string& text, glm::vec4& out) {
    // The size test comes first so that text[0] exists. Both sizes leave an even number of digits
    // after '#', so text[i + 1] below stays in range.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    // Alpha keeps this 1 when the text has six digits, as the loop then fills three channels.
    float channels[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) return false;
        // For "1E": 1 * 16 + 14 = 30, and 30 / 255 is about 0.118.
        channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

}  // namespace game

nlohmann::json platform::json::JsonAdapter<game::ConfigColor>::Write(const game::ConfigColor& color) {
    nlohmann::json out = nlohmann::json::object();
    out["r"] = detail::FloatToJson(color.Value.r);
    out["g"] = detail::FloatToJson(color.Value.g);
    out["b"] = detail::FloatToJson(color.Value.b);
    out["a"] = detail::FloatToJson(color.Value.a);
    return out;
}

bool platform::json::JsonAdapter<game::ConfigColor>::Read(const nlohmann::json& in, game::ConfigColor& color,
                                                          std::string& error) {
    if (in.is_string()) {
        glm::vec4 value;
        if (!game::ConfigColor::FromHex(in.get<std::string>(), value)) {
            error = "a colour text must be \"#RRGGBB\" or \"#RRGGBBAA\"";
            return false;
        }
        color.Value = value;
        return true;
    }
    if (!in.is_object()) {
        error = "a colour must be \"#RRGGBB[AA]\" or {\"r\", \"g\", \"b\", \"a\"}";
        return false;
    }
    // Starting from the current colour lets an object name only some channels: {"a": 0.5} changes
    // alpha and keeps the other three.
    glm::vec4 value = color.Value;
    const char* names[4] = {"r", "g", "b", "a"};
    for (int i = 0; i < 4; ++i) {
        auto it = in.find(names[i]);
        if (it == in.end()) continue;
        if (!platform::json::ReadFloat(*it, value[i], -std::numeric_limits<float>::max(), std::numeric_limits<float>::max())) {
            error = std::string("colour channel \"") + names[i] + "\" must be a number";
            return false;
        }
    }
    color.Value = value;
    return true;
}
