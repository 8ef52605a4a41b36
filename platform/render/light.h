#pragma once
// A light. The game lights its scenes with one directional light (the sun): the
// direction is the object's forward axis.

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/engine/component.h"

namespace platform {

enum class LightType { Directional, Point };

class Light : public Component {
public:
    LightType Type = LightType::Directional;
    glm::vec4 Color{1.0f, 0.96f, 0.84f, 1.0f};
    float Intensity = 1.0f;
    float Range = 10.0f;  // point lights only
    uint32_t CullingMask = 0xFFFFFFFFu;

    // Where the light travels (world space).
    glm::vec3 Direction() const;

protected:
    bool CloneInto(GameObject& target) const override;
};

}  // namespace platform
