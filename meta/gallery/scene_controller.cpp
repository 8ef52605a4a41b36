/*
 * Runs the open gallery: it sets up the rooms, turns taps and panel picks into reveals, room moves
 * or shop visits, and keeps the panel and cameras in step. A selection blends to the slot's
 * camera, waits out the blend, opens the shop, and on its hiding blends back to the room. The
 * moving and shopping flags guard these phases, so a new selection or room move is refused until
 * the way back is finished. Delayed steps run as tweens kept in one list, which lets closing
 * cancel them. Construct must precede Initialize, and DeInitialize undoes the light, panel and
 * room setup.
 */
#include "meta/gallery/scene_controller.h"

#include <algorithm>

#include "core/modules/modules_controller.h"
#include "core/modules/user/user.h"
#include "core/ui/panels/coins_panel.h"
#include "core/ui/ui_manager.h"
#include "game/progress/game_data_model.h"
#include "meta/gallery/gallery_builder.h"
#include "meta/gallery/ui/meta_game_panel.h"
#include "meta/gallery/slots/picture_model.h"
#include "meta/shop/shop_item_config.h"
#include "meta/shop/shop_module.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/tween/tweens.h"
#include "platform/ui/ui_event_system.h"

namespace meta::gallery {

namespace {

// A camera missing from the mixer, null included, falls back to index 0, so the result is a usable
// child index unless the mixer is empty.
int IndexAmongChildren(const platform::camera::MixingCamera& mixer, const platform::camera::VirtualCamera* camera) {
    const auto children = mixer.ChildCameras();
    const auto found = std::find(children.begin(), children.end(), camera);
    return found == children.end() ? 0 : static_cast<int>(found - children.begin());
}

platform::camera::VirtualCamera* ChildAt(const platform::camera::MixingCamera& mixer, int index) {
    const auto children = mixer.ChildCameras();
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<size_t>(index)];
}

void SetLight(const platform::Ref<platform::Light>& light, bool on) {
    if (platform::Light* l = light.Get()) l->SetEnabled(on);
}

}  // namespace

void SceneController::Construct(platform::di::Container& container) {
    m_container = &container;
    m_user = container.TryResolve<core::User>();
    m_ui = platform::Ref<core::UIManager>(container.TryResolve<core::UIManager>());
    m_gameData = container.TryResolve<game::GameDataModel>();
    m_modules = container.TryResolve<core::ModulesController>();
}

platform::camera::CameraBrain* SceneController::Brain() const {
    platform::Camera* camera = m_cameraComponent.Get();
    return camera ? camera->GetGameObject().GetComponent<platform::camera::CameraBrain>() : nullptr;
}

void SceneController::Initialize() {
    m_isClosing = false;
    m_isCanPlay = true;
    m_isCanShopping = true;
    m_isShopping = false;
    m_isMoving = false;
    m_activeCamera = {};
    SetLight(m_sceneLightComponent, false);
    SetLight(m_metaGameLightComponent, true);
    // Comes before ClearPendingReveal, which asks the income whether it runs and may start it;
    // both need the record linked here.
    m_passiveIncome->Init(m_desc.PassiveIncome, m_gameData, &GetEngine().GetTime().WallClock());
    if (VisitorReactionsController* reactions = m_visitorsReactions.Get()) reactions->Initialize();
    ClearPendingReveal();
    // The rooms must be set up before the panel data is built: it lists the current room's items
    // and the highest reachable room, both chosen here.
    ApplyPictures();
    if (platform::camera::CameraBrain* brain = Brain(); brain && m_mixingCamera.Get()) {
        brain->Activate(*m_mixingCamera.Get(), 0.0f);
        brain->Cut();
    }
    if (core::UIManager* ui = m_ui.Get()) {
        m_panelShown = false;
        m_pendingPanelData.reset();
        platform::Ref<SceneController> self(this);
        ui->ShowPanel(GalleryTemplateKeys::PanelKey, GetMetaPanelData(false, true), m_panelContainer ? m_panelContainer : m_container,
                                       [self] {
                                           SceneController* scene = self.Get();
                                           if (!scene) return;
                                           // Set before the queued data is passed on, or
                                           // ShowPanelData could queue it again.
                                           scene->m_panelShown = true;
                                           if (auto pending = std::move(scene->m_pendingPanelData))
                                               scene->ShowPanelData(std::move(pending));
                                       });
        ui->ShowPanel<core::CoinsPanel>();
    }
}

// Keeps the waiting id when some room has a frame for it. Otherwise it does the bookkeeping of a
// reveal: clears the id, starts the income if it is off and at least one picture is complete, and
// saves.
void SceneController::ClearPendingReveal() {
    if (!m_gameData) return;
    game::GameData& data = m_gameData->Data();
    if (data.LastUnlockPictureId == -1) return;
    for (const auto& room : m_rooms)
        if (room.Get() && room.Get()->FindPicture(data.LastUnlockPictureId)) return;
    // No frame could be tapped for it: the menu would stay hidden for good.
    platform::Log::Warning(platform::Str("The gallery has no frame for picture ", data.LastUnlockPictureId,
                                         " waiting for its reveal: counted as revealed"));
    data.LastUnlockPictureId = -1;
    if (!m_passiveIncome->IsRunning() && data.Progress && data.Progress->Id > 0) m_passiveIncome->FirstPictureOpened();
    m_gameData->Save();
}

// Pending tweens and shop subscriptions go first, so neither a camera timer can open the shop nor
// the shop's hiding start the way back while the gallery is being taken down. The lights end the
// opposite way round from Initialize.
void SceneController::DeInitialize() {
    m_isClosing = true;
    KillTweens();
    m_shopShow.Reset();
    m_shopHide.Reset();
    m_shopOperation.Reset();
    if (VisitorReactionsController* reactions = m_visitorsReactions.Get()) reactions->DeInitialize();
    for (const auto& room : m_rooms)
        if (RoomController* r = room.Get()) r->DeInitialize();
    m_currentRoom = {};
    m_currentPicture = {};
    m_currentDecor = {};
    m_activeCamera = {};
    m_isMoving = false;
    m_isShopping = false;
    m_pendingPanelData.reset();
    if (core::UIManager* ui = m_ui.Get(); ui && ui->IsShow(GalleryTemplateKeys::PanelKey))
        ui->HidePanel(GalleryTemplateKeys::PanelKey);
    SetLight(m_sceneLightComponent, true);
    SetLight(m_metaGameLightComponent, false);
}

void SceneController::OnDestroy() { KillTweens(); }

// Opens on the last room holding a completed picture: with rooms 0 and 1 unlocked and 2 locked,
// the current room and the maximum both become 1. With none unlocked it is the first room and
// index 0. Room cameras are matched by position, so the mixer's children must stand in the same
// order as m_rooms.
void SceneController::ApplyPictures() {
    m_currentRoom = m_rooms.empty() ? platform::Ref<RoomController>{} : m_rooms.front();
    m_maxRoomIndex = 0;
    for (size_t i = 0; i < m_rooms.size(); ++i) {
        RoomController* room = m_rooms[i].Get();
        if (!room) continue;
        room->Initialize(*this, static_cast<int>(i));
        if (room->UnlockRoom()) {
            m_currentRoom = m_rooms[i];
            m_maxRoomIndex = static_cast<int>(i);
        }
    }
    if (platform::camera::MixingCamera* mixer = m_mixingCamera.Get()) {
        // Every room camera, not only the last current one: a move cut off by the last
        // closing may have left two with weight.
        for (platform::camera::VirtualCamera* child : mixer->ChildCameras()) mixer->SetWeight(*child, 0.0f);
        if (auto* target = ChildAt(*mixer, m_maxRoomIndex)) mixer->SetWeight(*target, 1.0f);
    }
    m_currentRoomCameraIndex = m_maxRoomIndex;
}

int SceneController::CurrentRoomIndex() const {
    for (size_t i = 0; i < m_rooms.size(); ++i)
        if (m_rooms[i] == m_currentRoom) return static_cast<int>(i);
    return 0;
}

// Builds a fresh snapshot from the current room and the record, so callers change m_currentRoom or
// LastUnlockPictureId before calling. Locked pictures are left out of the list, while decorations
// are listed whether or not the room is unlocked. The callbacks hold a Ref and do nothing once it
// yields no scene.
std::shared_ptr<MetaGamePanelData> SceneController::GetMetaPanelData(bool isItemSelected, bool isVisible) {
    auto data = std::make_shared<MetaGamePanelData>();
    if (RoomController* room = m_currentRoom.Get()) {
        for (const auto& picture : room->m_pictures)
            if (picture.Get() && picture.Get()->IsUnlock()) data->GalleryItems.emplace_back(picture.Get());
        for (const auto& decor : room->m_decorations)
            if (decor.Get()) data->GalleryItems.emplace_back(decor.Get());
    }
    data->IsVisible = isVisible;
    data->IsItemSelected = isItemSelected;
    data->MaxRooms = m_maxRoomIndex;
    data->CurrentRoom = CurrentRoomIndex();
    data->IsTutorial = m_gameData && m_gameData->Data().LastUnlockPictureId != -1;
    data->TutorialPosition = GetTutorialPosition();
    platform::Ref<SceneController> self(this);
    data->OnChangeRoom = [self](int index) {
        if (SceneController* scene = self.Get()) scene->OnChangeRoom(index);
    };
    data->OnSelectItem = [self](const std::string& uiId) {
        if (SceneController* scene = self.Get()) scene->OnSelectItem(uiId);
    };
    data->PassiveIncome = m_passiveIncome;
    data->Scene = self;
    return data;
}

// Zero stands both for no picture waiting and for one whose frame is not in the current room;
// IsTutorial in the panel data tells the two apart.
glm::vec3 SceneController::GetTutorialPosition() const {
    if (!m_gameData || m_gameData->Data().LastUnlockPictureId == -1) return glm::vec3(0.0f);
    RoomController* room = m_currentRoom.Get();
    PictureItem* picture = room ? room->FindPicture(m_gameData->Data().LastUnlockPictureId) : nullptr;
    return picture ? picture->GetTransform().Position() : glm::vec3(0.0f);
}

void SceneController::ShowPanelData(std::shared_ptr<MetaGamePanelData> data) {
    core::UIManager* ui = m_ui.Get();
    if (!ui) return;
    // Until the show has placed the panel an update would be dropped: it goes on once shown.
    if (!m_panelShown && !ui->TryGetPanel<MetaGamePanel>()) {
        // Only the newest data is kept; an update is a full snapshot, so the older one it replaces
        // is not needed.
        m_pendingPanelData = std::move(data);
        return;
    }
    ui->UpdatePanelById(GalleryTemplateKeys::PanelKey, std::move(data));
}

void SceneController::Update() {
    for (const platform::Touch& touch : GetEngine().GetInput().Touches())
        if (touch.Phase == platform::TouchPhase::Ended) TapVerification(touch.Position);
}

void SceneController::TapVerification(glm::vec2 screen) {
    // Touches over the UI are left to the panel, which reports its own picks through OnSelectItem;
    // without this check one touch could also select a slot behind the panel.
    if (platform::ui::UIEventSystem::IsPointerOverUI(screen)) return;
    if (m_isShopping || IsMoving()) return;
    if (!m_gameData || !m_gameData->Data().Progress) return;
    platform::Camera* camera = WorldCamera();
    if (!camera) return;
    platform::physics::RaycastHit hit;
    auto& world = GetEngine().GetExtension<platform::physics::PhysicsWorld>();
    if (!world.Raycast(camera->ScreenPointToRay(screen), hit) || !hit.Collider) return;
    // The slot's own collider; a skin's model may bring colliders of its own below it.
    platform::GameObject& object = hit.Collider->GetGameObject();
    if (auto* picture = object.GetComponentInParent<PictureItem>())
        OnSelectPicture(*picture);
    else if (auto* decor = object.GetComponentInParent<DecorationItem>())
        OnSelectDecoration(*decor);
}

void SceneController::OnSelectItem(const std::string& uiId) {
    RoomController* room = m_currentRoom.Get();
    if (!room) return;
    if (PictureItem* picture = room->GetPictureItem(uiId))
        OnSelectPicture(*picture);
    else if (DecorationItem* decor = room->GetDecorationItem(uiId))
        OnSelectDecoration(*decor);
}

// There are three outcomes. A picture waiting for its reveal is revealed and saved without a
// camera move. The selection is ignored while this picture's reveal runs, another picture waits or
// the picture is not complete: progress id 3 admits pictures 0 to 2. Otherwise the camera blends
// to the frame and the shop opens.
void SceneController::OnSelectPicture(PictureItem& picture) {
    if (!m_isCanShopping) return;
    // A selection during another camera move or in the shop would tangle the blends.
    if (IsMoving() || m_isShopping) return;
    if (!m_gameData) return;
    game::GameData& data = m_gameData->Data();
    if (picture.NeedUnlock()) {
        // Any reveal starts the income while it is off (two pictures may finish in one level).
        if (!m_passiveIncome->IsRunning()) m_passiveIncome->FirstPictureOpened();
        // Cleared before the panel data is built, since GetMetaPanelData derives the tutorial
        // state from it.
        data.LastUnlockPictureId = -1;
        ShowPanelData(GetMetaPanelData(false, true));
        if (RoomController* room = m_currentRoom.Get()) room->UnlockPicture(picture);
        picture.UnlockPicture();
        m_gameData->Save();
        return;
    }
    if (picture.IsUnlocking() || data.LastUnlockPictureId != -1) return;
    if (!data.Progress || picture.PictureId() >= data.Progress->Id) return;
    m_currentPicture = platform::Ref<PictureItem>(picture);
    RoomController* room = m_currentRoom.Get();
    BeginSelection(room ? room->m_pictureMixingCamera.Get() : nullptr, picture.Camera());
    platform::Ref<SceneController> self(this);
    // With no step callback this is a plain wait of BlendTime, the same time the brain is given
    // for its blend, so the shop opens as the camera arrives.
    Timer(nullptr, [self] {
        if (SceneController* scene = self.Get()) {
            scene->m_isMoving = false;
            scene->m_activeCamera = {};
            scene->ShowShop(ShopItemType::Frame);
        }
    });
}

void SceneController::OnSelectDecoration(DecorationItem& decor) {
    if (!m_isCanShopping || IsMoving() || m_isShopping) return;
    // A waiting reveal comes first: no decoration can be selected until it is done.
    if (m_gameData && m_gameData->Data().LastUnlockPictureId != -1) return;
    m_currentDecor = platform::Ref<DecorationItem>(decor);
    RoomController* room = m_currentRoom.Get();
    BeginSelection(room ? room->m_decorationMixingCamera.Get() : nullptr, decor.Camera());
    platform::Ref<SceneController> self(this);
    const ShopItemType type = decor.ItemType();
    Timer(nullptr, [self, type] {
        if (SceneController* scene = self.Get()) {
            scene->m_isMoving = false;
            scene->m_activeCamera = {};
            scene->ShowShop(type);
        }
    });
}

// Marks the scene as moving and sends the panel data that makes it invisible, then weights the
// slot's camera before its mixer is activated, so the blend heads for that camera from the start.
// Without a mixer there is no blend, yet the caller's timer still opens the shop.
void SceneController::BeginSelection(platform::camera::MixingCamera* mixer, platform::camera::VirtualCamera* camera) {
    m_activeCamera = platform::Ref<platform::camera::VirtualCamera>(camera);
    m_isMoving = true;
    m_isCanPlay = false;
    ShowPanelData(GetMetaPanelData(true, false));
    if (!mixer) return;
    if (camera) mixer->SetWeight(*camera, 1.0f);
    if (platform::camera::CameraBrain* brain = Brain()) brain->Activate(*mixer, m_desc.BlendTime);
}

// Fills the shop arguments from whichever slot is current: picture 7 gives ExtId 7, a decoration
// in room 2 gives the room id 2, and -1 means neither. The way back then starts either when the
// shop hides after showing or when the show fails.
void SceneController::ShowShop(ShopItemType type) {
    m_isShopping = true;
    auto args = std::make_shared<ShopModule::ShowArgs>();
    args->ItemType = type;
    args->ExtId = -1;
    if (PictureItem* picture = m_currentPicture.Get()) {
        args->ExtId = picture->PictureId();
        args->DefaultSkin = picture->DefaultSkin();
    } else if (DecorationItem* decor = m_currentDecor.Get()) {
        args->ExtId = m_currentRoom.Get() ? m_currentRoom.Get()->Id() : -1;
        args->DefaultSkin = decor->DefaultSkin();
    }
    if (m_user) args->CurrentLevel = m_user->Data().CurrentLevelIndex().Value();
    platform::Ref<SceneController> self(this);
    args->OnChangeItem = [self](const ShopItemConfig* config) {
        if (SceneController* scene = self.Get()) scene->OnItemChanged(config);
    };
    std::shared_ptr<core::ShowModuleOperation> operation;
    if (m_modules) {
        // Connected before the show is requested, so a show reported during that call is not
        // missed.
        m_shopShow = m_modules->OnModuleShowEvent.Connect([self](core::Module& module) {
            if (SceneController* scene = self.Get()) scene->OnShopModuleShow(module);
        });
        operation = m_modules->TryShowModule(ShopModuleName, args);
    }
    if (!operation) {
        // Without a shop the gallery must not stay in its shopping state.
        platform::Log::Warning(platform::Str("The gallery's shop '", ShopModuleName, "' cannot show: back to the room"));
        ReturnFromShop();
        return;
    }
    m_shopOperation = operation->Completed().Connect([self](core::ICommand&, bool success) {
        SceneController* scene = self.Get();
        // A live m_shopHide means the shop did show, and its hiding brings the gallery back;
        // returning here too would start the way back twice.
        if (!scene || success || !scene->m_isShopping || scene->m_shopHide) return;
        platform::Log::Warning(platform::Str("The gallery's shop '", ShopModuleName, "' did not show: back to the room"));
        scene->ReturnFromShop();
    });
}

// Swaps the show subscription for a hide one, so only a hide that follows the shop's own show ends
// the visit. Events from other modules are filtered out by type name.
void SceneController::OnShopModuleShow(core::Module& module) {
    if (module.TypeName() != ShopModuleName || !m_modules) return;
    m_shopShow.Reset();
    platform::Ref<SceneController> self(this);
    m_shopHide = m_modules->OnModuleHideEvent.Connect([self](core::Module& hidden) {
        if (SceneController* scene = self.Get()) scene->OnShopModuleHide(hidden);
    });
}

void SceneController::OnShopModuleHide(core::Module& module) {
    if (module.TypeName() != ShopModuleName) return;
    m_shopHide.Reset();
    ReturnFromShop();
}

// Drops the slot camera's weight, points the brain at the room mixer and waits out the blend. The
// current slot is cleared at once, but the shopping flag stays up until the timer ends, so nothing
// new can be selected on the way back. Failed shows come through here as well.
void SceneController::ReturnFromShop() {
    m_shopShow.Reset();
    m_shopOperation.Reset();
    RoomController* room = m_currentRoom.Get();
    if (PictureItem* picture = m_currentPicture.Get()) {
        m_activeCamera = platform::Ref<platform::camera::VirtualCamera>(picture->Camera());
        if (auto* mixer = room ? room->m_pictureMixingCamera.Get() : nullptr; mixer && picture->Camera())
            mixer->SetWeight(*picture->Camera(), 0.0f);
    } else if (DecorationItem* decor = m_currentDecor.Get()) {
        m_activeCamera = platform::Ref<platform::camera::VirtualCamera>(decor->Camera());
        if (auto* mixer = room ? room->m_decorationMixingCamera.Get() : nullptr; mixer && decor->Camera())
            mixer->SetWeight(*decor->Camera(), 0.0f);
    }
    // Both are cleared because ShowShop looks at the picture first and OnItemChanged at the
    // decoration first; a leftover of the other kind would get the next visit's arguments or skin
    // wrong.
    m_currentPicture = {};
    m_currentDecor = {};
    m_isMoving = true;
    if (platform::camera::CameraBrain* brain = Brain(); brain && m_mixingCamera.Get())
        brain->Activate(*m_mixingCamera.Get(), m_desc.BlendTime);
    platform::Ref<SceneController> self(this);
    Timer(nullptr, [self] {
        SceneController* scene = self.Get();
        if (!scene) return;
        scene->ShowPanelData(scene->GetMetaPanelData(false, true));
        scene->m_activeCamera = {};
        scene->m_isMoving = false;
        scene->m_isShopping = false;
        scene->m_isCanPlay = true;
    });
}

void SceneController::OnItemChanged(const ShopItemConfig* config) {
    if (DecorationItem* decor = m_currentDecor.Get()) {
        decor->ApplySkin(config);
        return;
    }
    PictureItem* picture = m_currentPicture.Get();
    if (!picture) return;
    // Compared before ApplySkin, which may replace the current config. A null on either side
    // counts as a different frame and plays the pop.
    const ShopItemConfig* shown = picture->CurrentConfig();
    const bool same = config && shown && config->Id() == shown->Id();
    picture->ApplySkin(config);
    if (same) return;
    // Another frame pops in.
    PictureModel* model = picture->CurrentModel();
    if (!model) return;
    platform::Transform& transform = model->GetTransform();
    // Ends a pop still running on this model, so two tweens do not fight over its scale when items
    // change quickly. The new pop joins m_tweens, where closing can kill it.
    platform::tween::KillTarget(&transform);
    transform.SetLocalScale(glm::vec3(0.0f));
    auto pop = platform::tween::Scale(transform, glm::vec3(1.0f), 0.4f);
    pop->SetEase(platform::tween::Ease::OutBack).SetTarget(&transform);
    m_tweens.push_back(pop);
}

// Switches the current room at once but cross-fades the cameras over BlendTime: at factor 0.25 the
// old room's camera weighs 0.75 and the new one's 0.25. A negative index, one past the list or an
// empty slot is logged and ignored.
void SceneController::OnChangeRoom(int index) {
    if (IsMoving() || m_isShopping) return;
    if (index < 0 || index >= static_cast<int>(m_rooms.size()) || !m_rooms[static_cast<size_t>(index)].Get()) {
        platform::Log::Warning(platform::Str("The gallery has no room ", index, ": the move is ignored"));
        return;
    }
    platform::Ref<RoomController> previous = m_currentRoom;
    m_currentRoom = m_rooms[static_cast<size_t>(index)];
    platform::camera::MixingCamera* mixer = m_mixingCamera.Get();
    m_activeCamera = platform::Ref<platform::camera::VirtualCamera>(mixer ? ChildAt(*mixer, index) : nullptr);
    m_isMoving = true;
    const int target = mixer ? IndexAmongChildren(*mixer, m_activeCamera.Get()) : 0;
    platform::Ref<SceneController> self(this);
    Timer(
        [self, target](float factor) {
            SceneController* scene = self.Get();
            platform::camera::MixingCamera* m = scene ? scene->m_mixingCamera.Get() : nullptr;
            if (!m) return;
            if (auto* from = ChildAt(*m, scene->m_currentRoomCameraIndex)) m->SetWeight(*from, 1.0f - factor);
            if (auto* to = ChildAt(*m, target)) m->SetWeight(*to, factor);
        },
        [self, target, previous] {
            SceneController* scene = self.Get();
            if (!scene) return;
            if (platform::camera::MixingCamera* m = scene->m_mixingCamera.Get()) {
                // Writes the end weights outright, so the result does not depend on the last step
                // having reached exactly 1.
                if (auto* from = ChildAt(*m, scene->m_currentRoomCameraIndex); from && scene->m_currentRoomCameraIndex != target)
                    m->SetWeight(*from, 0.0f);
                if (auto* to = ChildAt(*m, target)) m->SetWeight(*to, 1.0f);
            }
            // Moves on only now, as the steps of the fade still need the old index to find the
            // camera they fade out.
            scene->m_currentRoomCameraIndex = target;
            if (RoomController* old = previous.Get()) old->DeActivate();
            scene->m_activeCamera = {};
            scene->m_isMoving = false;
        });
    ShowPanelData(GetMetaPanelData(false, true));
}

// Runs a value from 0 to 1 over BlendTime, calling step along the way and done at the end. The
// value lives on the heap, shared by getter and setter, because both outlive this call. Finished
// tweens are dropped from the list first, so it does not grow with each move.
platform::tween::TweenPtr SceneController::Timer(std::function<void(float)> step, std::function<void()> done) {
    std::erase_if(m_tweens, [](const platform::tween::TweenPtr& t) { return !t || !t->IsActive(); });
    auto factor = std::make_shared<float>(0.0f);
    auto tween = platform::tween::To<float>(
        [factor] { return *factor; },
        [factor, step = std::move(step)](float value) {
            *factor = value;
            if (step) step(value);
        },
        1.0f, m_desc.BlendTime);
    tween->OnComplete(std::move(done));
    m_tweens.push_back(tween);
    return tween;
}

void SceneController::KillTweens() {
    for (const auto& tween : m_tweens)
        if (tween) tween->Kill();
    m_tweens.clear();
}

}  // namespace meta::gallery
