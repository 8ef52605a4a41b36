/*
 * Runs the shooting stage of the gun finale, from trigger tick to reported result. Each tick asks
 * the brush for a free slot, takes a pencil out of the cannon, reserves the slot and launches the
 * shot; the landing callback then colours the slot, shows the hit, pays the reward and decides
 * whether the picture is won or lost. Initialize must run before activation, because the gun,
 * marker and trigger are all reached through the storage it keeps. Shots outlive the tick that
 * fired them, so callbacks hold a weak reference and test it on arrival.
 */
#include "game/gun/pencil_gun_coloring_controller.h"

#include "core/contracts/i_audio_manager.h"
#include "game/coloring/coloring_config.h"
#include "game/coloring/coloring_fx.h"
#include "game/coloring/i_coloring_manager.h"
#include "game/configs/colors_config.h"
#include "game/configs/common_game_config.h"
#include "game/gun/pencil_gun.h"
#include "game/gun/pencil_gun_components_storage.h"
#include "game/gun/pencil_gun_shooting_trigger.h"
#include "game/gun/pencils_gun_aim.h"
#include "game/pencil/pencil.h"
#include "game/ui/tutorial/tutorial_widget.h"
#include "game/vibrations/vibrate_manager.h"
#include "gamecore/states/game_core_data_model.h"
#include "platform/camera/camera_state.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/render/renderer.h"

namespace game::gun {

// Any of these may stay null; each use below tests its pointer and leaves out only its own effect,
// such as the sound or the reward.
void PencilGunColoringController::Construct(platform::di::Container& container) {
    m_coloringConfig = container.TryResolve<coloring::ColoringConfig>();
    m_commonConfig = container.TryResolve<CommonGameConfig>();
    m_gameManagerData = container.TryResolve<gamecore::Main::DataModel>();
    m_audioManager = container.TryResolve<core::IAudioManager>();
    m_colorsConfig = container.TryResolve<ColorsConfig>();
}

void PencilGunColoringController::SetPaintBack(platform::Renderer* paintBack) {
    m_paintBack = platform::Ref<platform::Renderer>(paintBack);
}

platform::Renderer* PencilGunColoringController::PaintBack() const { return m_paintBack.Get(); }

PencilsGunAim* PencilGunColoringController::Aim() const {
    PencilGunComponentsStorage* components = m_components.Get();
    return components ? components->Aim() : nullptr;
}
PencilGunShootingTrigger* PencilGunColoringController::ShootingTrigger() const {
    PencilGunComponentsStorage* components = m_components.Get();
    return components ? components->ShootingTrigger() : nullptr;
}
PencilGun* PencilGunColoringController::Gun() const {
    PencilGunComponentsStorage* components = m_components.Get();
    return components ? components->Gun() : nullptr;
}

// SetPaintBack has to come first, since the marker takes its plane from the back plane here. The
// storage is kept before Aim() and ShootingTrigger() are called, as both return null without it.
void PencilGunColoringController::Initialize(PencilGunComponentsStorage& components,
                                             const GameData::ColoringProgress* progress,
                                             IColoringManager& coloringManager) {
    InitializeInternal(progress);
    m_components = platform::Ref<PencilGunComponentsStorage>(components);
    m_coloringManager = &coloringManager;
    // Without a back plane the marker keeps its place; shots still go to slots near it.
    PencilsGunAim* aim = Aim();
    m_aimPlaced = aim && aim->Initialize(m_paintBack.Get());
    if (PencilGunShootingTrigger* trigger = ShootingTrigger()) {
        const platform::Ref<PencilGunColoringController> self(*this);
        // The lambda holds a Ref, not `this`, so a tick that arrives after the controller is
        // destroyed does nothing.
        m_shootSubscription = trigger->EventTimeToShoot.Connect([self] {
            if (PencilGunColoringController* controller = self.Get()) controller->OnTimeToShoot();
        });
    }
    m_pictureBrush = std::make_unique<PencilGunPictureBrush>(GetEngine(), m_parts, components.IlluminationFx(),
                                                             components.IlluminationRoot());
}

// With the manager pointer cleared, a shot that lands later may still colour its slot but adds no
// reward, saves nothing and reports no finish.
void PencilGunColoringController::DeInitialize() {
    m_shootSubscription.Reset();
    for (auto& [id, entry] : m_fxes) {
        // Stopped before the map is cleared, because a running FxRoutine erases its own entry from
        // the same map.
        if (entry.Routine) StopRoutine(entry.Routine);
        if (platform::GameObject* fx = entry.Object.Get()) GetEngine().Destroy(*fx);
    }
    m_fxes.clear();
    if (m_pictureBrush) m_pictureBrush->DestroyAllIllumination();
    m_coloringManager = nullptr;
}

// The interval restarts on every switch, so time gathered before a pause in shooting does not
// count towards the next shot.
void PencilGunColoringController::SetInputActive(bool active) {
    if (PencilsGunAim* aim = Aim()) aim->SetIsActive(active);
    if (PencilGunShootingTrigger* trigger = ShootingTrigger()) {
        trigger->ResetTime();
        trigger->SetEnabled(active);
    }
}

// Switching off leaves m_finishing alone, which Finish relies on; only switching on clears it.
void PencilGunColoringController::SetIsActive(bool active) {
    SetInputActive(active);
    PencilGunComponentsStorage* components = m_components.Get();
    if (!active) {
        m_isActive = false;
        if (TutorialWidget* tutorial = components ? components->Tutorial() : nullptr) tutorial->DisablePanel();
        return;
    }
    if (m_pictureBrush) m_pictureBrush->TryCreateIllumination();
    m_isActive = true;
    m_finishing = false;
    if (TutorialWidget* tutorial = components ? components->Tutorial() : nullptr)
        tutorial->EnablePanel(TutorialHandType::Infinity, TutorialDisplayData::FromBottomToTop(0.5f, 300.0f));
    PencilsGunAim* aim = Aim();
    PencilGun* gun = Gun();
    // The marker starts where the barrel already points, so the cannon does not jump to another
    // aim on the first Update.
    if (aim && gun && m_aimPlaced) aim->SetPositionByRay(gun->GetShootRay());
}

void PencilGunColoringController::Update() {
    if (!m_isActive || IsPause) return;
    if (GetInput().GetKeyDown(platform::KeyCode::W)) {
        // Debug: the picture counts as complete, once the shots in the air have landed.
        Finish(true);
        return;
    }
    PencilsGunAim* aim = Aim();
    PencilGun* gun = Gun();
    if (gun && aim) gun->AimGun(aim->AimPosition());
    // Nothing to shoot and nothing on its way (activated with an empty cannon, or the
    // pencils jumping in were lost): the picture is lost rather than waited on for ever.
    if (gun && !m_finishing && gun->PencilsCount() == 0 && gun->PendingCount() == 0 && gun->ShotsInFlight() == 0)
        Finish(false);
}

// Every check that can refuse the shot comes before the slot is reserved, so a refused tick leaves
// no slot blocked.
void PencilGunColoringController::OnTimeToShoot() {
    PencilGun* gun = Gun();
    PencilsGunAim* aim = Aim();
    if (!m_isActive || !m_coloringManager || !gun || !aim || !m_pictureBrush) return;
    // An empty cannon fires nothing: no slot is taken and no finish follows.
    if (gun->PencilsCount() == 0) return;
    // The slot is looked up before a pencil is taken: with no free slot in reach the cannon keeps
    // its load.
    const PencilGunShootInfo info = m_pictureBrush->GetShootInfo(aim->AimPosition(), aim->AimRadius());
    if (!info.CanShoot()) return;
    pencil::Pencil* pencil = gun->RemovePencil();
    if (!pencil) return;
    m_coloringManager->RemovePencil(*pencil);
    const ColorType color = pencil->Color();
    // Counted before Reserve below, so 1 means this shot takes the last free slot. Counted
    // afterwards, the same case would give 0.
    const bool wouldPictureDrawn = m_pictureBrush->CountNotReservedParts() == 1;
    // Pencils still jumping in will be shot too: only then is this the last one.
    if (gun->PencilsCount() == 0 && gun->PendingCount() == 0)
        if (PencilGunShootingTrigger* trigger = ShootingTrigger()) {
            trigger->ResetTime();
            trigger->SetEnabled(false);
        }
    // Reserved at launch, not at landing. With a 0.4 s flight and 0.12 s between shots, others
    // leave at 0.12, 0.24 and 0.36 s while the first is in the air, and they must pick other
    // slots.
    m_pictureBrush->Reserve(info);
    const platform::Ref<PencilGunColoringController> self(*this);
    gun->Shoot(*pencil, info.ShootPosition(), [self, info, color, wouldPictureDrawn] {
        if (PencilGunColoringController* controller = self.Get()) controller->Landed(info, color, wouldPictureDrawn);
    });
}

// Runs once per shot on arrival, with the slot, colour and win flag fixed at launch, since the
// pencil's object does not outlast the landing.
void PencilGunColoringController::Landed(const PencilGunShootInfo& info, ColorType color, bool wouldPictureDrawn) {
    if (m_pictureBrush) m_pictureBrush->ColorPart(info);
    if (coloring::ColoringPart* part = info.TargetPart())
        if (platform::Transform* anchor = part->PointPosition(info.PointId())) ShowFx(*anchor, color);
    if (VibrateManager* vibrate = VibrateManager::Instance()) vibrate->Vibrate(VibrateType::Medium, true);
    if (m_audioManager) m_audioManager->PlaySound(HitSound, 1.0f, 0.0f);
    AddPartReward();
    if (m_coloringManager) m_coloringManager->SaveProgress();
    // A finish already under way (the debug key) decides the outcome itself.
    if (m_finishing || !m_coloringManager) return;
    const PencilGun* gun = Gun();
    // Holds only once the gun no longer counts the landing shot among those in flight; pencils
    // still jumping in also keep the picture open.
    const bool cannonDone = !gun || (gun->PencilsCount() == 0 && gun->PendingCount() == 0 && gun->ShotsInFlight() == 0);
    // The win is tested first: when the last pencil fills the last slot both conditions are true,
    // and the picture counts as won.
    if (wouldPictureDrawn) m_coloringManager->Finish(true);
    else if (cannonDone) m_coloringManager->Finish(false);
}

void PencilGunColoringController::ShowFx(platform::Transform& anchor, ColorType color) {
    platform::Handle<platform::GameObject> fx = GetEngine().GetTemplates().Instantiate(m_desc.FxProto, &anchor);
    platform::GameObject* object = fx.Get();
    if (!object) return;
    const glm::vec3 forward = GetTransform().Forward();
    object->GetTransform().SetRotation(platform::camera::LookRotation(forward, glm::vec3(0.0f, 1.0f, 0.0f)));
    // Moved slightly along the controller's forward axis so the effect does not lie in the same
    // plane as the slot.
    object->GetTransform().SetPosition(anchor.Position() + kFxOffset * forward);
    const glm::vec4 tint = m_colorsConfig ? m_colorsConfig->GetTrailColor(color) : glm::vec4(1.0f);
    const int id = ++m_nextId;
    // Stored before the routine starts, because the routine may end at once and erase the entry.
    // The find below then leaves it erased, where operator[] would bring back an empty one.
    m_fxes[id] = {{}, fx};
    const platform::RoutineHandle handle = StartRoutine(FxRoutine(id, fx, tint));
    if (auto it = m_fxes.find(id); it != m_fxes.end()) it->second.Routine = handle;
}

// The parameters are taken by value because they must survive the waits between frames. An object
// without a ColoringFx is destroyed without waiting.
platform::Routine PencilGunColoringController::FxRoutine(int id, platform::Handle<platform::GameObject> fx, glm::vec4 color) {
    coloring::ColoringFx* effect = fx.Get() ? fx.Get()->GetComponent<coloring::ColoringFx>() : nullptr;
    if (effect) effect->SetColor(color);
    while (fx.Get() && effect && effect->IsPlaying()) co_await platform::NextFrame{};
    m_fxes.erase(id);
    if (platform::GameObject* object = fx.Get()) GetEngine().Destroy(*object);
}

void PencilGunColoringController::AddPartReward() {
    if (!m_gameManagerData || !m_coloringConfig || !m_coloringManager) return;
    // The picture in play is the manager's colouring index; the saved record may be gone.
    const int index = m_coloringManager->ColoringIndex();
    // Without the common config the colouring index itself serves as the picture id.
    const int pictureId = m_commonConfig ? m_commonConfig->GetColoringPictureId(index) : index;
    const coloring::ColoringItem* item = m_coloringConfig->GetColoringItemParams(pictureId);
    const auto& session = m_gameManagerData->LastSessionData();
    if (!item || !session) return;
    // Adds to the session's running profit, so with a PartReward of 2 five hits give 10.
    session->GetOrCreateWidgetArgs<gamecore::MoneyProfitData>()->SoftMoneyProfit += item->PartReward;
}

// m_finishing is set after SetIsActive and before the routine starts; until the routine clears it,
// Landed reports no result of its own.
void PencilGunColoringController::Finish(bool isWin) {
    SetIsActive(false);
    m_finishing = true;
    StartRoutine(FinishAfterShots(isWin));
}

platform::Routine PencilGunColoringController::FinishAfterShots(bool isWin) {
    // Waits at least one frame even with nothing in the air, so the manager's Finish is never
    // called from inside Update.
    do {
        co_await platform::NextFrame{};
    } while (Gun() && Gun()->ShotsInFlight() > 0);
    m_finishing = false;
    if (m_coloringManager) m_coloringManager->Finish(isWin);
}

}  // namespace game::gun
