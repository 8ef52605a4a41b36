#pragma once
// The gallery itself: its rooms built from the saved progress, the camera moves between
// the rooms, a picture and a decoration, taps on the frames (the reveal of the picture
// completed last, a visit to the shop for a slot), and the room panel's data. Only one of
// a room move, a selection and the shop runs at a time; a request during another is
// refused.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/modules/module.h"
#include "core/ui/injectable_component.h"
#include "meta/gallery/passive_income.h"
#include "meta/gallery/room_controller.h"
#include "meta/gallery/visitors/visitor_reactions.h"
#include "meta/gallery/visitors/visitors_controller.h"
#include "meta/gallery/ui/meta_game_panel_data.h"
#include "meta/shop/shop_types.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/mixing_camera.h"
#include "platform/common/subscription.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/tween/tween.h"
#include "core/ui/ui_manager.h"

namespace core {
class ModulesController;
class UIManager;
class User;
}  // namespace core

namespace meta::gallery {

struct SceneControllerDesc {
    float BlendTime = 1.0f;  // seconds of every camera move
    PassiveIncomeConfig PassiveIncome;
};

class SceneController final : public platform::Component, public core::IInjectableComponent, public IVisitorsScene {
public:
    static constexpr const char* ShopModuleName = "ShopModule";

    explicit SceneController(SceneControllerDesc desc = {}) : m_desc(std::move(desc)) {}
    const SceneControllerDesc& Desc() const { return m_desc; }

    // Set by the template.
    platform::Ref<platform::Light> m_sceneLightComponent;    // the level's, may be none
    platform::Ref<platform::Light> m_metaGameLightComponent;  // the gallery's
    std::vector<platform::Ref<RoomController>> m_rooms;
    platform::Ref<platform::Camera> m_cameraComponent;  // carries the brain
    platform::Ref<platform::camera::MixingCamera> m_mixingCamera;  // child i frames room i
    platform::Ref<VisitorReactionsController> m_visitorsReactions;

    void Construct(platform::di::Container& container) override;
    // The container the room panel is shown through (the level flow's, so its closing
    // completes the menu state); none: the one this was made by.
    void SetPanelContainer(platform::di::Container* container) { m_panelContainer = container; }

    void Initialize();
    void DeInitialize();
    void ApplyPictures();
    std::shared_ptr<MetaGamePanelData> GetMetaPanelData(bool isItemSelected, bool isVisible = true);
    glm::vec3 GetTutorialPosition() const;

    void OnSelectItem(const std::string& uiId);
    void OnChangeRoom(int index);
    void OnSelectPicture(PictureItem& picture);
    void OnSelectDecoration(DecorationItem& decor);
    // The shop tried on or granted a skin for the selected slot.
    void OnItemChanged(const ShopItemConfig* config);
    void OnGameStarting() { m_isCanShopping = false; }
    // Runs what a tap at that screen point does (Update calls it for a released pointer).
    void TapVerification(glm::vec2 screen);

    platform::Camera* WorldCamera() const { return m_cameraComponent.Get(); }
    bool IsCanPlay() const { return m_isCanPlay; }
    bool IsMoving() const { return m_isMoving; }
    bool IsShopping() const { return m_isShopping; }
    // From the start of DeInitialize until the next Initialize.
    bool IsClosing() const { return m_isClosing; }
    RoomController* CurrentRoom() const { return m_currentRoom.Get(); }
    int CurrentRoomIndex() const;
    int MaxRoomIndex() const { return m_maxRoomIndex; }
    PassiveIncomeController& PassiveIncome() { return *m_passiveIncome; }
    VisitorReactionsController* ReactionsController() const { return m_visitorsReactions.Get(); }
    VisitorReactionsController* VisitorReactions() override { return m_visitorsReactions.Get(); }
    const std::vector<platform::Ref<RoomController>>& Rooms() const { return m_rooms; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    platform::camera::CameraBrain* Brain() const;
    void ShowPanelData(std::shared_ptr<MetaGamePanelData> data);
    void BeginSelection(platform::camera::MixingCamera* mixer, platform::camera::VirtualCamera* camera);
    void ShowShop(ShopItemType type);
    void OnShopModuleShow(core::Module& module);
    void OnShopModuleHide(core::Module& module);
    void ReturnFromShop();
    void ClearPendingReveal();
    platform::tween::TweenPtr Timer(std::function<void(float)> step, std::function<void()> done);
    void KillTweens();

    SceneControllerDesc m_desc;
    core::User* m_user = nullptr;
    platform::Ref<core::UIManager> m_ui;  // a scene object: may go before this one
    game::GameDataModel* m_gameData = nullptr;
    core::ModulesController* m_modules = nullptr;
    platform::di::Container* m_container = nullptr;
    platform::di::Container* m_panelContainer = nullptr;

    platform::Ref<platform::camera::VirtualCamera> m_activeCamera;  // the camera of a move under way
    platform::Ref<RoomController> m_currentRoom;
    platform::Ref<PictureItem> m_currentPicture;
    platform::Ref<DecorationItem> m_currentDecor;
    int m_currentRoomCameraIndex = 0;
    int m_maxRoomIndex = 0;
    bool m_isCanShopping = true;
    bool m_isShopping = false;
    bool m_isCanPlay = true;
    bool m_isMoving = false;
    bool m_isClosing = false;  // a room move, a selection or the way back from the shop
    bool m_panelShown = false;  // the room panel's show has been requested and not completed
    std::shared_ptr<MetaGamePanelData> m_pendingPanelData;
    // Shared with the room panel's records: the panel may outlive the gallery's object.
    std::shared_ptr<PassiveIncomeController> m_passiveIncome = std::make_shared<PassiveIncomeController>();
    std::vector<platform::tween::TweenPtr> m_tweens;
    platform::Subscription m_shopShow;
    platform::Subscription m_shopHide;
    platform::Subscription m_shopOperation;
};

}  // namespace meta::gallery
