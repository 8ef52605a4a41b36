#pragma once
// The pencil case beside the picture: tapped during the colouring (or offered at its
// end) it opens for a rewarded video and hands its pencils to the squad or the gun.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "core/ui/injectable_component.h"
#include "game/items/level_item.h"
#include "platform/engine/ref.h"
#include "platform/physics/physics_raycaster.h"
#include "platform/tween/tween.h"

namespace core {
class IAudioManager;
class UIManager;
}  // namespace core
namespace platform {
class ParticleSystem;
}

namespace game {

class ColorsConfig;
class CommonGameConfig;
class EpicPencilsConfig;
namespace pencil {
class Pencil;
}

struct PencilCaseItemDesc {
    float TimeToAddPencils = 1.0f;  // all pencils handed out over this time
    float TimeToMove = 0.5f;        // the case's move to the centre and back
    std::string PencilPrefab = "pencil";
};

// The case's scene parts (each optional).
struct PencilCaseParts {
    platform::GameObject* FakePencilsRoot = nullptr;     // the pencils drawn in the closed case
    platform::Transform* CreatedPencilsRoot = nullptr;   // where the handed-out pencils appear
    platform::ParticleSystem* GetPencilsFx = nullptr;
    platform::ParticleSystem* IdleFx = nullptr;
    platform::GameObject* Animation = nullptr;           // the animated case body
    platform::Transform* MovingRoot = nullptr;           // moved to the centre while offered
    platform::Transform* CenterPoint = nullptr;
};

class PencilCaseItem : public LevelItem, public core::IInjectableComponent, public platform::physics::IPointerClickHandler {
public:
    enum class PencilsReceiver { Player = 0, PencilsGun = 1 };
    static constexpr const char* OpenSound = "pencil_box";
    static constexpr float kHideAnimationTime = 0.2f;
    static constexpr float kPlacementJitter = 0.1f;

    explicit PencilCaseItem(PencilCaseItemDesc desc = {}) : m_desc(std::move(desc)) {}
    const PencilCaseItemDesc& Desc() const { return m_desc; }

    void SetParts(const PencilCaseParts& parts);
    void Construct(platform::di::Container& container) override;

    void Init(ILevelItemsHost& levelInfo) override;
    bool IsOpened() const { return m_isOpened; }
    void PanelShow();
    void PanelHide();
    void Open(PencilsReceiver receiver, std::function<void()> onComplete);
    // A tap on the case (3D pointer click).
    void OnPointerClick(const platform::physics::PointerClick& click) override;

    // Pencils made by Open and not yet handed out.
    int PendingPencils() const { return static_cast<int>(m_pending.size()); }
    bool IsHandingOut() const { return m_handingOut; }

protected:
    bool m_isOpened = false;

private:
    platform::Routine Opening(PencilsReceiver receiver, std::function<void()> onComplete);
    void KillTweens();

    PencilCaseItemDesc m_desc;
    platform::Handle<platform::GameObject> m_fakePencilsRoot;
    platform::Handle<platform::GameObject> m_createdPencilsRoot;
    platform::Ref<platform::ParticleSystem> m_getPencilsFx;
    platform::Ref<platform::ParticleSystem> m_idleFx;
    platform::Handle<platform::GameObject> m_animation;
    platform::Handle<platform::GameObject> m_movingRoot;
    platform::Handle<platform::GameObject> m_centerPoint;
    glm::vec3 m_defaultCasePosition{0.0f};

    platform::di::Container* m_container = nullptr;
    ColorsConfig* m_colorsConfig = nullptr;
    EpicPencilsConfig* m_epics = nullptr;
    CommonGameConfig* m_config = nullptr;
    core::UIManager* m_uiManager = nullptr;
    core::IAudioManager* m_audio = nullptr;

    std::vector<platform::tween::TweenPtr> m_tweens;
    std::vector<platform::Ref<pencil::Pencil>> m_pending;
    bool m_handingOut = false;
};

}  // namespace game
