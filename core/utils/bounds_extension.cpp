/*
 * Builds log text for a box, as centre and size or as minimum and maximum corners. Describe picks
 * the form, and the coloured variants pass its result through Colored. Those two differ only in
 * the colour type they hand to ToHexRgb, so a change to the wording belongs in Describe.
 */
#include "core/utils/bounds_extension.h"

#include "core/utils/vector_extension.h"
#include "platform/log/log.h"

namespace core {

namespace {

std::string Describe(const platform::Bounds& box, bool isMinMax, std::string_view name) {
    if (isMinMax) {
        return platform::Str(name, " (min:", VectorExtension::ToFullString(box.Min()),
                             ", max:", VectorExtension::ToFullString(box.Max()), ")");
    }
    return platform::Str(name, " (center:", VectorExtension::ToFullString(box.Center),
                         ", size:", VectorExtension::ToFullString(box.Size()), ")");
}

// The hash sign is added here, so hex must come without one. The square brackets end up inside the
// coloured part.
std::string Colored(const std::string& hex, const std::string& body) {
    return platform::Str("<color=#", hex, ">[", body, "]</color>");
}

}  // namespace

std::string BoundsExtension::ToFullString(const platform::Bounds& box, bool isMinMax) {
    // The plain form has a fixed label; only the coloured forms let the caller name the box.
    return Describe(box, isMinMax, "bounds");
}

std::string BoundsExtension::ToFullColoredString(const platform::Bounds& box, const glm::vec4& color, bool isMinMax,
                                                 std::string_view name) {
    return Colored(VectorExtension::ToHexRgb(color), Describe(box, isMinMax, name));
}

std::string BoundsExtension::ToFullColoredString(const platform::Bounds& box, const glm::u8vec3& rgb, bool isMinMax,
                                                 std::string_view name) {
    return Colored(VectorExtension::ToHexRgb(rgb), Describe(box, isMinMax, name));
}

}  // namespace core
