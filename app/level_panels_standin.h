#pragma once
// Plain stand-ins for the level's four panels, registered only where the game has no
// template and no catalogue entry of its own for them: a HUD with its play button
// ("PlayButton"; an instant start presses it at once), the upgrades panel with its close
// button ("CloseButton") and the pencil-case offer with "VideoButton" and
// "NoThanksButton" (the video is granted at once). Once the real panels are registered
// under the panel table's keys these do nothing.

namespace platform {
class TemplateRegistry;
namespace assets {
class AssetStore;
}
}  // namespace platform

namespace app {

struct LevelPanelsStandIn {
    // Registers what is missing; returns how many panels it stood in for.
    static int RegisterMissing(platform::TemplateRegistry& templates, platform::assets::AssetStore& assets);
};

}  // namespace app
