/*
 * Chooses one virtual camera per update, blends the shown state towards it and writes the result
 * to the transform and the field of view. Activate only stores a request; the next UpdateBrain
 * acts on it through Choose. The last shown state is kept, so a new blend has a starting pose even
 * when the previous camera is gone.
 */
#include "platform/camera/camera_brain.h"

#include "platform/camera/camera_registry.h"
#include "platform/camera/mixing_camera.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"

namespace platform::camera {

bool CameraBrain::IsCandidate(const VirtualCamera& camera) const {
    if (!camera.IsActiveAndEnabled()) return false;
    const Transform* parent = camera.GetTransform().Parent();
    // The search starts at the parent, so a MixingCamera on the camera's own object does not rule
    // it out.
    return !(parent && parent->GetGameObject().GetComponentInParent<MixingCamera>(true));
}

VirtualCamera* CameraBrain::FindCamera(std::string_view name) const {
    for (const Ref<VirtualCamera>& ref : CameraRegistry::Of(GetEngine()).Entries())
        if (VirtualCamera* c = ref.Get(); c && c->GetGameObject().Name() == name && IsCandidate(*c)) return c;
    return nullptr;
}

bool CameraBrain::Activate(std::string_view name, float blendTime) {
    VirtualCamera* camera = FindCamera(name);
    if (!camera) {
        Log::Error(Str("CameraBrain: no virtual camera named '", name, "'"));
        return false;
    }
    return Activate(*camera, blendTime);
}

bool CameraBrain::Activate(VirtualCamera& camera, float blendTime) {
    if (!IsCandidate(camera)) {
        Log::Error(Str("CameraBrain: '", camera.GetGameObject().Name(), "' cannot be shown on its own"));
        return false;
    }
    m_explicit = Ref<VirtualCamera>(camera);
    m_pendingBlend = blendTime;
    return true;
}

void CameraBrain::ClearActivation() {
    m_explicit.Reset();
    m_pendingBlend = -1.0f;
}

VirtualCamera* CameraBrain::Choose() const {
    // An activated camera that stops being a candidate is passed over but not forgotten: it takes
    // over again once it qualifies, until ClearActivation or another Activate.
    if (VirtualCamera* chosen = m_explicit.Get(); chosen && IsCandidate(*chosen)) return chosen;
    VirtualCamera* best = nullptr;
    for (const Ref<VirtualCamera>& ref : CameraRegistry::Of(GetEngine()).Entries()) {
        VirtualCamera* c = ref.Get();
        if (!c || !IsCandidate(*c)) continue;
        // Equal priorities go to the camera enabled last: at priority 10, enable order 7 beats 4.
        if (!best || c->Priority > best->Priority || (c->Priority == best->Priority && c->EnableOrder() > best->EnableOrder())) best = c;
    }
    return best;
}

void CameraBrain::UpdateBrain(float dt) {
    VirtualCamera* target = Choose();
    if (target != m_active.Get()) {
        const float time = m_pendingBlend >= 0.0f ? m_pendingBlend : m_desc.DefaultBlendTime;
        VirtualCamera* previous = m_active.Get();
        if (m_hasState && time > 0.0f && target) {
            // In mid-blend the shown pose belongs to no single camera, so the source stays empty
            // and the snapshot is a fixed start. Otherwise the previous camera goes on being
            // updated as a moving start.
            m_from = m_blending ? Ref<VirtualCamera>() : Ref<VirtualCamera>(previous);
            m_fromSnapshot = m_state;
            m_blending = true;
            m_blendElapsed = 0.0f;
            m_blendDuration = time;
            m_blendEase = m_desc.DefaultEase;
        } else {
            m_blending = false;
        }
        m_active = Ref<VirtualCamera>(target);
    }
    // Dropped on each update, even without a switch, so a requested time cannot leak into a later,
    // unrelated change.
    m_pendingBlend = -1.0f;
    VirtualCamera* active = m_active.Get();
    // A requested cut also stays pending here, as its flag is cleared further down.
    if (!active) return;  // nothing to show: keep the last pose
    const CameraState to = active->UpdateState();
    if (m_blending && !m_cutRequested) {
        m_blendElapsed += dt;
        CameraState from = m_fromSnapshot;
        // If the source is disabled or gone during the blend, the snapshot from its start is used
        // instead.
        if (VirtualCamera* source = m_from.Get(); source && source->IsActiveAndEnabled()) from = source->UpdateState();
        if (m_blendElapsed >= m_blendDuration) {
            m_blending = false;
            m_state = to;
        } else {
            // Half a second into a 2 s blend, the ease is given 0.25.
            m_state = CameraState::Lerp(from, to, tween::Evaluate(m_blendEase, m_blendElapsed / m_blendDuration));
        }
    } else {
        m_blending = false;
        m_state = to;
    }
    m_cutRequested = false;
    m_hasState = true;
    Apply();
}

void CameraBrain::Apply() {
    GetTransform().SetPositionAndRotation(m_state.Position, m_state.Rotation);
    if (auto* camera = GetComponent<Camera>()) camera->FieldOfView = m_state.FieldOfView;
}

void CameraBrain::LateUpdate() {
    const Time& time = GetTime();
    UpdateBrain(m_desc.IgnoreTimeScale ? time.UnscaledDeltaTime() : time.DeltaTime());
}

bool CameraBrain::CloneInto(GameObject& target) const {
    target.AddComponent<CameraBrain>(m_desc);
    return true;
}

}  // namespace platform::camera
