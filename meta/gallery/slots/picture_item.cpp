/*
 * Keeps one frame slot dressed in a skin and tells the frame which picture to show and whether it
 * is covered. Initialize stores the two unlock flags and picks a skin; the ApplySkin overload
 * taking a config then replaces the frame and passes the flags and the colouring item to the new
 * model. Because the flags live here and not in the model, they survive each change of skin.
 * Construct must run before Initialize, as the skin lookup and the picture lookup use what it
 * resolves.
 */
#include "meta/gallery/slots/picture_item.h"

#include "core/modules/rewards/rewards_resources_manager.h"
#include "core/modules/user/user.h"
#include "game/coloring/coloring_config.h"
#include "game/configs/common_game_config.h"
#include "meta/gallery/slots/picture_model.h"
#include "meta/gallery/slots/skin_choice.h"
#include "meta/shop/shop_config.h"
#include "meta/shop/shop_item_config.h"
#include "platform/camera/virtual_camera.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace meta {

PictureItem::PictureItem(PictureItemDesc desc) : m_desc(std::move(desc)) { m_uiId = m_desc.UiId; }

void PictureItem::SetParts(const PictureItemParts& parts) {
    m_defaultModel = parts.DefaultModel;
    m_modelRoot = parts.ModelRoot;
    m_virtualCamera = parts.Camera;
}

void PictureItem::Construct(platform::di::Container& container) {
    m_container = &container;
    m_user = container.TryResolve<core::User>();
    m_shopConfig = container.TryResolve<ShopConfig>();
    m_commonConfig = container.TryResolve<game::CommonGameConfig>();
    m_coloringConfig = container.TryResolve<game::coloring::ColoringConfig>();
    m_rewards = container.TryResolve<core::RewardsResourcesManager>();
    // Reset first so a repeated Construct can't leave a default from an earlier container behind.
    m_defaultConfig = nullptr;
    if (m_rewards && !m_desc.DefaultSkin.empty()) m_defaultConfig = m_rewards->GetGiftConfig<ShopItemConfig>(m_desc.DefaultSkin);
    if (!m_defaultConfig)
        platform::Log::Error(platform::Str("The frame of picture ", m_desc.PictureId, " has no default skin '",
                                           m_desc.DefaultSkin, "'"));
}

platform::camera::VirtualCamera* PictureItem::Camera() const { return m_virtualCamera.Get(); }

PictureModel* PictureItem::CurrentModel() const {
    // A built frame wins over the one placed in the scene; the result is null when neither is
    // alive.
    if (PictureModel* current = m_currentModel.Get()) return current;
    return m_defaultModel.Get();
}

bool PictureItem::IsUnlocking() const {
    const PictureModel* model = CurrentModel();
    return model && model->IsUnlocking();
}

void PictureItem::Initialize(bool isUnlock, bool isManualUnlock) {
    // Both flags must be set before ApplySkin, which hands them to the model it builds.
    m_isUnlock = isUnlock;
    m_isManualUnlock = isManualUnlock;
    ApplySkin();
}

void PictureItem::ApplySkin() {
    const ShopItemConfig* chosen = nullptr;
    if (m_user && m_shopConfig && m_rewards)
        chosen = FindEquippedSkin(*m_user, *m_shopConfig, *m_rewards, ShopItemType::Frame, m_desc.PictureId);
    // The fallback both records the default for this picture and shows it, so a later lookup has
    // an equipped skin to find.
    if (!chosen) {
        chosen = m_defaultConfig;
        ApplyDefaultSkin();
    }
    ApplySkin(chosen);
}

void PictureItem::ApplyDefaultSkin() {
    if (!m_user || !m_defaultConfig) return;
    GrantDefaultSkin(*m_user, *m_defaultConfig, m_desc.PictureId);
}

void PictureItem::ApplySkin(const ShopItemConfig* config) {
    if (!config) {
        platform::Log::Error(platform::Str("The frame of picture ", m_desc.PictureId, " has no skin to show"));
        return;
    }
    // The old frame goes only after the null check above, so a missing config leaves the slot as
    // it was.
    if (PictureModel* model = CurrentModel()) GetEngine().Destroy(model->GetGameObject());
    m_currentModel.Reset();
    m_defaultModel.Reset();

    m_currentConfig = config;
    // Without a live root the frame is built under the slot's own transform.
    platform::GameObject* root = m_modelRoot.Get();
    platform::Handle<platform::GameObject> made =
        InstantiateSkin(m_container, GetEngine(), *config, root ? &root->GetTransform() : &GetTransform());
    PictureModel* model = made ? made->GetComponentInChildren<PictureModel>(true) : nullptr;
    if (made && !model) platform::Log::Error(platform::Str("The frame skin '", config->Id(), "' has no PictureModel"));
    // Assigned even when null, so no stale frame is reported: the scene's frame was dropped above
    // and CurrentModel then gives null.
    m_currentModel = model;
    if (!model) return;

    const game::coloring::ColoringItem* item = nullptr;
    if (m_coloringConfig) {
        // The slot's index is translated to a colouring id when the common config is there;
        // otherwise the index itself is the id, so slot 3 looks up item 3.
        const int id = m_commonConfig ? m_commonConfig->GetColoringPictureId(m_desc.PictureId) : m_desc.PictureId;
        item = m_coloringConfig->GetColoringItemParams(id);
    }
    model->Initialize(item, m_isUnlock, m_isManualUnlock);
}

void PictureItem::UnlockPicture() {
    // Cleared even if there is no frame, so a skin applied later isn't covered again: flags true
    // and true become true and false, which the model shows as an open picture.
    m_isManualUnlock = false;
    if (PictureModel* model = CurrentModel()) model->UnlockPicture();
}

void PictureItem::DeInitialize() {
    // Only a built frame is destroyed here; one placed in the scene stays.
    if (PictureModel* model = m_currentModel.Get()) {
        model->DeInitialize();
        GetEngine().Destroy(model->GetGameObject());
    }
    m_currentModel.Reset();
}

platform::Transform* PictureItem::GetUiPoint() const {
    const PictureModel* model = CurrentModel();
    return model ? model->UiPoint() : nullptr;
}

}  // namespace meta
