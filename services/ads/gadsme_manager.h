#pragma once
// In-game ads on placement objects of the colouring area. Started with the colouring's
// camera when the colouring is set up for a level (only while "gadsme_enabled" is on) and
// stopped when it is taken down; a filled placement shows the one placement object that
// shares its parent.

#include <vector>

#include "game/coloring/i_coloring_ad_placements.h"
#include "platform/common/subscription.h"
#include "platform/di/inject.h"
#include "platform/engine/ref.h"
#include "platform/render/camera.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
namespace platform::ads {
class IInGameAdsSdk;
}
namespace game {
class CommonGameConfig;
}

namespace services {

class GadsmeManager final : public game::coloring::IColoringAdPlacements {
public:
    using Inject = platform::di::Inject<platform::di::Optional<game::CommonGameConfig>, platform::ads::IInGameAdsSdk>;
    GadsmeManager(game::CommonGameConfig* commonGameConfig, platform::ads::IInGameAdsSdk& sdk);

    // The objects an ad can be shown on (the level templates' placement objects).
    void AddPlacement(platform::GameObject& placement);
    void ClearPlacements() { m_bannerPlacements.clear(); }

    void Init(platform::Camera* mainCamera) override;
    void DeInit() override;
    void OnPlacementLoaded(platform::Transform* placementParent);

    platform::Camera* CameraInUse() const { return m_camera.Get(); }

private:
    std::vector<platform::Handle<platform::GameObject>> m_bannerPlacements;
    game::CommonGameConfig* m_commonGameConfig;
    platform::ads::IInGameAdsSdk& m_sdk;
    platform::Ref<platform::Camera> m_camera;
    platform::Subscription m_placementLoaded;
};

}  // namespace services
