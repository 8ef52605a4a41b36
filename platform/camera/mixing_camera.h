#pragma once
// A virtual camera that mixes the virtual cameras among its direct children by weight:
// position and field of view are the weighted means, rotation the weighted blend.
// Children count only while enabled; with no positive weight the first such child
// shows alone. The children themselves are never picked by the brain, and the mixed
// pose is not written to the mixer's own transform (that would drag its children).

#include <string_view>
#include <vector>

#include "platform/camera/virtual_camera.h"

namespace platform::camera {

class MixingCamera : public VirtualCamera {
public:
    MixingCamera() = default;
    explicit MixingCamera(const VirtualCameraDesc& desc) : VirtualCamera(desc) {}

    // Enabled child cameras in sibling order.
    std::vector<VirtualCamera*> ChildCameras() const;
    // The same into `out` (cleared first), which keeps its room between calls.
    void CollectChildCameras(std::vector<VirtualCamera*>& out) const;
    // The first child camera whose object has that name, or null.
    VirtualCamera* GetChildCamera(std::string_view name) const;
    // Negative weights count as 0; a camera that is not a child is refused (false).
    bool SetWeight(const VirtualCamera& child, float weight);
    float GetWeight(const VirtualCamera& child) const;

    CameraState UpdateState() override;

protected:
    bool CloneInto(GameObject& target) const override;

private:
    struct Entry {
        Ref<VirtualCamera> Camera;
        float Weight = 0.0f;
    };
    std::vector<Entry> m_weights;
    std::vector<VirtualCamera*> m_children;  // UpdateState's list, kept for its room
};

}  // namespace platform::camera
