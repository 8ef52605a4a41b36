#pragma once
// The scene's camera rig: a mixing camera whose child virtual cameras are addressed by
// name and cross-faded by weight, the rendering camera used for ray casts and screen
// projections, and a default camera whose field of view widens with the squad's front row.

#include <string_view>
#include <utility>

#include "core/ui/injected_template.h"
#include "platform/camera/mixing_camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"

namespace game {

// The cameras of the rig by name.
struct CameraNames {
    static constexpr const char* Default = "default";
    static constexpr const char* Coloring = "coloring";
};

struct CameraManagerDesc {
    float DefaultFov = 40.0f;
    float FovForEachPencil = 0.5f;
    float FovBlendTime = 0.2f;
};

class CameraManager final : public platform::Component, public core::IInjectableComponent {
public:
    explicit CameraManager(CameraManagerDesc desc = {}) : m_desc(std::move(desc)) {}
    ~CameraManager() override;
    const CameraManagerDesc& Desc() const { return m_desc; }

    // The rig in play: of the rigs of the current scope (CameraRigs::CurrentScope, the
    // scene in play) the one enabled last of those still enabled; null once none is, so
    // nobody waits on a dead or hidden rig. Rigs of other scenes never answer.
    static CameraManager* Instance();
    // The same among the rigs made by that container (a level asks with its own).
    static CameraManager* Instance(const platform::di::Container* scope);

    // The rig belongs to the scope of the container that makes it.
    void Construct(platform::di::Container& container) override;
    const platform::di::Container* Scope() const { return m_scope; }

    // The mixer whose children are the named cameras, the rendering camera, and the child
    // whose field of view follows the squad. The first child becomes current.
    void SetParts(platform::camera::MixingCamera& mixingCamera, platform::Camera& camera,
                  platform::camera::VirtualCamera& defaultCamera);

    // Blends to the named child over blendTime seconds (0 or less: at once).
    void SetCurrentCamera(std::string_view name, float blendTime = -1.0f, platform::GameObject* follow = nullptr);
    void SetCameraFollow(std::string_view name, platform::GameObject* follow);
    platform::camera::VirtualCamera* GetCamera(std::string_view name) const;
    // Field of view of the default camera: DefaultFov + FovForEachPencil * count.
    void SetPencilsCount(int count);

    platform::Camera* Camera() const { return m_camera.Get(); }
    platform::camera::VirtualCamera* CurrentVirtualCamera() const { return m_currentVirtualCamera.Get(); }
    platform::camera::MixingCamera* MixingCamera() const { return m_mixingCamera.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Register();
    void Forget();
    void ResetWeights();
    void StartBlend(platform::camera::VirtualCamera& next, float blendTime);
    void KillBlend();

    CameraManagerDesc m_desc;
    const platform::di::Container* m_scope = nullptr;
    platform::Ref<platform::camera::MixingCamera> m_mixingCamera;
    platform::Ref<platform::Camera> m_camera;
    platform::Ref<platform::camera::VirtualCamera> m_defaultCamera;
    platform::Ref<platform::camera::VirtualCamera> m_currentVirtualCamera;
    bool m_hasBlendHandle = false;
    platform::tween::TweenPtr m_blend;
    platform::tween::TweenPtr m_fovTween;
};

}  // namespace game
