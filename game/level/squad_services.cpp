/*
 * Adapts the camera rig, the vibration manager and the level's spline to the interfaces of the
 * squad and the pencils, and registers services with the container. The camera and vibration
 * adapters hold no state: they ask for the manager's instance on each call, so a rig that appears
 * or goes later needs no rebinding. SplineTrackCurve is not bound here, since it is a component on
 * a scene object. The factory bindings gather configs and optional services once and share the one
 * result.
 */
#include "game/level/squad_services.h"

#include <memory>
#include <utility>
#include <vector>

#include "core/modules/user/user.h"
#include "game/camera/camera_manager.h"
#include "game/coloring/picture_template.h"
#include "game/configs/colors_config.h"
#include "game/configs/common_game_config.h"
#include "game/configs/epic_pencils_config.h"
#include "game/configs/pencil_reward_config.h"
#include "game/configs/upgrade_params_config.h"
#include "game/pencil/config_pencil_looks.h"
#include "game/pencil/pencil_assets.h"
#include "game/pencil/pencil_settings.h"
#include "game/player/squad_settings.h"
#include "game/progress/game_data_model.h"
#include "game/progress/temporary_reward.h"
#include "game/vibrations/vibrate_manager.h"
#include "platform/assets/asset_store.h"
#include "platform/di/container.h"
#include "platform/engine/game_object.h"
#include "platform/spline/spline_container.h"

namespace game {

namespace {
// Null when there is no rig and also when the rig has no current camera, so callers test this one
// pointer for both cases.
platform::camera::VirtualCamera* CurrentCamera() {
    CameraManager* rig = CameraManager::Instance();
    return rig ? rig->CurrentVirtualCamera() : nullptr;
}
}  // namespace

void CameraRigSquadCamera::SetPencilsCount(int count) {
    if (CameraManager* rig = CameraManager::Instance()) rig->SetPencilsCount(count);
}

void CameraRigSquadCamera::SetFollowAndLookAt(platform::Transform* target) {
    auto* camera = CurrentCamera();
    if (!camera) return;
    // A null target goes on as a null object to both calls, so follow and look-at change together.
    platform::GameObject* object = target ? &target->GetGameObject() : nullptr;
    camera->SetFollow(object);
    camera->SetLookAt(object);
}

glm::quat CameraRigSquadCamera::CurrentRotation() const {
    auto* camera = CurrentCamera();
    // glm::quat takes w first, so the fallback is the identity rotation.
    return camera ? camera->GetTransform().Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

void CameraRigSquadCamera::SetCurrentRotation(glm::quat rotation) {
    if (auto* camera = CurrentCamera()) camera->GetTransform().SetRotation(rotation);
}

void VibratePencilHaptics::VibrateMedium(bool isForce) {
    if (VibrateManager* manager = VibrateManager::Instance()) manager->Vibrate(VibrateType::Medium, isForce);
}

glm::vec3 SplineTrackCurve::PositionAt(float distance) const {
    const auto* spline = GetComponent<platform::spline::SplineContainer>();
    // Without a spline on this object every distance gives the same point, the object's own
    // position, and TangentAt gives its forward.
    return spline ? spline->EvaluatePositionAtDistance(distance) : GetTransform().Position();
}

glm::vec3 SplineTrackCurve::TangentAt(float distance) const {
    const auto* spline = GetComponent<platform::spline::SplineContainer>();
    return spline ? spline->EvaluateTangentAtDistance(distance) : GetTransform().Forward();
}

void BindSquadServices(platform::di::Container& container) {
    container.Bind<player::SquadCamera>().To<CameraRigSquadCamera>().AsSingle();
    container.Bind<pencil::PencilAssets>()
        .FromMethod([](platform::di::Container& c) {
            if (auto* store = c.TryResolve<platform::assets::AssetStore>()) return pencil::PencilAssets::FromStore(*store);
            // Without a store the keys stay unresolved and the models keep their own looks.
            return std::make_shared<pencil::PencilAssets>(nullptr, nullptr);
        })
        .AsSingle();
    // One for the run: pictures played again reuse their images and region shapes.
    container.Bind<coloring::PictureAssets>()
        .FromMethod([](platform::di::Container& c) {
            if (auto* store = c.TryResolve<platform::assets::AssetStore>()) return coloring::PictureAssets::FromStore(*store);
            return std::make_shared<coloring::PictureAssets>(nullptr);
        })
        .AsSingle();
    container.Bind<pencil::PencilHaptics>().To<VibratePencilHaptics>().AsSingle();
    container.Bind<pencil::PencilLooks>()
        .FromMethod([](platform::di::Container& c) {
            // Reward configs come first, then the epic items that have a config; duplicates are
            // not removed. The pointers own nothing, so the configs must live as long as the looks
            // that use them.
            std::vector<const PencilRewardConfig*> skins;
            for (auto* skin : c.ResolveAll<PencilRewardConfig>()) skins.push_back(skin);
            if (auto* epics = c.TryResolve<EpicPencilsConfig>())
                for (const auto& item : epics->Items)
                    if (item.Config) skins.push_back(item.Config.get());
            // ColorsConfig is the one required dependency here; the user and the temporary-reward
            // model are passed as null when unbound.
            return std::make_shared<ConfigPencilLooks>(c.Resolve<ColorsConfig>(), c.TryResolve<core::User>(),
                                                       std::move(skins), c.TryResolve<TemporaryReward::DataModel>());
        })
        .AsSingle();
    container.Bind<player::SquadSettings>()
        .FromMethod([](platform::di::Container& c) {
            // Read when the first squad is made: after start-up, so remote values are in.
            auto settings = std::make_shared<player::SquadSettings>();
            // Without the config the defaults of SquadSettings stand. The speeds are copied once,
            // so a later change in the config does not reach settings already made.
            if (auto* config = c.TryResolve<CommonGameConfig>()) {
                settings->PlayerForwardSpeed = config->playerForwardSpeed;
                settings->PlayerSideSpeed = config->playerSideSpeed;
            }
            return settings;
        })
        .AsSingle();
    container.Bind<pencil::PencilSettings>()
        .FromMethod([](platform::di::Container& c) {
            auto settings = std::make_shared<pencil::PencilSettings>();
            auto* upgrades = c.TryResolve<UpgradeParamsConfig>();
            auto* progress = c.TryResolve<GameDataModel>();
            // The source is set only if both are bound. It reads the upgrade level on each call,
            // so a level gained during the run counts without remaking the settings. Both captured
            // pointers must outlive the function.
            if (upgrades && progress)
                settings->UpgradeValueSource = [upgrades, progress] {
                    return upgrades->Get(UpgradeParamType::GrindingTime, progress->Data().GrindingTimeLevel).second;
                };
            return settings;
        })
        .AsSingle();
}

}  // namespace game
