/*
 * Lists the engine's camera rigs so that the rig of a scope can be found, and cross-fades a rig's
 * child cameras by writing their weights in the mixer. A rig enters the list through Register,
 * once it is enabled and has a current camera, and leaves through Forget. SetParts or Start makes
 * the first child current; SetCurrentCamera hands over to StartBlend, which moves the current
 * camera only when the fade ends. The field of view runs on a tween of its own.
 */
#include "game/camera/camera_manager.h"

#include <utility>
#include <vector>

#include "game/camera/camera_rigs.h"
#include "platform/engine/game_object.h"
#include "platform/log/log.h"
#include "platform/tween/tweens.h"

namespace game {

void CameraRigs::Add(CameraManager& rig) {
    // Taking the rig out first keeps it listed once and moves it to the end: with A, B in the
    // list, Add(A) leaves B, A, and Find then prefers A.
    Remove(rig);
    m_rigs.push_back(&rig);
}

void CameraRigs::Remove(const CameraManager& rig) { std::erase(m_rigs, &rig); }

CameraManager* CameraRigs::Find(const platform::di::Container* scope) const {
    for (auto it = m_rigs.rbegin(); it != m_rigs.rend(); ++it)
        if ((*it)->Scope() == scope) return *it;
    return nullptr;
}

CameraManager* CameraManager::Instance() {
    platform::Engine* engine = platform::Engine::Current();
    if (!engine) return nullptr;
    const CameraRigs& rigs = CameraRigs::Of(*engine);
    return rigs.Find(rigs.CurrentScope());
}

CameraManager* CameraManager::Instance(const platform::di::Container* scope) {
    platform::Engine* engine = platform::Engine::Current();
    return engine ? CameraRigs::Of(*engine).Find(scope) : nullptr;
}

CameraManager::~CameraManager() { Forget(); }

void CameraManager::Construct(platform::di::Container& container) {
    m_scope = &container;
    Register();
}

// A rig counts once its cameras are in place: a rig built from a template has them from
// its Start, so a level's wait for the rig ends on a rig whose current camera is set.
void CameraManager::Register() {
    // Construct, SetParts, OnEnable and Start all lead here, so their order does not matter: a
    // call that comes too early does nothing and a later one enters the rig.
    if (!m_currentVirtualCamera.Get() || !IsActiveAndEnabled()) return;
    CameraRigs::Of(GetEngine()).Add(*this);
}

void CameraManager::Forget() { CameraRigs::Of(GetEngine()).Remove(*this); }

void CameraManager::OnEnable() { Register(); }

void CameraManager::OnDisable() { Forget(); }

void CameraManager::OnDestroy() {
    KillBlend();
    if (m_fovTween) m_fovTween->Kill();
    m_fovTween.reset();
    Forget();
}

void CameraManager::SetParts(platform::camera::MixingCamera& mixingCamera, platform::Camera& camera,
                             platform::camera::VirtualCamera& defaultCamera) {
    m_mixingCamera = platform::Ref<platform::camera::MixingCamera>(mixingCamera);
    m_camera = platform::Ref<platform::Camera>(camera);
    m_defaultCamera = platform::Ref<platform::camera::VirtualCamera>(defaultCamera);
    m_hasBlendHandle = false;
    ResetWeights();
    Register();
}

void CameraManager::ResetWeights() {
    auto* mixer = m_mixingCamera.Get();
    if (!mixer) return;
    const auto children = mixer->ChildCameras();
    // Full weight on one child matches the 1.0 that StartBlend takes for the current camera when
    // no fade has run.
    for (size_t i = 0; i < children.size(); ++i) mixer->SetWeight(*children[i], i == 0 ? 1.0f : 0.0f);
    m_currentVirtualCamera = children.empty() ? platform::Ref<platform::camera::VirtualCamera>()
                                              : platform::Ref<platform::camera::VirtualCamera>(*children[0]);
}

void CameraManager::Start() {
    // A rig built from a template gets its parts before its cameras are enabled.
    if (!m_currentVirtualCamera.Get()) ResetWeights();
    Register();
}

platform::camera::VirtualCamera* CameraManager::GetCamera(std::string_view name) const {
    auto* mixer = m_mixingCamera.Get();
    return mixer ? mixer->GetChildCamera(name) : nullptr;
}

void CameraManager::SetCameraFollow(std::string_view name, platform::GameObject* follow) {
    if (auto* camera = GetCamera(name)) camera->SetFollow(follow);
}

void CameraManager::SetCurrentCamera(std::string_view name, float blendTime, platform::GameObject* follow) {
    auto* next = GetCamera(name);
    if (!next) {
        platform::Log::Error(platform::Str("There are no camera with name '", name, "'!"));
        return;
    }
    // Set before the blend, so the new follow target holds even when StartBlend returns at once
    // because this camera is already current.
    if (follow) next->SetFollow(follow);
    StartBlend(*next, blendTime);
}

void CameraManager::KillBlend() {
    if (m_blend) m_blend->Kill();
    m_blend.reset();
}

void CameraManager::StartBlend(platform::camera::VirtualCamera& next, float blendTime) {
    auto* mixer = m_mixingCamera.Get();
    if (!mixer) return;
    // Once any blend has run, several cameras may still carry weight: fade them all from
    // where they stand. Before that only the current one does.
    std::vector<std::pair<platform::Ref<platform::camera::VirtualCamera>, float>> snapshot;
    if (m_hasBlendHandle) {
        // The flag stays set after a fade has finished and is cleared here. Only the timed path
        // below sets it again, as a cut leaves the target alone with weight.
        m_hasBlendHandle = false;
        KillBlend();
        for (auto* child : mixer->ChildCameras()) {
            const float weight = mixer->GetWeight(*child);
            if (weight > 0.0f) snapshot.emplace_back(platform::Ref<platform::camera::VirtualCamera>(*child), weight);
        }
    } else {
        auto* current = m_currentVirtualCamera.Get();
        if (current == &next) return;
        if (current) snapshot.emplace_back(platform::Ref<platform::camera::VirtualCamera>(*current), 1.0f);
    }
    platform::Ref<platform::camera::VirtualCamera> target(next);
    platform::Ref<platform::camera::MixingCamera> mixerRef(*mixer);
    const auto apply = [snapshot, target, mixerRef](float f) {
        auto* m = mixerRef.Get();
        if (!m) return;
        // The fading weights go first and the target last, because the target may be in the
        // snapshot too and its own write must win. With A at 0.25, B at 0.75 and B as target, f =
        // 0.5 gives A 0.125 and B 0.5.
        for (const auto& [camera, weight] : snapshot)
            if (auto* c = camera.Get()) m->SetWeight(*c, weight * (1.0f - f));
        if (auto* t = target.Get()) m->SetWeight(*t, f);
    };
    if (blendTime <= 0.0f) {
        apply(1.0f);
        m_currentVirtualCamera = target;
        return;
    }
    // Both lambdas share this number and outlive the call, so it sits on the heap.
    auto progress = std::make_shared<float>(0.0f);
    m_blend = platform::tween::To<float>([progress] { return *progress; },
                                         [progress, apply](float f) {
                                             *progress = f;
                                             apply(f);
                                         },
                                         1.0f, blendTime);
    m_blend->SetLink(this);
    m_blend->OnComplete([this, apply, target] {
        apply(1.0f);
        // Until this runs, CurrentVirtualCamera still answers with the camera that was current
        // before the fade.
        m_currentVirtualCamera = target;
    });
    m_hasBlendHandle = true;
}

void CameraManager::SetPencilsCount(int count) {
    auto* camera = m_defaultCamera.Get();
    if (!camera) return;
    // Stops the earlier tween so that two never write the same field; the new one starts from the
    // field of view reached so far. With the default settings and a count of 10 it ends at 40 +
    // 0.5 * 10 = 45.
    if (m_fovTween) m_fovTween->Kill();
    platform::Ref<platform::camera::VirtualCamera> ref(*camera);
    m_fovTween = platform::tween::To<float>(
        [ref] { return ref.Get() ? ref.Get()->FieldOfView : 0.0f; },
        [ref](float fov) {
            if (auto* c = ref.Get()) c->FieldOfView = fov;
        },
        m_desc.DefaultFov + m_desc.FovForEachPencil * static_cast<float>(count), m_desc.FovBlendTime);
    m_fovTween->SetLink(this);
}

}  // namespace game
