/*
 * Drives start-up as a chain of routines: LoadApp runs the waiters and then the sub-loaders,
 * Complete makes sure scene 1 is loaded, and StartScene unloads scene 0. The splash plays in a
 * routine of its own, and the load does not wait for it. Each way out of Complete and StartScene
 * goes through HideLoading, which announces the end of start-up. Construct has to be called before
 * Start, or nothing runs.
 */
#include "core/loading/core_loader.h"

#include "platform/common/subscription.h"
#include "platform/log/log.h"

namespace core {

void CoreLoader::Start() {
    // A second loader removes its own object and leaves the live one alone. The reference is empty
    // once that one is destroyed, so a later loader can take its place.
    if (CoreLoader* live = s_instance.Get(); live && live != this) {
        GetEngine().Destroy(GetGameObject());
        return;
    }
    s_instance = platform::Ref<CoreLoader>(this);
    // Detached first, so the kept object does not depend on a parent that goes with its scene.
    GetTransform().SetParent(nullptr);
    GetEngine().DontDestroyOnLoad(GetGameObject());
    if (!m_waiters || !m_subLoaders) {
        platform::Log::Error("CoreLoader was not given its controllers; start-up cannot run");
        return;
    }
    StartRoutine(Splash());
    StartRoutine(LoadApp());
}

platform::Routine CoreLoader::Splash() {
    SplashScreenController* splash = m_splashScreenController.Get();
    if (!splash) co_return;
    if (!UseVelbrookLoadings()) {
        splash->DeInitialize();
        co_return;
    }
    splash->Initialize();
    // The check that raises IsShow runs on the splash's frames, so wait for it to show
    // (bounded, in case it never does) before waiting for it to end.
    const float limit = splash->m_screenTime + SplashShowMargin;
    // With the default screen time of 2.5 the limit is 3.5 seconds, counted in unscaled time. The
    // reference is tested again each frame because the splash may be destroyed during the wait.
    float waited = 0.0f;
    while (m_splashScreenController && !m_splashScreenController->IsShow() && waited < limit) {
        co_await platform::NextFrame{};
        waited += GetTime().UnscaledDeltaTime();
    }
    while (m_splashScreenController && m_splashScreenController->IsShow()) co_await platform::NextFrame{};
    if (auto* s = m_splashScreenController.Get()) s->DeInitialize();
}

void CoreLoader::ChangeProgress(float target) {
    if (auto* loading = m_loadingScreenController.Get()) loading->ChangeProgress(target);
}

platform::Routine CoreLoader::LoadApp() {
    if (auto* loading = m_loadingScreenController.Get()) loading->Initialize(UseVelbrookLoadings());

    ChangeProgress(0.25f);
    auto waiters = m_waiters->GetWaitersLoader();
    waiters->Execute();
    while (!waiters->IsCompleted()) co_await platform::NextFrame{};

    ChangeProgress(0.55f);
    auto subLoaders = m_subLoaders->GetLoader();
    // Subscribed before Execute so that early progress is not missed. The sub-loaders fill the
    // last 45 percent of the bar: a mean of 0.5 gives 0.55 + 0.225 = 0.775.
    platform::Subscription progress = m_subLoaders->LoadingProgress().Subscribe(
        [this](float value) { ChangeProgress(0.55f + 0.45f * value); });
    subLoaders->Execute();
    while (!subLoaders->IsCompleted()) co_await platform::NextFrame{};

    // Both links are cut before Complete sets the target to 1, so a late progress change cannot
    // pull it back.
    m_subLoaders->Dispose();
    progress.Reset();
    m_loadFinished = true;
    StartRoutine(Complete());
}

platform::Routine CoreLoader::Complete() {
    ChangeProgress(1.0f);
    auto& scenes = GetEngine().GetScenes();
    platform::Scene* first = scenes.GetSceneByBuildIndex(0);
    // Scene 0 may already be gone, since ModulesAppSubLoader unloads it when another scene is
    // loaded. No hand-over is left to do then.
    if (!first || !first->IsLoaded()) {
        HideLoading();
        co_return;
    }
    // Whatever the build holds, the loading screen is hidden at the end.
    if (scenes.SceneCountInBuildSettings() <= 1) {
        platform::Log::Warning("The build holds one scene: start-up ends in the first scene");
        HideLoading();
        co_return;
    }
    platform::Scene* second = scenes.GetSceneByBuildIndex(1);
    if (!second || !second->IsLoaded()) {
        auto load = scenes.LoadSceneAsync(1, platform::LoadSceneMode::Additive);
        while (load && !load->IsDone()) co_await platform::NextFrame{};
        second = scenes.GetSceneByBuildIndex(1);
        if (!load || !load->Succeeded() || !second || !second->IsLoaded()) {
            platform::Log::Error("Scene 1 could not be loaded: start-up ends in the first scene");
            HideLoading();
            co_return;
        }
    }
    StartRoutine(StartScene());
}

platform::Routine CoreLoader::StartScene() {
    auto& scenes = GetEngine().GetScenes();
    if (platform::Scene* first = scenes.GetSceneByBuildIndex(0); first && first->IsLoaded()) {
        // The active scene is moved before the unload, so scene 0 is not the active one when it
        // goes.
        if (platform::Scene* second = scenes.GetSceneByBuildIndex(1)) scenes.SetActiveScene(*second);
        auto unload = scenes.UnloadSceneAsync(*first);
        while (unload && !unload->IsDone()) co_await platform::NextFrame{};
    }
    co_await platform::NextFrame{};
    HideLoading();
}

void CoreLoader::HideLoading() {
    if (auto* camera = m_camera.Get()) camera->SetActive(false);
    if (auto* loading = m_loadingScreenController.Get()) loading->DeInitialize();
    // Set before the signal, so a handler that asks IsLoadingHidden gets true.
    m_loadingHidden = true;
    LoadingHidden.Raise();
}

}  // namespace core
