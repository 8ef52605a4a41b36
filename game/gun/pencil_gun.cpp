/*
 * Loads pencils into a gun, aims it and shoots them, with the movement run by routines that
 * advance once a frame. MovePencilsToGun starts Loading, which launches one JumpIn per pencil and
 * waits until m_pending is back to zero. RemovePencil then gives out the pencil that has been
 * loaded longest, and Shoot starts a Flight for the pencil it is given, plus a Recoil if none is
 * running. Parts and pencils are held weakly and looked up again after a wait, because they can be
 * destroyed in the meantime.
 */
#include "game/gun/pencil_gun.h"

#include <algorithm>
#include <string>

#include <glm/gtx/quaternion.hpp>

#include "game/pencil/pencil.h"
#include "game/pencil/pencil_model.h"
#include "game/vibrations/vibrate_manager.h"
#include "platform/camera/camera_state.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/render/particle_system.h"
#include "platform/ui/text.h"

namespace game::gun {

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

platform::Handle<platform::GameObject> HandleOf(platform::Transform* t) {
    return t ? t->GetGameObject().GetHandle() : platform::Handle<platform::GameObject>{};
}

// A pencil stands along its local y: the rotation that lays that axis along `direction`.
glm::quat UpAlong(glm::vec3 direction) {
    // Too short to normalise, as when a pencil did not move between two frames: the identity
    // leaves it upright.
    if (glm::length(direction) < 1e-6f) return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    return glm::rotation(kUp, glm::normalize(direction));
}

// One jump: straight from `from` to `to` with an arc of `height` at its middle.
glm::vec3 JumpPoint(glm::vec3 from, glm::vec3 to, float height, float k) {
    // The factor 4k(1 - k) is 0 at both ends and 1 in the middle: a height of 2 lifts the point by
    // 1.5 at k = 0.25 and by 2 at k = 0.5.
    return glm::mix(from, to, k) + kUp * (height * 4.0f * k * (1.0f - k));
}

}  // namespace

void PencilGun::SetParts(const PencilGunParts& parts) {
    m_gunRoot = HandleOf(parts.GunRoot);
    m_gunMovable = HandleOf(parts.GunMovable);
    m_pencilsPosition = HandleOf(parts.PencilsPosition);
    m_pencilsCountText = platform::Ref<platform::ui::Text>(parts.PencilsCountText);
    m_addPencilsFx = platform::Ref<platform::ParticleSystem>(parts.AddPencilsFx);
    m_shootFx = platform::Ref<platform::ParticleSystem>(parts.ShootFx);
    // The barrel must be at rest when the parts are set, since Recoil measures from this position
    // and returns to it.
    if (parts.GunMovable) {
        m_barrelRest = parts.GunMovable->LocalPosition();
        m_barrelRestKnown = true;
    }
    UpdateCountText();
}

platform::Transform* PencilGun::Part(const platform::Handle<platform::GameObject>& handle) const {
    platform::GameObject* object = handle.Get();
    return object ? &object->GetTransform() : nullptr;
}

platform::Transform* PencilGun::Muzzle() const {
    // Falls back to the gun's own transform, so callers can use the result without a null check.
    if (platform::Transform* muzzle = Part(m_pencilsPosition)) return muzzle;
    return &GetTransform();
}

int PencilGun::PencilsCount() const {
    // Counts live pencils only; m_pencils can be longer, as destroyed ones stay in it until
    // RemovePencil meets them at the front.
    return static_cast<int>(std::count_if(m_pencils.begin(), m_pencils.end(), [](const auto& p) { return p.Get() != nullptr; }));
}

void PencilGun::UpdateCountText() {
    if (platform::ui::Text* text = m_pencilsCountText.Get()) text->SetText(std::to_string(PencilsCount()));
}

void PencilGun::MovePencilsToGun(const player::Vazivod& pencils, std::function<void()> onLoaded) {
    std::vector<platform::Ref<pencil::Pencil>> list;
    for (const auto& [color, byColor] : pencils)
        for (const auto& p : byColor)
            if (p.Get()) list.push_back(p);
    // Raised before the routine starts and lowered only after the barrel has turned back, so it
    // covers the jumps and the turn.
    m_loading = true;
    StartRoutine(Loading(std::move(list), std::move(onLoaded)));
}

// The list and the callback are taken by value because the routine outlives the call that started
// it.
platform::Routine PencilGun::Loading(std::vector<platform::Ref<pencil::Pencil>> pencils, std::function<void()> onLoaded) {
    if (platform::ParticleSystem* fx = m_addPencilsFx.Get()) fx->Play();
    const int every = std::max(1, m_desc.JumpFrequency);
    int started = 0;
    for (const auto& ref : pencils) {
        // Checked again here, since a pencil may be destroyed during the pauses between jumps.
        pencil::Pencil* p = ref.Get();
        if (!p) continue;
        AddPencil(*p);
        // Pauses after each full group: with a JumpFrequency of 3, seven pencils pause after the
        // third and the sixth. The lower bound of 1 on the group size keeps the modulo from
        // dividing by zero.
        if (++started % every == 0 && m_desc.DelayBeforeNextJump > 0.0f) co_await platform::WaitSeconds{m_desc.DelayBeforeNextJump};
    }
    while (m_pending > 0) co_await platform::NextFrame{};
    if (platform::ParticleSystem* fx = m_addPencilsFx.Get()) fx->Stop();
    co_await StartRotation({});
    m_loading = false;
    if (onLoaded) onLoaded();
}

void PencilGun::AddPencil(pencil::Pencil& pencil, std::function<void()> onAdded) {
    // Raised before the routine starts, so Loading cannot see zero while a jump is still to come.
    // Pencils added directly by other callers count too, and Loading waits for them as well.
    ++m_pending;
    StartRoutine(JumpIn(platform::Ref<pencil::Pencil>(pencil), std::move(onAdded)));
}

platform::Routine PencilGun::JumpIn(platform::Ref<pencil::Pencil> ref, std::function<void()> onAdded) {
    const pencil::Pencil* start = ref.Get();
    const glm::vec3 from = start ? start->GetTransform().Position() : glm::vec3(0.0f);
    const glm::quat fromRotation = start ? start->GetTransform().Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    const float duration = m_desc.PencilsJumpDuration;
    // A duration of zero skips the loop, and with it the division by duration, and the pencil is
    // loaded at once.
    for (float t = 0.0f; t < duration;) {
        co_await platform::NextFrame{};
        t += GetTime().DeltaTime();
        const float k = std::clamp(t / duration, 0.0f, 1.0f);
        pencil::Pencil* p = ref.Get();
        if (!p) break;
        // Read every frame, so the arc ends where the muzzle is now even if the gun turns during
        // the jump.
        platform::Transform* muzzle = Muzzle();
        p->GetTransform().SetPositionAndRotation(JumpPoint(from, muzzle->Position(), m_desc.PencilsJumpPower, k),
                                                 glm::slerp(fromRotation, UpAlong(muzzle->Forward()), k));
    }
    // Lowered before the check for a destroyed pencil; otherwise one lost on the way would keep
    // Loading waiting forever.
    --m_pending;
    pencil::Pencil* p = ref.Get();
    if (!p) co_return;  // gone on the way: nothing is loaded
    platform::Transform* muzzle = Muzzle();
    p->GetTransform().SetRotation(UpAlong(-muzzle->Forward()));
    p->GetTransform().SetParent(muzzle, false);
    // Position and scale are local, so they are set after the parenting to be relative to the
    // muzzle.
    p->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    p->GetTransform().SetLocalScale(m_desc.PencilsScale);
    p->GetGameObject().SetActive(false);
    // A pencil joins the list only on landing, so those still in the air are not counted. The
    // count text is refreshed before onAdded runs.
    m_pencils.push_back(ref);
    UpdateCountText();
    if (VibrateManager* vibrate = VibrateManager::Instance()) vibrate->Vibrate(VibrateType::Medium, true);
    if (onAdded) onAdded();
}

// First in, first out; null when no live pencil is left. The pencil comes back still inactive, and
// Flight is what shows it.
pencil::Pencil* PencilGun::RemovePencil() {
    // Pencils destroyed while loaded are skipped (and dropped).
    while (!m_pencils.empty() && !m_pencils.front().Get()) m_pencils.erase(m_pencils.begin());
    if (m_pencils.empty()) return nullptr;
    pencil::Pencil* p = m_pencils.front().Get();
    // Taken out before the count text is refreshed: the pencil is still alive and would otherwise
    // be counted.
    m_pencils.erase(m_pencils.begin());
    if (pencil::PencilModel* model = p->GetPencilModel()) model->ChangeEmitting(true);
    UpdateCountText();
    // Off the muzzle but still under the level, so it goes with the level.
    p->GetTransform().SetParent(GetTransform().Parent(), true);
    if (platform::ParticleSystem* fx = m_shootFx.Get()) fx->Play();
    return p;
}

void PencilGun::Shoot(pencil::Pencil& pencil, glm::vec3 target, std::function<void()> onLanded) {
    // A shot during a recoil does not start a second one, as two routines would then write the
    // barrel's position. With no barrel the pencil simply flies without a recoil.
    if (!m_recoiling && Part(m_gunMovable)) m_canonAnim = StartRoutine(Recoil());
    ++m_shotsInFlight;
    StartRoutine(Flight(platform::Ref<pencil::Pencil>(pencil), target, std::move(onLanded)));
}

platform::Routine PencilGun::Flight(platform::Ref<pencil::Pencil> ref, glm::vec3 target, std::function<void()> onLanded) {
    const pencil::Pencil* start = ref.Get();
    const glm::vec3 from = start ? start->GetTransform().Position() : target;
    glm::vec3 previous = from;
    const float duration = m_desc.ShootDuration;
    bool shown = false;
    for (float t = 0.0f; t < duration;) {
        co_await platform::NextFrame{};
        t += GetTime().DeltaTime();
        pencil::Pencil* p = ref.Get();
        // The time has already advanced, so a destroyed pencil does not stop the flight: onLanded
        // still comes at the end of ShootDuration and the shot is still taken off the count.
        if (!p) continue;
        // Shown one frame after the shot, once it left the muzzle.
        if (!shown) {
            p->GetGameObject().SetActive(true);
            shown = true;
        }
        const float k = platform::tween::Evaluate(m_desc.ShootEase, std::clamp(t / duration, 0.0f, 1.0f));
        const glm::vec3 position = JumpPoint(from, target, m_desc.ShootPower, k);
        // The direction runs from the new position to the previous one, so the pencil's local y
        // points back along its path.
        p->GetTransform().SetPositionAndRotation(position, UpAlong(previous - position));
        previous = position;
    }
    --m_shotsInFlight;
    // Called before the destruction, so the callback can still use the pencil. The ref is read
    // again afterwards because the callback may itself have destroyed it.
    if (onLanded) onLanded();
    if (pencil::Pencil* p = ref.Get()) GetEngine().Destroy(p->GetGameObject());
}

platform::Routine PencilGun::Recoil() {
    m_recoiling = true;
    const platform::Transform* barrel = Part(m_gunMovable);
    const glm::vec3 rest = m_barrelRestKnown ? m_barrelRest : (barrel ? barrel->LocalPosition() : glm::vec3(0.0f));
    co_await RecoilMove(rest, 0.0f, 1.0f, m_desc.CanonBackAnimDuration);
    co_await RecoilMove(rest, 1.0f, 0.0f, m_desc.CanonForwardAnimDuration);
    // Needed when the forward duration is zero, since RecoilMove then takes no step and would
    // leave the barrel pulled back.
    if (platform::Transform* b = Part(m_gunMovable)) b->SetLocalPosition(rest);
    m_recoiling = false;
    m_canonAnim = {};
}

platform::Routine PencilGun::RecoilMove(glm::vec3 rest, float from, float to, float duration) {
    for (float t = 0.0f; t < duration;) {
        co_await platform::NextFrame{};
        t += GetTime().DeltaTime();
        platform::Transform* barrel = Part(m_gunMovable);
        if (!barrel) co_return;
        const float k = std::clamp(t / duration, 0.0f, 1.0f);
        // Local -z turned by the barrel's local rotation is backward in the parent's space, where
        // the local position is measured. Reading it each frame lets the recoil follow a barrel
        // that is being aimed.
        const glm::vec3 back = barrel->LocalRotation() * glm::vec3(0.0f, 0.0f, -1.0f);
        // Going from 0 to 1 with a CanonPower of 0.4, k = 0.5 puts the barrel 0.2 behind its rest.
        barrel->SetLocalPosition(rest + back * glm::mix(from, to, k) * m_desc.CanonPower);
    }
}

void PencilGun::AimGun(glm::vec3 aimPosition) {
    // The root turns first and only about the vertical, with the height difference dropped. A
    // barrel parented to it moves along, so its own direction, pitch included, is measured
    // afterwards. A target too close to give a direction leaves the rotation as it is.
    if (platform::Transform* root = Part(m_gunRoot)) {
        glm::vec3 flat = aimPosition - root->Position();
        flat.y = 0.0f;
        if (glm::length(flat) > 1e-5f) root->SetRotation(platform::camera::LookRotation(flat, kUp));
    }
    if (platform::Transform* barrel = Part(m_gunMovable)) {
        const glm::vec3 direction = aimPosition - barrel->Position();
        if (glm::length(direction) > 1e-5f) barrel->SetRotation(platform::camera::LookRotation(direction, kUp));
    }
}

platform::Ray PencilGun::GetShootRay() const {
    const platform::Transform* muzzle = Muzzle();
    return {muzzle->Position(), glm::normalize(muzzle->Forward())};
}

void PencilGun::SetGunStartRotation(std::function<void()> onDone) { StartRoutine(StartRotation(std::move(onDone))); }

platform::Routine PencilGun::StartRotation(std::function<void()> onDone) {
    platform::Transform* barrel = Part(m_gunMovable);
    if (barrel) {
        const glm::quat from = barrel->Rotation();
        // The angles are in degrees and describe a world rotation, as does the starting one.
        const glm::quat to = glm::quat(glm::radians(m_desc.GunStartEulerAngles));
        const float duration = m_desc.GunStartRotationDuration;
        for (float t = 0.0f; t < duration;) {
            co_await platform::NextFrame{};
            t += GetTime().DeltaTime();
            platform::Transform* b = Part(m_gunMovable);
            if (!b) break;
            b->SetRotation(glm::slerp(from, to, std::clamp(t / duration, 0.0f, 1.0f)));
        }
    }
    // Outside the barrel check, so onDone also runs when there is no barrel or it disappears
    // during the turn.
    if (onDone) onDone();
}

}  // namespace game::gun
