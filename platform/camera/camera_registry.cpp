/*
 * Keeps an engine's enabled cameras as references in enable order. Entries whose camera is gone
 * are dropped whenever Add or Remove runs, and Cameras skips them until then.
 */
#include "platform/camera/camera_registry.h"

#include <algorithm>

#include "platform/camera/virtual_camera.h"
#include "platform/engine/engine.h"

namespace platform::camera {

CameraRegistry& CameraRegistry::Of(Engine& engine) { return engine.GetExtension<CameraRegistry>(); }

uint64_t CameraRegistry::Add(VirtualCamera& camera) {
    // Adding a camera again moves it to the end under a new number, so it is listed once.
    Remove(camera);
    m_cameras.emplace_back(camera);
    return m_nextOrder++;
}

void CameraRegistry::Remove(VirtualCamera& camera) {
    const Ref<VirtualCamera> ref(camera);
    m_cameras.erase(std::remove_if(m_cameras.begin(), m_cameras.end(), [&](const Ref<VirtualCamera>& r) { return r == ref || !r; }),
                    m_cameras.end());
}

std::vector<VirtualCamera*> CameraRegistry::Cameras() const {
    std::vector<VirtualCamera*> out;
    for (const auto& r : m_cameras)
        if (VirtualCamera* c = r.Get()) out.push_back(c);
    return out;
}

}  // namespace platform::camera
