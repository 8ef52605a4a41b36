#pragma once
// An item's look in the UI: how the UI model host (UI3DObject) scales and turns the
// item's model when it places an existing one.

#include <glm/glm.hpp>

namespace core {

class IItemView {
public:
    virtual ~IItemView() = default;
    virtual float MultipleScale() const = 0;
    virtual bool NeedOverrideRotation() const = 0;
    // Euler degrees.
    virtual glm::vec3 OverrideRotation() const = 0;
};

}  // namespace core
