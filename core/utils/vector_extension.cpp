/*
 * Turns glm vectors into plain or coloured text, evaluates quadratic curves and converts point
 * lists between two and three dimensions. Coloured text is put together in steps: the colour
 * becomes hex digits, the vector becomes its plain text, and Colored wraps both in one tag. Float
 * colours are first reduced to bytes, so both colour types share one hex writer.
 */
#include "core/utils/vector_extension.h"

#include <algorithm>
#include <cmath>

#include "platform/text/format.h"

namespace core {

using platform::text::Format;

namespace {

// The hex digits come without a number sign; the format string adds it.
std::string Colored(const std::string& hex, std::string_view name, const std::string& body) {
    return Format("<color=#{0}>[{1} {2}]</color>", hex, name, body);
}

// Moves along p0-p1 and p1-p2 by t, then between those two points by t again. With p0 = 0, p1 =
// 10, p2 = 0 and t = 0.5, a and b are both 5 and so is the result: the curve leans toward p1
// without reaching it.
template <class V>
V Bezier(const V& p0, const V& p1, const V& p2, float t) {
    // Values outside the range stop at the ends, so t = 1.5 gives p2.
    t = std::clamp(t, 0.0f, 1.0f);
    const V a = p0 + (p1 - p0) * t;
    const V b = p1 + (p2 - p1) * t;
    return a + (b - a) * t;
}

}  // namespace

std::string VectorExtension::ToFullString(const glm::vec2& v) { return Format("({0}, {1})", v.x, v.y); }
std::string VectorExtension::ToFullString(const glm::vec3& v) { return Format("({0}, {1}, {2})", v.x, v.y, v.z); }
std::string VectorExtension::ToFullString(const glm::vec4& v) {
    return Format("({0}, {1}, {2}, {3})", v.x, v.y, v.z, v.w);
}

std::string VectorExtension::ToFullColoredString(const glm::vec2& v, const glm::vec4& color, std::string_view name) {
    return Colored(ToHexRgb(color), name, ToFullString(v));
}
std::string VectorExtension::ToFullColoredString(const glm::vec3& v, const glm::vec4& color, std::string_view name) {
    return Colored(ToHexRgb(color), name, ToFullString(v));
}
std::string VectorExtension::ToFullColoredString(const glm::vec4& v, const glm::vec4& color, std::string_view name) {
    return Colored(ToHexRgb(color), name, ToFullString(v));
}
std::string VectorExtension::ToFullColoredString(const glm::vec2& v, const glm::u8vec3& rgb, std::string_view name) {
    return Colored(ToHexRgb(rgb), name, ToFullString(v));
}
std::string VectorExtension::ToFullColoredString(const glm::vec3& v, const glm::u8vec3& rgb, std::string_view name) {
    return Colored(ToHexRgb(rgb), name, ToFullString(v));
}
std::string VectorExtension::ToFullColoredString(const glm::vec4& v, const glm::u8vec3& rgb, std::string_view name) {
    return Colored(ToHexRgb(rgb), name, ToFullString(v));
}

std::string VectorExtension::ToHexRgb(const glm::vec4& color) {
    // clamp lets NaN through, and rounding NaN to an integer has no defined value, so it is caught
    // before that.
    auto channel = [](float c) {
        // NaN counts as 0 so a broken colour still prints.
        const float clamped = std::isnan(c) ? 0.0f : std::clamp(c, 0.0f, 1.0f);
        // Rounding matters at the middle: 0.5 becomes 127.5, then 128, written "80"; a bare cast
        // would give 127, "7F".
        return static_cast<uint8_t>(std::lround(clamped * 255.0f));
    };
    return ToHexRgb(glm::u8vec3(channel(color.r), channel(color.g), channel(color.b)));
}

std::string VectorExtension::ToHexRgb(const glm::u8vec3& rgb) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string out;
    for (int i = 0; i < 3; ++i) {
        // High four bits first, then the low four: 200 is 12 and 8, so "C8". Small values keep
        // their leading zero, which holds the result at six characters.
        out.push_back(Digits[rgb[i] >> 4]);
        out.push_back(Digits[rgb[i] & 15]);
    }
    return out;
}

glm::vec3 VectorExtension::GetBezierCurvePoint(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, float t) {
    return Bezier(p0, p1, p2, t);
}

glm::vec2 VectorExtension::GetBezierCurvePoint(const glm::vec2& p0, const glm::vec2& p1, const glm::vec2& p2, float t) {
    return Bezier(p0, p1, p2, t);
}

std::vector<glm::vec3> VectorExtension::ToVector3Array(const std::vector<glm::vec2>& points) {
    std::vector<glm::vec3> out;
    out.reserve(points.size());
    for (const glm::vec2& p : points) out.push_back(GetV3fromV2(p));
    return out;
}

// Going to three dimensions and back returns the same points; starting from three loses z for
// good.
std::vector<glm::vec2> VectorExtension::ToVector2Array(const std::vector<glm::vec3>& points) {
    std::vector<glm::vec2> out;
    out.reserve(points.size());
    for (const glm::vec3& p : points) out.push_back(GetV2fromV3(p));
    return out;
}

}  // namespace core
