#pragma once
// Drives a real Camera from the virtual cameras. Each LateUpdate it picks the live
// virtual camera (an explicitly activated one, else the highest priority), and when that
// changes it blends from what it showed to the new camera over the blend time with the
// ease; a blend interrupted by another switch starts from the pose shown at that moment.
// The blended pose goes to the brain's transform and, when its object has a Camera, to
// the camera's field of view. The frame of a switch already advances the blend by its
// delta. The first camera, a blend time of 0 and Cut() show the target at once.

#include <string_view>

#include "platform/camera/camera_state.h"
#include "platform/camera/virtual_camera.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/tween/ease.h"

namespace platform::camera {

struct CameraBrainDesc {
    float DefaultBlendTime = 2.0f;  // seconds
    tween::Ease DefaultEase = tween::Ease::InOutSine;
    bool IgnoreTimeScale = false;
};

class CameraBrain : public Component {
public:
    explicit CameraBrain(CameraBrainDesc desc = {}) : m_desc(desc) {}
    const CameraBrainDesc& Desc() const { return m_desc; }

    // Makes the named camera live (enabled, not inside a mixing camera) over blendTime
    // seconds (negative: the default). False, logged and nothing changed when absent.
    bool Activate(std::string_view name, float blendTime = -1.0f);
    bool Activate(VirtualCamera& camera, float blendTime = -1.0f);
    // Back to choosing by priority.
    void ClearActivation();
    // Ends the running (or the next) blend at once.
    void Cut() { m_cutRequested = true; }
    // Runs the choice and blend now, with dt seconds of blend progress; LateUpdate calls it.
    void UpdateBrain(float dt);

    VirtualCamera* ActiveCamera() const { return m_active.Get(); }
    bool IsBlending() const { return m_blending; }
    // 0..1 before the ease.
    float BlendProgress() const { return m_blending && m_blendDuration > 0.0f ? m_blendElapsed / m_blendDuration : 1.0f; }
    const CameraState& State() const { return m_state; }
    // A camera the brain could show, by object name.
    VirtualCamera* FindCamera(std::string_view name) const;

protected:
    void LateUpdate() override;
    bool CloneInto(GameObject& target) const override;

private:
    CameraBrainDesc m_desc;
    VirtualCamera* Choose() const;
    bool IsCandidate(const VirtualCamera& camera) const;
    void Apply();

    Ref<VirtualCamera> m_active;
    Ref<VirtualCamera> m_explicit;
    Ref<VirtualCamera> m_from;  // live source of the blend, if it was not itself mid-blend
    float m_pendingBlend = -1.0f;
    CameraState m_state;
    CameraState m_fromSnapshot;
    bool m_hasState = false;
    bool m_blending = false;
    bool m_cutRequested = false;
    float m_blendElapsed = 0.0f;
    float m_blendDuration = 0.0f;
    tween::Ease m_blendEase = tween::Ease::Linear;
};

}  // namespace platform::camera
