#pragma once
// The enabled virtual cameras of one engine, in the order they were enabled.

#include <cstdint>
#include <vector>

#include "platform/engine/ref.h"

namespace platform {
class Engine;
}

namespace platform::camera {

class VirtualCamera;

class CameraRegistry {
public:
    explicit CameraRegistry(Engine&) {}
    static CameraRegistry& Of(Engine& engine);

    // Returns the camera's enable order (rising).
    uint64_t Add(VirtualCamera& camera);
    void Remove(VirtualCamera& camera);
    // Live cameras, oldest enable first.
    std::vector<VirtualCamera*> Cameras() const;
    // The same without a list: references that may read null (a camera gone since).
    const std::vector<Ref<VirtualCamera>>& Entries() const { return m_cameras; }

private:
    std::vector<Ref<VirtualCamera>> m_cameras;
    uint64_t m_nextOrder = 1;
};

}  // namespace platform::camera
