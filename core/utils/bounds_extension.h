#pragma once
// Text forms of platform::Bounds for logs.

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>
#include <string>
#include <string_view>

#include "platform/engine/bounds.h"

namespace core {

class BoundsExtension {
public:
    // "bounds (center:(0, 1, 0), size:(2, 2, 2))", or with isMinMax
    // "bounds (min:(-1, 0, -1), max:(1, 2, 1))".
    static std::string ToFullString(const platform::Bounds& box, bool isMinMax = false);
    // "<color=#RRGGBB>[bounds (center:..., size:...)]</color>" with the given name.
    static std::string ToFullColoredString(const platform::Bounds& box, const glm::vec4& color, bool isMinMax = false,
                                           std::string_view name = "bounds");
    static std::string ToFullColoredString(const platform::Bounds& box, const glm::u8vec3& rgb, bool isMinMax = false,
                                           std::string_view name = "bounds");
};

}  // namespace core
