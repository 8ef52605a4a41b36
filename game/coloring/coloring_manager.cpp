/*
 * Runs the colouring phase of a level as a chain of pictures. Initialize places the picture named
 * by the saved record, Activate lets it take taps, and the picture controller reports back through
 * Finish, where a win starts the Completion routine and anything else ends the phase. Completion
 * swaps in the next picture or, with no pencils left, ends the phase and leaves m_needNewPicture
 * set for ContinueColoring. m_id is the index of the picture in play and m_controller refers to
 * its placed object. Initialize has to come before Activate, as it supplies both the level and the
 * controller.
 */
#include "game/coloring/coloring_manager.h"

#include <algorithm>

#include "core/contracts/i_audio_manager.h"
#include "core/ui/injected_template.h"
#include "core/ui/ui_manager.h"
#include "core/utils/saved_counts.h"
#include "game/camera/camera_manager.h"
#include "game/coloring/coloring_config.h"
#include "game/coloring/coloring_controller.h"
#include "game/coloring/coloring_part.h"
#include "game/coloring/coloring_fx.h"
#include "game/coloring/i_coloring_ad_placements.h"
#include "game/configs/common_game_config.h"
#include "game/gun/pencil_gun.h"
#include "game/gun/pencil_gun_coloring_controller.h"
#include "game/gun/pencil_gun_components_storage.h"
#include "game/pencil/pencil.h"
#include "game/player/player_controller.h"
#include "game/progress/game_data_model.h"
#include "gamecore/states/game_core_data_model.h"
#include "platform/assets/asset_store.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/tween/tweens.h"

namespace game {

using coloring::ColoringItem;
using coloring::IColoringController;

ColoringManager::ColoringManager(ColoringManagerDesc desc) : m_desc(std::move(desc)) {}

void ColoringManager::Construct(platform::di::Container& container) {
    m_container = &container;
    m_gameData = container.TryResolve<GameDataModel>();
    m_coloringConfig = container.TryResolve<coloring::ColoringConfig>();
    m_commonConfig = container.TryResolve<CommonGameConfig>();
    m_gameManagerData = container.TryResolve<gamecore::Main::DataModel>();
    m_audioManager = container.TryResolve<core::IAudioManager>();
    m_adPlacements = container.TryResolve<coloring::IColoringAdPlacements>();
    // Bound picture assets win over the asset store. With neither, m_assets stays null here and
    // CreateController fills in an empty set.
    if (auto* assets = container.TryResolve<coloring::PictureAssets>()) {
        // The container owns it; the templates only borrow it.
        m_assets = std::shared_ptr<coloring::PictureAssets>(assets, [](coloring::PictureAssets*) {});
    } else if (auto* store = container.TryResolve<platform::assets::AssetStore>()) {
        m_assets = coloring::PictureAssets::FromStore(*store);
    }
}

void ColoringManager::SetParts(platform::Transform* root, platform::Camera* camera,
                               platform::ParticleSystem* winParticleSystem) {
    m_root = root ? root->GetGameObject().GetHandle() : platform::Handle<platform::GameObject>{};
    m_camera = platform::Ref<platform::Camera>(camera);
    m_winParticleSystem = platform::Ref<platform::ParticleSystem>(winParticleSystem);
}

void ColoringManager::SetGunComponents(gun::PencilGunComponentsStorage* components) {
    m_pencilGunComponents = platform::Ref<gun::PencilGunComponentsStorage>(components);
}

gun::PencilGunComponentsStorage* ColoringManager::PencilGunComponents() const { return m_pencilGunComponents.Get(); }

// Null in Default mode even when the gun's pieces exist, so callers can use this one check to
// choose between the cannon and the tap route.
gun::PencilGun* ColoringManager::Gun() const {
    gun::PencilGunComponentsStorage* components = m_pencilGunComponents.Get();
    return m_mode == Mode::PencilGun && components ? components->Gun() : nullptr;
}

// Pencils still jumping count too: with an empty squad, 0 loaded and 2 pending, the answer is
// true. Completion relies on this to go on to the next picture instead of ending the phase.
bool ColoringManager::HasPencilsLeft() const {
    if (const player::PlayerController* player = Player(); player && !player->IsEmpty()) return true;
    const gun::PencilGun* gun = Gun();
    return gun && (gun->PencilsCount() > 0 || gun->PendingCount() > 0);
}

// Falls back to this object both when no root was set and when the root has since been destroyed,
// as the handle then gives null.
platform::Transform& ColoringManager::Root() const {
    if (platform::GameObject* root = m_root.Get()) return root->GetTransform();
    return GetTransform();
}

bool ColoringManager::HasPictures() const { return m_coloringConfig && !m_coloringConfig->Items().empty(); }

// Turns the colouring index into a picture id through the play order; without CommonGameConfig the
// index itself serves as the id. Null means there is no such picture, and callers have to handle
// that.
const ColoringItem* ColoringManager::ItemAt(int index) const {
    if (!m_coloringConfig) return nullptr;
    const int id = m_commonConfig ? m_commonConfig->GetColoringPictureId(index) : index;
    return m_coloringConfig->GetColoringItemParams(id);
}

coloring::IColoringController* ColoringManager::ColoringController() const { return m_controller.Get(); }

// The level and m_isInited are set before the check for pictures, so that a level without pictures
// can still be told that its colouring is finished when Activate skips the phase.
void ColoringManager::Initialize(IColoringLevel& levelInfo, Mode mode) {
    m_mode = mode;
    m_levelInfo = &levelInfo;
    m_isInited = true;
    m_needNewPicture = false;
    // The gun's pieces are made for the first gun finale of the level, so a level that
    // colours by taps carries none of them.
    if (mode == Mode::PencilGun && !m_pencilGunComponents.Get())
        m_pencilGunComponents = platform::Ref<gun::PencilGunComponentsStorage>(
            gun::BuildPencilGunComponents(GetGameObject(), m_desc.Picture.Width));
    if (gun::PencilGunComponentsStorage* components = m_pencilGunComponents.Get())
        components->GetGameObject().SetActive(m_mode == Mode::PencilGun);
    if (!HasPictures()) {
        platform::Log::Error("ColoringManager: there are no pictures to colour; the colouring is skipped");
        return;
    }

    m_progress.reset();
    if (m_gameData && m_gameData->Data().Progress) {
        m_progress = *m_gameData->Data().Progress;
        // A negative index in a damaged record would name no picture of the gallery.
        const int savedId = m_progress->Id;
        m_id = std::clamp(savedId, 0, core::SavedCounts::Max);
        if (savedId < 0)
            platform::Log::Warning(platform::Str("ColoringManager: the saved picture index ", savedId,
                                                 " is below 0; picture 0 is coloured"));
        // A changed picture restarts blank under the same index.
        if (!ProgressFits(*m_progress)) {
            if (savedId < 0)
                platform::Log::Warning(platform::Str("ColoringManager: the coloured parts saved under picture index ",
                                                     savedId, " do not fit picture 0 and are dropped"));
            m_progress.reset();
        }
    }
    // Remembered before CreateController and SaveProgress run, because SaveProgress fills
    // m_progress. A picture started blank is written out at once, so the record matches the
    // regions on screen before the first slot is coloured.
    const bool hadProgress = m_progress.has_value();
    CreateController(hadProgress ? &*m_progress : nullptr);
    if (!hadProgress) SaveProgress();

    if (CameraManager* rig = CameraManager::Instance()) rig->SetCameraFollow(CameraName, &Root().GetGameObject());
    if (m_adPlacements) m_adPlacements->Init(m_camera.Get());
}

// A record fits when it has one entry per part and each entry has one flag per slot: parts of 4, 6
// and 2 slots need lists of exactly those lengths. An empty Parts list fails for a picture that
// has parts, which is how Completion makes the next level open its picture blank.
bool ColoringManager::ProgressFits(const GameData::ColoringProgress& progress) const {
    const ColoringItem* item = ItemAt(m_id);
    if (!item) return false;
    const auto& parts = item->Picture.Parts;
    if (progress.Parts.size() != parts.size()) return false;
    for (size_t i = 0; i < parts.size(); ++i)
        if (static_cast<int>(progress.Parts[i].UnlockParts.size()) != parts[i].SlotCount()) return false;
    return true;
}

// Registers the picture's template for the current mode, instantiates it under Root and hands the
// progress to the controller found on it; null progress means a blank picture. m_controller is
// replaced only on success, so after a failure it still holds what it held before.
void ColoringManager::CreateController(const GameData::ColoringProgress* progress) {
    const ColoringItem* item = ItemAt(m_id);
    if (!item) return;
    platform::Engine& engine = GetEngine();
    if (!m_assets) m_assets = std::make_shared<coloring::PictureAssets>(nullptr);
    coloring::ColoringFx::EnsureDefaultTemplate(engine.GetTemplates());
    coloring::PictureTemplateDesc pictureDesc = m_desc.Picture;
    pictureDesc.PencilGun = m_mode == Mode::PencilGun;
    const std::string key = coloring::RegisterPictureTemplate(engine.GetTemplates(), *item, m_assets, pictureDesc);
    // Going through the container gives the new components their services; the plain instantiation
    // serves a manager that was never constructed with one.
    const platform::Handle<platform::GameObject> picture =
        m_container ? core::InstantiateInjected(*m_container, engine, key, &Root())
                    : engine.GetTemplates().Instantiate(key, &Root());
    platform::GameObject* object = picture.Get();
    if (m_mode == Mode::PencilGun) {
        auto* controller = object ? object->GetComponent<gun::PencilGunColoringController>() : nullptr;
        if (controller && m_pencilGunComponents.Get()) {
            controller->Initialize(*m_pencilGunComponents.Get(), progress, *this);
            m_controller = platform::Ref<IColoringController>(controller);
            return;
        }
    } else if (auto* controller = object ? object->GetComponent<coloring::ColoringController>() : nullptr) {
        controller->Initialize(*this, m_camera.Get(), progress, m_desc.Throwing);
        m_controller = platform::Ref<IColoringController>(controller);
        return;
    }
    platform::Log::Error(platform::Str("ColoringManager: picture ", item->Id, " could not be placed"));
    // An object without the controller this mode needs could not be coloured or finished, so it is
    // removed instead of being left in the scene.
    if (object) engine.Destroy(*object);
}

// DeInitialize comes first, while the controller still exists, so that it can stop its effects and
// let go of this manager before its object is destroyed.
void ColoringManager::DestroyController(IColoringController* controller) {
    if (!controller) return;
    controller->DeInitialize();
    GetEngine().Destroy(controller->GetGameObject());
}

// With a cannon and a picture, activation waits until the pencils are loaded; otherwise it happens
// within this call. In both cases the controller goes active first, then the HUD record goes out,
// then onActivated runs.
void ColoringManager::Activate(const player::Vazivod& pencils, std::function<void()> onActivated) {
    IColoringController* controller = m_controller.Get();
    if (gun::PencilGun* gun = Gun(); gun && controller) {
        if (m_audioManager) m_audioManager->PlaySound(PencilBoxSound, 1.0f, 0.0f);
        // The pencils leave the squad for the cannon: they count as the cannon's now.
        const player::Vazivod loading = pencils;
        // The loop walks a copy, because RemovePencil changes the player's squad and the map
        // passed in may be that same squad. The copy is also what the cannon receives afterwards.
        for (const auto& [color, list] : loading)
            for (const auto& ref : list)
                if (pencil::Pencil* p = ref.Get()) RemovePencil(*p);
        const platform::Ref<ColoringManager> self(*this);
        // The callback can run after this manager is gone, so it holds a reference that it checks,
        // not a bare this. The controller is looked up again for the same reason: the picture may
        // have been replaced while the pencils were jumping.
        gun->MovePencilsToGun(loading, [self, onActivated = std::move(onActivated)] {
            ColoringManager* manager = self.Get();
            if (!manager) return;
            if (IColoringController* loaded = manager->m_controller.Get()) loaded->SetIsActive(true);
            manager->UpdateHud(HudPanelData::SecondPhaseStateType::Active, 0);
            if (onActivated) onActivated();
        });
        return;
    }
    if (controller) controller->SetIsActive(true);
    UpdateHud(HudPanelData::SecondPhaseStateType::Active, 0);
    if (onActivated) onActivated();
    if (controller) return;
    // Nothing to colour: the phase ends on the next frame, after the caller has
    // entered it.
    if (GetGameObject().ActiveInHierarchy()) StartRoutine(FinishWithoutPicture());
    else Finish(false);
}

platform::Routine ColoringManager::FinishWithoutPicture() {
    co_await platform::NextFrame{};
    Finish(false);
}

// m_needNewPicture is set when a picture was completed with no pencils left. Completion(true) then
// does just the change of picture, as the win effect, the reward and the wait were already played.
// With no flag and no controller there is nothing to go on with, and the phase ends.
void ColoringManager::ContinueColoring() {
    if (m_needNewPicture) {
        m_needNewPicture = false;
        m_completion = StartRoutine(Completion(true));
        return;
    }
    if (IColoringController* controller = m_controller.Get()) controller->SetIsActive(true);
    else Finish(false);
}

void ColoringManager::SetPause(bool pause) {
    if (IColoringController* controller = m_controller.Get()) controller->IsPause = pause;
}

void ColoringManager::LevelCompleted() {
    if (m_mode != Mode::PencilGun) return;
    if (gun::PencilGunComponentsStorage* components = m_pencilGunComponents.Get())
        platform::tween::Scale(components->GetTransform(), 0.0f, kGunShrinkTime)->SetEase(platform::tween::Ease::InBack);
}

// The flag makes a second call do nothing. Once m_levelInfo is null, Player() gives null too, so
// RemovePencil has no effect and FinishLevelColoring just raises its event.
void ColoringManager::DeInitialize() {
    if (!m_isInited) return;
    if (IColoringController* controller = m_controller.Get()) controller->DeInitialize();
    if (m_adPlacements) m_adPlacements->DeInit();
    m_levelInfo = nullptr;
    m_isInited = false;
}

// The old record is dropped first and a blank one for the new index is saved last, once the new
// controller's parts exist to be read. An id of -1 becomes 0.
void ColoringManager::SetPictureById(int id) {
    if (!HasPictures()) return;
    if (m_gameData) {
        m_gameData->Data().Progress.reset();
        SaveGameData();
    }
    m_progress.reset();
    m_id = std::clamp(id, 0, core::SavedCounts::Max);
    // A completion still waiting would wake up later, raise m_id and replace the picture chosen
    // here.
    if (m_completion) StopRoutine(m_completion);
    m_completion = {};
    DestroyController(m_controller.Get());
    m_controller = {};
    CreateController(nullptr);
    SaveProgress();
}

bool ColoringManager::IsControllerActive() const {
    const IColoringController* controller = m_controller.Get();
    return controller && controller->IsActive();
}

void ColoringManager::SetControllerActive(bool active) {
    if (IColoringController* controller = m_controller.Get()) controller->SetIsActive(active);
}

player::PlayerController* ColoringManager::Player() const { return m_levelInfo ? m_levelInfo->Player() : nullptr; }

// Taps go off first in both cases. A win needs a controller to start the change of picture;
// without one, or without a win, the phase ends and m_needNewPicture is cleared, so a later
// ContinueColoring resumes the same picture.
void ColoringManager::Finish(bool isWin) {
    if (IColoringController* controller = m_controller.Get()) controller->SetIsActive(false);
    if (isWin && m_controller.Get()) {
        m_completion = StartRoutine(Completion(false));
        return;
    }
    m_needNewPicture = false;
    FinishLevelColoring();
}

// Rebuilds the whole record from the live regions instead of patching the old one. A region that
// no longer exists still adds an empty entry, which keeps the later entries at their own part
// index.
void ColoringManager::SaveProgress() {
    IColoringController* controller = m_controller.Get();
    if (!controller) return;
    GameData::ColoringProgress progress;
    progress.Id = m_id;
    for (const auto& ref : controller->Parts()) {
        GameData::ColoringPartProgress part;
        if (const coloring::ColoringPart* region = ref.Get()) part.UnlockParts = region->UnlockParts();
        progress.Parts.push_back(std::move(part));
    }
    // Copied here first, since the local record is moved into the game data below. ProgressInUse
    // therefore stays current even without a GameDataModel.
    m_progress = progress;
    if (!m_gameData) return;
    m_gameData->Data().Progress = std::move(progress);
    SaveGameData();
}

void ColoringManager::FinishLevelColoring() {
    if (m_levelInfo) m_levelInfo->FinishColoring();
    EventColoringFinished.Raise();
}

void ColoringManager::SaveGameData() {
    if (m_gameData) m_gameData->Save();
}

void ColoringManager::RemovePencil(pencil::Pencil& pencil) {
    if (auto* player = Player()) player->Remove(pencil);
}

void ColoringManager::UpdateHud(HudPanelData::SecondPhaseStateType state, int reward) {
    HudPanelData data;
    data.ColoringReward = reward;
    data.SecondPhaseState = state;
    EventHudUpdated.Raise(data);
}

// Runs from a win (false) or from ContinueColoring (true). For a win it shows the effect and
// reward, waits, and then either ends the phase for lack of pencils or falls through to the
// picture change, which both entries share.
platform::Routine ColoringManager::Completion(bool continueColoring) {
    using State = HudPanelData::SecondPhaseStateType;
    // The gallery's record of the picture just completed.
    if (m_gameData) {
        const int items = m_coloringConfig ? static_cast<int>(m_coloringConfig->Items().size()) : 0;
        // An index past the end of the list is stored as -1: with 5 pictures, index 4 is stored as
        // 4 and index 5 as -1.
        m_gameData->Data().LastUnlockPictureId = m_id < items ? m_id : -1;
        SaveGameData();
    }
    // Taken before CreateController overwrites m_controller; it is the way back to the old
    // picture, to slide it out and destroy it.
    const platform::Ref<IColoringController> previous = m_controller;
    const ColoringItem* item = ItemAt(m_id);
    const int fullReward = item ? item->FullReward : 0;

    if (!continueColoring) {
        if (platform::ParticleSystem* fx = m_winParticleSystem.Get()) fx->Play();
        // The reward is added to the session's profit, so several pictures completed in one
        // session add up. It sits in the win branch so that a change resumed through
        // ContinueColoring does not pay a second time.
        if (m_gameManagerData && m_gameManagerData->LastSessionData())
            m_gameManagerData->LastSessionData()->GetOrCreateWidgetArgs<gamecore::MoneyProfitData>()->SoftMoneyProfit +=
                fullReward;
        UpdateHud(State::Completing, fullReward);
        co_await platform::WaitSeconds{m_desc.DelayAfterWin};
        // Pencils in the cannon (or jumping in) are pencils left, as the squad's are.
        if (!HasPencilsLeft()) {
            // The next level opens the next picture: its empty parts fail the load check.
            if (m_gameData) {
                auto& progress = m_gameData->Data().Progress;
                if (!progress) progress = GameData::ColoringProgress{m_id, {}};
                // Only the stored record moves on here: after picture 3 it holds index 4 with no
                // parts, while m_id stays 3. If the phase continues in this level,
                // Completion(true) raises m_id to 4 itself and saves the same index.
                progress->Id = core::SavedCounts::Increment(std::max(progress->Id, 0));
                progress->Parts.clear();
                SaveGameData();
            }
            // The flag and the cleared handle come before FinishLevelColoring, because whoever
            // hears of the finish could call ContinueColoring at once. It needs the flag set, and
            // clearing the handle later would lose the routine it had just started.
            m_needNewPicture = true;
            m_completion = {};
            FinishLevelColoring();
            co_return;
        }
    }

    // The index goes up before CreateController, which looks the picture up by m_id, and the save
    // comes last because it reads the new controller's parts.
    m_id = core::SavedCounts::Increment(m_id);
    CreateController(nullptr);
    SaveProgress();
    IColoringController* next = m_controller.Get();
    const float offset = m_desc.NextItemOffset;
    if (IColoringController* old = previous.Get()) {
        platform::Transform& transform = old->GetTransform();
        platform::tween::Move(transform, transform.Position() + glm::vec3(offset, 0.0f, 0.0f), m_desc.MoveItemsTime);
    }
    // If the new picture could not be placed, m_controller still refers to the old one, which must
    // not be treated as the incoming picture.
    if (next && next != previous.Get()) {
        platform::Transform& transform = next->GetTransform();
        // With the default offset of 4, the new picture starts at x -4 from the root and slides to
        // local zero, while the old one moves by +4. Local zero is the root's position because
        // CreateController places pictures under Root.
        transform.SetPosition(Root().Position() - glm::vec3(offset, 0.0f, 0.0f));
        platform::tween::MoveLocal(transform, glm::vec3(0.0f), m_desc.MoveItemsTime);
    }
    UpdateHud(State::Changing, fullReward);
    co_await platform::WaitSeconds{m_desc.MoveItemsTime};

    // Both references are read again after the wait, as either object may have been destroyed
    // meanwhile. The new picture takes taps only now, so no pencil is thrown at it while it
    // slides.
    if (IColoringController* old = previous.Get(); old && old != m_controller.Get()) DestroyController(old);
    if (IColoringController* controller = m_controller.Get()) controller->SetIsActive(true);
    m_completion = {};
    UpdateHud(State::Active, 0);
}

}  // namespace game
