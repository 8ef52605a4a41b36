/*
 * Keeps one decoration slot dressed in a skin. Construct looks up the services and the default
 * skin, Initialize stores the room id and picks a skin, and the ApplySkin overload taking a config
 * swaps the models under every live root. Construct and SetParts have to come before Initialize,
 * since the choice needs the resolved services and the build needs the roots. The slot holds
 * either the models placed in the scene or the ones it built, and m_hasCurrentModels tells which
 * list counts.
 */
#include "meta/gallery/slots/decoration_item.h"

#include "core/modules/rewards/rewards_resources_manager.h"
#include "core/modules/user/user.h"
#include "meta/gallery/slots/decoration_model.h"
#include "meta/gallery/slots/skin_choice.h"
#include "meta/shop/shop_config.h"
#include "meta/shop/shop_item_config.h"
#include "platform/camera/virtual_camera.h"
#include "platform/di/container.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace meta {

DecorationItem::DecorationItem(DecorationItemDesc desc) : m_desc(std::move(desc)) { m_uiId = m_desc.UiId; }

void DecorationItem::SetParts(const DecorationItemParts& parts) {
    m_defaultModels.assign(parts.DefaultModels.begin(), parts.DefaultModels.end());
    m_modelRoots.clear();
    for (platform::GameObject* root : parts.ModelRoots) m_modelRoots.emplace_back(root);
    m_virtualCamera = parts.Camera;
}

void DecorationItem::Construct(platform::di::Container& container) {
    // Kept because the skins are instantiated through it later, so the container must outlive this
    // slot's use of it.
    m_container = &container;
    m_user = container.TryResolve<core::User>();
    m_shopConfig = container.TryResolve<ShopConfig>();
    m_rewards = container.TryResolve<core::RewardsResourcesManager>();
    // Cleared first so that a repeated Construct can't keep a default from an earlier container.
    m_defaultConfig = nullptr;
    if (m_rewards && !m_desc.DefaultSkin.empty()) m_defaultConfig = m_rewards->GetGiftConfig<ShopItemConfig>(m_desc.DefaultSkin);
    if (!m_defaultConfig)
        platform::Log::Error(platform::Str("The decoration '", m_desc.UiId, "' has no default skin '", m_desc.DefaultSkin, "'"));
}

platform::camera::VirtualCamera* DecorationItem::Camera() const { return m_virtualCamera.Get(); }

std::vector<DecorationModel*> DecorationItem::CurrentModels() const {
    std::vector<DecorationModel*> models;
    // Dead references are skipped, so the result can be shorter than the number of roots and may
    // be empty.
    for (const auto& model : m_hasCurrentModels ? m_currentModels : m_defaultModels)
        if (DecorationModel* live = model.Get()) models.push_back(live);
    return models;
}

void DecorationItem::Initialize(int roomId) {
    // Set before ApplySkin, which uses the room id both to look up the equipped skin and to grant
    // the default one.
    m_roomId = roomId;
    ApplySkin();
}

void DecorationItem::ApplySkin() {
    const ShopItemConfig* chosen = nullptr;
    if (m_user && m_shopConfig && m_rewards) chosen = FindEquippedSkin(*m_user, *m_shopConfig, *m_rewards, m_desc.ItemType, m_roomId);
    // With nothing equipped, or a service unresolved, the default is recorded for the player and
    // then shown. If that is null too, the overload below logs it and leaves the models alone.
    if (!chosen) {
        chosen = m_defaultConfig;
        ApplyDefaultSkin();
    }
    ApplySkin(chosen);
}

void DecorationItem::ApplyDefaultSkin() {
    if (!m_user || !m_defaultConfig) return;
    GrantDefaultSkin(*m_user, *m_defaultConfig, m_roomId);
}

void DecorationItem::ApplySkin(const ShopItemConfig* config) {
    if (!config) {
        platform::Log::Error(platform::Str("The decoration '", m_desc.UiId, "' has no skin to show"));
        return;
    }
    // CurrentModels returns a copy, so the lists can be cleared afterwards. On the first call this
    // removes the models placed in the scene, on later ones those built here.
    for (DecorationModel* model : CurrentModels()) GetEngine().Destroy(model->GetGameObject());
    m_currentModels.clear();
    m_defaultModels.clear();
    m_hasCurrentModels = true;

    m_currentConfig = config;
    for (const auto& rootHandle : m_modelRoots) {
        platform::GameObject* root = rootHandle.Get();
        // A dead root or a failed build skips only that root: with three roots and one dead, two
        // models are made.
        if (!root) continue;
        platform::Handle<platform::GameObject> made = InstantiateSkin(m_container, GetEngine(), *config, &root->GetTransform());
        if (!made) continue;
        DecorationModel* model = made->GetComponentInChildren<DecorationModel>(true);
        if (!model) {
            platform::Log::Error(platform::Str("The decoration skin '", config->Id(), "' has no DecorationModel"));
            continue;
        }
        model->Initialize();
        m_currentModels.emplace_back(model);
    }
}

void DecorationItem::DeInitialize() {
    // Models placed in the scene are left alone if no skin was ever applied, and a second call
    // does nothing.
    if (!m_hasCurrentModels) return;
    for (const auto& model : m_currentModels)
        if (DecorationModel* live = model.Get()) {
            live->DeInitialize();
            GetEngine().Destroy(live->GetGameObject());
        }
    m_currentModels.clear();
    m_hasCurrentModels = false;
}

platform::Transform* DecorationItem::GetUiPoint() const {
    const std::vector<DecorationModel*> models = CurrentModels();
    return models.empty() ? nullptr : models.front()->UiPoint();
}

}  // namespace meta
