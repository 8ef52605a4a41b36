/*
 * Computes a camera's pose from its optional targets and keeps the camera listed in its engine's
 * CameraRegistry while it is enabled. UpdateState starts from the transform, lets a follow target
 * replace the position and a look-at target the rotation, then stores the result in m_state.
 * OnEnable and OnDisable maintain m_registered, which the destructor relies on.
 */
#include "platform/camera/virtual_camera.h"

#include "platform/camera/camera_registry.h"
#include "platform/engine/engine.h"

namespace platform::camera {

VirtualCamera::VirtualCamera(const VirtualCameraDesc& desc)
    : Priority(desc.Priority),
      FieldOfView(desc.FieldOfView),
      FollowOffset(desc.FollowOffset),
      FollowSpace(desc.FollowSpace),
      LookAtOffset(desc.LookAtOffset) {}

VirtualCamera::~VirtualCamera() {
    // Reached when the camera is destroyed while still registered; OnDisable clears the flag, so
    // nothing is removed twice.
    if (m_registered) CameraRegistry::Of(GetEngine()).Remove(*this);
}

CameraState VirtualCamera::UpdateState() {
    Transform& t = GetTransform();
    glm::vec3 position = t.Position();
    glm::quat rotation = t.Rotation();
    if (GameObject* follow = m_follow.Get()) {
        const Transform& target = follow->GetTransform();
        position = target.Position() + (FollowSpace == OffsetSpace::Target ? target.Rotation() * FollowOffset : FollowOffset);
    }
    if (GameObject* look = m_lookAt.Get()) {
        // Measured from the position after following, so the camera aims from where it will stand.
        // An aim no longer than 1e-6 gives no usable direction and leaves the transform's
        // rotation.
        const glm::vec3 aim = look->GetTransform().Position() + LookAtOffset - position;
        if (glm::length(aim) > 1e-6f) rotation = LookRotation(aim);
    }
    if (m_follow || m_lookAt) t.SetPositionAndRotation(position, rotation);
    m_state.Position = position;
    m_state.Rotation = rotation;
    m_state.FieldOfView = FieldOfView;
    return m_state;
}

void VirtualCamera::OnEnable() {
    m_enableOrder = CameraRegistry::Of(GetEngine()).Add(*this);
    m_registered = true;
}

void VirtualCamera::OnDisable() {
    if (m_registered) CameraRegistry::Of(GetEngine()).Remove(*this);
    m_registered = false;
}

// Leaves out the computed state, enable order and registration flag, which belong to each
// instance.
void VirtualCamera::CopySettingsTo(VirtualCamera& copy) const {
    copy.Priority = Priority;
    copy.FieldOfView = FieldOfView;
    copy.FollowOffset = FollowOffset;
    copy.FollowSpace = FollowSpace;
    copy.LookAtOffset = LookAtOffset;
    copy.m_follow = m_follow;
    copy.m_lookAt = m_lookAt;
}

bool VirtualCamera::CloneInto(GameObject& target) const {
    CopySettingsTo(target.AddComponent<VirtualCamera>());
    return true;
}

}  // namespace platform::camera
