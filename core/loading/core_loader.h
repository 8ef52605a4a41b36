#pragma once
// The start-up driver of the first scene: the splash and the loading screen while the
// waiters, then the sub-loaders, run; then the hand-over to the game's scenes.

#include "core/contracts/i_waiter.h"
#include "core/loading/app_sub_loaders_controller.h"
#include "core/loading/loading_logo_config.h"
#include "core/loading/loading_screen_controller.h"
#include "core/loading/splash_screen_controller.h"
#include "platform/engine/engine.h"
#include "platform/signal/signal.h"

namespace core {

class CoreLoader : public platform::Component {
public:
    // How long the splash may take to appear after its start, beyond its screen time.
    static constexpr float SplashShowMargin = 1.0f;

    void Construct(IWaitersController& waiters, AppSubLoadersController& subLoaders) {
        m_waiters = &waiters;
        m_subLoaders = &subLoaders;
    }

    // Scene wiring.
    platform::Ref<SplashScreenController> m_splashScreenController;
    platform::Ref<LoadingScreenController> m_loadingScreenController;
    platform::Handle<platform::GameObject> m_camera;
    LoadingLogoConfig m_loadingLogoConfig;

    const LoadingLogoConfig& GetLoadingLogoConfig() const { return m_loadingLogoConfig; }
    bool UseVelbrookLoadings() const { return m_loadingLogoConfig.UseVelbrookLoadings(); }
    void SetUseVelbrookLoadings(bool value) { m_loadingLogoConfig.SetUseVelbrookLoadings(value); }

    static CoreLoader* Instance() { return s_instance.Get(); }

    // True once the loading screen has been hidden (start-up is over).
    bool IsLoadingHidden() const { return m_loadingHidden; }
    bool IsLoadFinished() const { return m_loadFinished; }
    platform::Signal<> LoadingHidden;

protected:
    void Start() override;

private:
    platform::Routine Splash();
    platform::Routine LoadApp();
    platform::Routine Complete();
    platform::Routine StartScene();
    void HideLoading();
    void ChangeProgress(float target);

    IWaitersController* m_waiters = nullptr;
    AppSubLoadersController* m_subLoaders = nullptr;
    bool m_loadingHidden = false;
    bool m_loadFinished = false;
    static inline platform::Ref<CoreLoader> s_instance;
};

// Keeps its object across scene loads, as the loader's own object is.
class DontDestroyOnLoadBehaviour : public platform::Component {
protected:
    void Start() override { GetEngine().DontDestroyOnLoad(GetGameObject()); }
};

}  // namespace core
