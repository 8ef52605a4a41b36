/*
 * Holds handles to placement objects, hides them on Init and shows one when the SDK reports a
 * loaded placement under the same parent. Objects must be added before Init for it to hide them.
 * DeInit drops the subscription and stops the SDK, but leaves the list and the objects' visibility
 * as they are.
 */
#include "services/ads/gadsme_manager.h"

#include "game/configs/common_game_config.h"
#include "platform/ads/in_game_ads_sdk.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"

namespace services {

GadsmeManager::GadsmeManager(game::CommonGameConfig* commonGameConfig, platform::ads::IInGameAdsSdk& sdk)
    : m_commonGameConfig(commonGameConfig), m_sdk(sdk) {}

void GadsmeManager::AddPlacement(platform::GameObject& placement) { m_bannerPlacements.push_back(placement.GetHandle()); }

void GadsmeManager::Init(platform::Camera* mainCamera) {
    for (const auto& placement : m_bannerPlacements)
        if (platform::GameObject* object = placement.Get()) object->SetActive(false);
    m_camera = platform::Ref<platform::Camera>(mainCamera);
    // With no config or the flag off, the placements are already hidden and the camera stored;
    // only the SDK is left unstarted.
    if (!m_commonGameConfig || !m_commonGameConfig->gadsmeEnabled) return;
    // Replacing the handle ends an earlier subscription: a second Init listens once.
    m_placementLoaded = m_sdk.PlacementLoaded.Connect([this](platform::Transform* parent) { OnPlacementLoaded(parent); });
    m_sdk.SetCamera(mainCamera);
    m_sdk.ClearStaticFlag();
    // The handler is connected by now, so a placement reported during Start is handled.
    m_sdk.Start();
    platform::Log::Info("In-game ads: started");
}

void GadsmeManager::DeInit() {
    m_placementLoaded.Reset();
    m_sdk.Stop();
}

void GadsmeManager::OnPlacementLoaded(platform::Transform* placementParent) {
    if (!placementParent) return;
    platform::GameObject* match = nullptr;
    int count = 0;
    for (const auto& placement : m_bannerPlacements) {
        platform::GameObject* object = placement.Get();
        if (!object || object->GetTransform().Parent() != placementParent) continue;
        match = object;
        ++count;
    }
    // Two objects under one parent give 2 and none gives 0; neither names a single object to show.
    if (count != 1) {
        platform::Log::Warning(platform::Str("In-game ads: ", count, " placement objects beside a loaded placement; none shown"));
        return;
    }
    match->SetActive(true);
}

}  // namespace services
