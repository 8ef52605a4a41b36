#pragma once
// One decoration slot of a room (a decoration or a column): the skin the player has
// equipped for this room in the slot's category, else its default skin, built once under
// each of the slot's model roots so they re-skin together.

#include <string>
#include <vector>

#include "core/ui/injectable_component.h"
#include "meta/gallery/slots/gallery_item.h"
#include "meta/shop/shop_types.h"
#include "platform/engine/ref.h"

namespace platform::camera {
class VirtualCamera;
}  // namespace platform::camera

namespace core {
class RewardsResourcesManager;
class User;
}  // namespace core

namespace meta {

class DecorationModel;
class ShopConfig;
class ShopItemConfig;

struct DecorationItemDesc {
    std::string UiId;
    ShopItemType ItemType = ShopItemType::Decor;  // Decor or Column
    std::string DefaultSkin;                      // id of the default ShopItemConfig
};

struct DecorationItemParts {
    std::vector<DecorationModel*> DefaultModels;     // the models placed in the scene
    std::vector<platform::GameObject*> ModelRoots;   // one model of the skin under each
    platform::camera::VirtualCamera* Camera = nullptr;
};

class DecorationItem final : public GalleryItem, public core::IInjectableComponent {
public:
    explicit DecorationItem(DecorationItemDesc desc = {});
    const DecorationItemDesc& Desc() const { return m_desc; }
    void SetParts(const DecorationItemParts& parts);

    // User, ShopConfig, RewardsResourcesManager and the container templates go through.
    void Construct(platform::di::Container& container) override;

    ShopItemType ItemType() const { return m_desc.ItemType; }
    const ShopItemConfig* DefaultSkin() const { return m_defaultConfig; }
    const ShopItemConfig* CurrentConfig() const { return m_currentConfig; }
    platform::camera::VirtualCamera* Camera() const;
    int RoomId() const { return m_roomId; }
    void SetRoomId(int roomId) { m_roomId = roomId; }
    // The instantiated models when there are, else the ones placed in the scene (live ones).
    std::vector<DecorationModel*> CurrentModels() const;

    void Initialize(int roomId);
    void ApplySkin();
    // Rebuilds every model from the skin's template; null keeps them (logged).
    void ApplySkin(const ShopItemConfig* config);
    void ApplyDefaultSkin();
    void DeInitialize();
    platform::Transform* GetUiPoint() const override;

private:
    DecorationItemDesc m_desc;
    std::vector<platform::Ref<DecorationModel>> m_defaultModels;
    std::vector<platform::Ref<DecorationModel>> m_currentModels;
    bool m_hasCurrentModels = false;
    std::vector<platform::Handle<platform::GameObject>> m_modelRoots;
    platform::Ref<platform::camera::VirtualCamera> m_virtualCamera;

    platform::di::Container* m_container = nullptr;
    core::User* m_user = nullptr;
    const ShopConfig* m_shopConfig = nullptr;
    const core::RewardsResourcesManager* m_rewards = nullptr;
    const ShopItemConfig* m_defaultConfig = nullptr;
    const ShopItemConfig* m_currentConfig = nullptr;
    int m_roomId = 0;
};

}  // namespace meta
