#pragma once
// A virtual camera: a pose and a lens the brain (camera_brain.h) can show. It is named
// by its object's name. With a follow target its position is the target's plus
// FollowOffset (in world axes, or in the target's axes); with a look-at target it turns
// to the target's position plus LookAtOffset; otherwise its own transform gives the
// pose. The pose it computes is written back to its transform, so game code can read
// (and, without targets, set) it there.
//
// The brain picks the live camera among enabled virtual cameras that are not children of
// a MixingCamera: an explicitly activated one, else the highest Priority (ties: the one
// enabled last).

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/camera/camera_state.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace platform {
class GameObject;
}

namespace platform::camera {

enum class OffsetSpace { World, Target };

struct VirtualCameraDesc {
    int Priority = 10;
    float FieldOfView = 60.0f;
    glm::vec3 FollowOffset{0.0f};
    OffsetSpace FollowSpace = OffsetSpace::World;
    glm::vec3 LookAtOffset{0.0f};
};

class VirtualCamera : public Component {
public:
    VirtualCamera() = default;
    explicit VirtualCamera(const VirtualCameraDesc& desc);
    ~VirtualCamera() override;

    int Priority = 10;
    float FieldOfView = 60.0f;
    glm::vec3 FollowOffset{0.0f};
    OffsetSpace FollowSpace = OffsetSpace::World;
    glm::vec3 LookAtOffset{0.0f};

    Handle<GameObject> Follow() const { return m_follow; }
    void SetFollow(GameObject* target) { m_follow = Handle<GameObject>(target); }
    Handle<GameObject> LookAt() const { return m_lookAt; }
    void SetLookAt(GameObject* target) { m_lookAt = Handle<GameObject>(target); }

    // Computes the pose from the targets (writing it to the transform) and returns it.
    virtual CameraState UpdateState();
    // The pose as last computed.
    const CameraState& State() const { return m_state; }
    uint64_t EnableOrder() const { return m_enableOrder; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    bool CloneInto(GameObject& target) const override;
    void CopySettingsTo(VirtualCamera& copy) const;

    CameraState m_state;

private:
    Handle<GameObject> m_follow;
    Handle<GameObject> m_lookAt;
    uint64_t m_enableOrder = 0;
    bool m_registered = false;
};

}  // namespace platform::camera
