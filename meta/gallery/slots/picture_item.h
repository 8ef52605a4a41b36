#pragma once
// One frame slot of a room, bound to a picture of the colouring sequence. It shows the
// frame skin the player has equipped for this picture, else its default skin (granted and
// equipped the first time), with the picture coloured in, covered, or covered and shining
// while it waits for its reveal.

#include <memory>
#include <string>

#include "core/ui/injectable_component.h"
#include "meta/gallery/slots/gallery_item.h"
#include "platform/engine/ref.h"

namespace platform::camera {
class VirtualCamera;
}  // namespace platform::camera

namespace core {
class RewardsResourcesManager;
class User;
}  // namespace core

namespace game {
class CommonGameConfig;
namespace coloring {
class ColoringConfig;
}  // namespace coloring
}  // namespace game

namespace meta {

class PictureModel;
class ShopConfig;
class ShopItemConfig;

struct PictureItemDesc {
    std::string UiId;
    int PictureId = 0;        // the slot's index in the colouring sequence
    std::string DefaultSkin;  // id of the default frame's ShopItemConfig
};

struct PictureItemParts {
    PictureModel* DefaultModel = nullptr;            // the frame placed in the scene, if any
    platform::GameObject* ModelRoot = nullptr;       // parent of instantiated frames
    platform::camera::VirtualCamera* Camera = nullptr;
};

class PictureItem final : public GalleryItem, public core::IInjectableComponent {
public:
    explicit PictureItem(PictureItemDesc desc = {});
    const PictureItemDesc& Desc() const { return m_desc; }
    void SetParts(const PictureItemParts& parts);

    // User, ShopConfig, CommonGameConfig, ColoringConfig, RewardsResourcesManager, and the
    // container the frames' templates are instantiated through.
    void Construct(platform::di::Container& container) override;

    int PictureId() const { return m_desc.PictureId; }
    const ShopItemConfig* DefaultSkin() const { return m_defaultConfig; }
    platform::camera::VirtualCamera* Camera() const;
    const ShopItemConfig* CurrentConfig() const { return m_currentConfig; }
    PictureModel* CurrentModel() const;
    bool IsUnlock() const { return m_isUnlock; }
    void SetIsUnlock(bool isUnlock) { m_isUnlock = isUnlock; }
    void SetIsManualUnlock(bool isManualUnlock) { m_isManualUnlock = isManualUnlock; }
    bool NeedUnlock() const { return m_isManualUnlock; }
    bool IsUnlocking() const;

    void Initialize(bool isUnlock, bool isManualUnlock);
    // The first frame skin of the shop's list equipped for this picture; else the default.
    void ApplySkin();
    // Rebuilds the frame from the skin's template; null keeps the frame as it is (logged).
    void ApplySkin(const ShopItemConfig* config);
    // The default skin owned and equipped for this picture, and saved, when it is not yet.
    void ApplyDefaultSkin();
    void UnlockPicture();
    void DeInitialize();
    platform::Transform* GetUiPoint() const override;

private:
    PictureItemDesc m_desc;
    platform::Ref<PictureModel> m_defaultModel;
    platform::Ref<PictureModel> m_currentModel;
    platform::Handle<platform::GameObject> m_modelRoot;
    platform::Ref<platform::camera::VirtualCamera> m_virtualCamera;

    platform::di::Container* m_container = nullptr;
    core::User* m_user = nullptr;
    const ShopConfig* m_shopConfig = nullptr;
    const game::CommonGameConfig* m_commonConfig = nullptr;
    const game::coloring::ColoringConfig* m_coloringConfig = nullptr;
    const core::RewardsResourcesManager* m_rewards = nullptr;
    const ShopItemConfig* m_defaultConfig = nullptr;
    const ShopItemConfig* m_currentConfig = nullptr;
    bool m_isUnlock = false;
    bool m_isManualUnlock = false;
};

}  // namespace meta
