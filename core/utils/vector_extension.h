#pragma once
// Text forms and small conversions for glm vectors.

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace core {

class VectorExtension {
public:
    // "(1, 0.5)": every component in its shortest text ("1", "0.5", "1E+07").
    static std::string ToFullString(const glm::vec2& v);
    static std::string ToFullString(const glm::vec3& v);
    static std::string ToFullString(const glm::vec4& v);

    // "<color=#FF8000>[vector2 (1, 0.5)]</color>" for the log's rich text.
    static std::string ToFullColoredString(const glm::vec2& v, const glm::vec4& color, std::string_view name = "vector2");
    static std::string ToFullColoredString(const glm::vec3& v, const glm::vec4& color, std::string_view name = "vector3");
    static std::string ToFullColoredString(const glm::vec4& v, const glm::vec4& color, std::string_view name = "vector4");
    static std::string ToFullColoredString(const glm::vec2& v, const glm::u8vec3& rgb, std::string_view name = "vector2");
    static std::string ToFullColoredString(const glm::vec3& v, const glm::u8vec3& rgb, std::string_view name = "vector3");
    static std::string ToFullColoredString(const glm::vec4& v, const glm::u8vec3& rgb, std::string_view name = "vector4");

    // "RRGGBB" in upper-case hex; channels are clamped to [0, 1] and rounded to the
    // nearest of 0..255 (alpha is ignored).
    static std::string ToHexRgb(const glm::vec4& color);
    static std::string ToHexRgb(const glm::u8vec3& rgb);

    // Point of the quadratic curve p0 -> p2 pulled toward p1; t is clamped to [0, 1].
    static glm::vec3 GetBezierCurvePoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float t);
    static glm::vec2 GetBezierCurvePoint(const glm::vec2& p0, const glm::vec2& p1, const glm::vec2& p2, float t);

    static std::vector<glm::vec3> ToVector3Array(const std::vector<glm::vec2>& points);  // z = 0
    static std::vector<glm::vec2> ToVector2Array(const std::vector<glm::vec3>& points);  // z dropped
    static glm::vec3 GetV3fromV2(const glm::vec2& v) { return {v.x, v.y, 0.0f}; }
    static glm::vec2 GetV2fromV3(const glm::vec3& v) { return {v.x, v.y}; }
};

}  // namespace core
