#pragma once
// Measuring scene objects and fitting them into boxes (3D models shown in the UI).

#include "platform/engine/bounds.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace core {

struct TransformTools {
    // The world box around the object's active renderers that have a mesh; a zero
    // box at the origin when none counts.
    static platform::Bounds GetBounds(const platform::GameObject& object);

    // The uniform scale that fits the object's box into the border box: the smallest
    // of the three size ratios, each as an absolute value.
    static float Calculate3DObjectScale(const platform::Bounds& gObjectBounds, const platform::Bounds& borderBounds);

    // Deactivates every child, last to first, and destroys it at the end of the frame.
    static void RemoveAllChildren(platform::Transform& transform);
};

}  // namespace core
