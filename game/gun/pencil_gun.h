#pragma once
// The cannon beside the picture. At the finish the squad's pencils jump into its muzzle
// one after another (AddPencil; the pencil case loads its pencils the same way); each
// shot takes the first loaded pencil and sends it on a short jump to a slot of the
// picture. The barrel turns to the aim marker and recoils on every shot, and a label
// shows how many pencils are loaded.

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "game/player/vazivod.h"
#include "platform/engine/component.h"
#include "platform/engine/ray.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/tween/ease.h"

namespace platform {
class ParticleSystem;
class Transform;
namespace ui {
class Text;
}
}  // namespace platform

namespace game::pencil {
class Pencil;
}

namespace game::gun {

struct PencilGunDesc {
    float CanonPower = 0.045f;               // recoil distance of the barrel
    float CanonBackAnimDuration = 0.02f;     // s, recoil back
    float CanonForwardAnimDuration = 0.1f;   // s, return of the barrel
    glm::vec3 PencilsScale{1.0f};            // local scale of a loaded pencil
    float ShootPower = 0.3f;                 // jump height of a shot pencil
    float ShootDuration = 0.4f;              // s, flight of a shot
    platform::tween::Ease ShootEase = platform::tween::Ease::OutCirc;
    int JumpFrequency = 1;                   // loading: a pause after every this many pencils
    float DelayBeforeNextJump = 0.02f;       // s, that pause
    float PencilsJumpPower = 1.25f;          // loading: jump height
    float PencilsJumpDuration = 1.0f;        // s, loading jump
    glm::vec3 GunStartEulerAngles{-30.0f, 0.0f, 0.0f};  // barrel after loading, world degrees
    float GunStartRotationDuration = 0.75f;  // s
};

struct PencilGunParts {
    platform::Transform* GunRoot = nullptr;         // turns about the vertical only
    platform::Transform* GunMovable = nullptr;      // the barrel: aims and recoils
    platform::Transform* PencilsPosition = nullptr; // the muzzle; its forward is the shot direction
    platform::ui::Text* PencilsCountText = nullptr;
    platform::ParticleSystem* AddPencilsFx = nullptr;
    platform::ParticleSystem* ShootFx = nullptr;
};

class PencilGun final : public platform::Component {
public:
    explicit PencilGun(PencilGunDesc desc = {}) : m_desc(desc) {}
    const PencilGunDesc& Desc() const { return m_desc; }
    void SetParts(const PencilGunParts& parts);

    // Every pencil jumps in, colour by colour in the squad's order; then the barrel turns
    // to its start rotation and onLoaded runs.
    void MovePencilsToGun(const player::Vazivod& pencils, std::function<void()> onLoaded);
    // One pencil jumps into the muzzle; it counts as pending until it is there.
    void AddPencil(pencil::Pencil& pencil, std::function<void()> onAdded = {});
    // The first loaded pencil leaves the cannon (null when it is empty).
    pencil::Pencil* RemovePencil();
    // The pencil jumps to the target; onLanded runs when it arrives, after which its
    // object is destroyed.
    void Shoot(pencil::Pencil& pencil, glm::vec3 target, std::function<void()> onLanded);
    void AimGun(glm::vec3 aimPosition);
    platform::Ray GetShootRay() const;
    void SetGunStartRotation(std::function<void()> onDone = {});

    int PencilsCount() const;
    // Pencils on their way into the cannon.
    int PendingCount() const { return m_pending; }
    // Shot pencils that have not landed yet.
    int ShotsInFlight() const { return m_shotsInFlight; }
    bool IsLoading() const { return m_loading; }
    const std::vector<platform::Ref<pencil::Pencil>>& Pencils() const { return m_pencils; }
    platform::Transform* Muzzle() const;

private:
    platform::Routine Loading(std::vector<platform::Ref<pencil::Pencil>> pencils, std::function<void()> onLoaded);
    platform::Routine JumpIn(platform::Ref<pencil::Pencil> pencil, std::function<void()> onAdded);
    platform::Routine Flight(platform::Ref<pencil::Pencil> pencil, glm::vec3 target, std::function<void()> onLanded);
    platform::Routine Recoil();
    platform::Routine RecoilMove(glm::vec3 rest, float from, float to, float duration);
    platform::Routine StartRotation(std::function<void()> onDone);
    void UpdateCountText();
    platform::Transform* Part(const platform::Handle<platform::GameObject>& handle) const;

    PencilGunDesc m_desc;
    platform::Handle<platform::GameObject> m_gunRoot;
    platform::Handle<platform::GameObject> m_gunMovable;
    platform::Handle<platform::GameObject> m_pencilsPosition;
    platform::Ref<platform::ui::Text> m_pencilsCountText;
    platform::Ref<platform::ParticleSystem> m_addPencilsFx;
    platform::Ref<platform::ParticleSystem> m_shootFx;

    std::vector<platform::Ref<pencil::Pencil>> m_pencils;
    int m_pending = 0;
    int m_shotsInFlight = 0;
    bool m_loading = false;
    platform::RoutineHandle m_canonAnim{};
    bool m_recoiling = false;
    glm::vec3 m_barrelRest{0.0f};
    bool m_barrelRestKnown = false;
};

}  // namespace game::gun
