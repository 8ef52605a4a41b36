#include "platform/render/camera.h"

#include "platform/engine/game_object.h"

namespace platform {

bool Camera::CloneInto(GameObject& target) const {
    auto& copy = target.AddComponent<Camera>();
    copy.FieldOfView = FieldOfView;
    copy.RenderType = RenderType;
    return true;
}

}  // namespace platform
