#pragma once
// What the squad needs from the level it runs in: the failure report, the level's way of
// making pencils (through its container, so they get their services) and the level's
// root transform, where lost pencils are left.

#include <string_view>

#include "platform/engine/ref.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace game::player {

class PencilsHost {
public:
    virtual ~PencilsHost() = default;

    // Every row emptied while moving.
    virtual void OnHasNoPencils() = 0;
    // A new pencil object from the pencil template with this key; null when it cannot be made.
    virtual platform::Handle<platform::GameObject> InstantiatePencil(std::string_view pencilTemplate) = 0;
    virtual platform::Transform& RootTransform() = 0;
};

}  // namespace game::player
