/*
 * Assembles the start-up object tree in code: one root with a camera, a loading screen and a
 * splash under it, all handed to a CoreLoader on that same root. Child objects are made first and
 * their components stored in the controllers' fields, so each controller is filled in before the
 * loader receives it. Both screens are left inactive. The loader is constructed last, once its own
 * fields are set.
 */
#include "core/loading/startup_scene.h"

#include "core/loading/core_loader.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace core {

CoreLoader& StartupScene::Build(platform::Scene& scene, platform::di::Container& project,
                                const std::string& gameTitle) {
    platform::GameObject& root = scene.CreateGameObject("CoreLoader");
    platform::Engine& engine = root.GetEngine();
    // Parents each new object through its transform, so everything made here hangs off the root.
    auto child = [&](platform::GameObject& parent, const char* name) -> platform::GameObject& {
        return engine.CreateGameObject(name, &parent.GetTransform());
    };

    platform::GameObject& camera = child(root, "LoaderCamera");

    platform::GameObject& loadingObject = child(root, "LoadingScreen");
    loadingObject.AddComponent<platform::ui::Canvas>();
    auto& bar = child(loadingObject, "ProgressBar").AddComponent<platform::ui::Slider>();
    auto& percent = child(loadingObject, "Percent").AddComponent<platform::ui::Text>();
    auto& icon = child(loadingObject, "GameIcon").AddComponent<platform::ui::Image>();
    platform::GameObject& logo = child(loadingObject, "Logo");
    platform::GameObject& gameName = child(loadingObject, "GameName");
    gameName.AddComponent<platform::ui::Text>().SetText(gameTitle);
    auto& loading = loadingObject.AddComponent<LoadingScreenController>();
    loading.m_progressBar = bar;
    loading.m_percent = percent;
    loading.m_usePercents = true;
    loading.m_gameIcon = icon;
    loading.m_androidIcon = "icon_android";
    loading.m_iosIcon = "icon_ios";
    loading.m_velbrookLogo = logo.GetHandle();
    loading.m_gameNameText = gameName.GetHandle();
    // Switched off only after the children, the controller and its fields are in place.
    loadingObject.SetActive(false);

    platform::GameObject& splashObject = child(root, "Splash");
    auto& animator = splashObject.AddComponent<platform::anim::Animator>(SplashScreenController::DefaultController());
    auto& splash = splashObject.AddComponent<SplashScreenController>();
    splash.m_animator = animator;
    splashObject.SetActive(false);

    auto& loader = root.AddComponent<CoreLoader>();
    loader.m_camera = camera.GetHandle();
    loader.m_loadingScreenController = loading;
    loader.m_splashScreenController = splash;
    // The logo config is optional: with nothing bound, the loader's field keeps its initial value.
    if (auto* logoConfig = project.TryResolve<LoadingLogoConfig>()) loader.m_loadingLogoConfig = *logoConfig;
    // Runs after the field assignments above, so Construct can already use the camera and both
    // screens.
    loader.Construct(project.Resolve<IWaitersController>(), project.Resolve<AppSubLoadersController>());
    return loader;
}

}  // namespace core
