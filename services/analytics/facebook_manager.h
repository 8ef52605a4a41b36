#pragma once
// Owns the social platform's SDK start-up: one initialisation at a time; once the SDK
// reports itself initialised the app is activated and IsInitialized turns true. The SDK's
// hide callback says whether the game is shown.

#include <memory>

#include "platform/analytics/social_sdk.h"
#include "platform/di/initializable.h"
#include "platform/di/inject.h"
#include "platform/rx/reactive_property.h"

namespace services {

class FacebookManager final : public platform::di::IInitializable {
public:
    using Inject = platform::di::Inject<platform::analytics::ISocialSdk>;
    explicit FacebookManager(platform::analytics::ISocialSdk& sdk) : m_sdk(sdk) {}

    const platform::rx::IReadOnlyReactiveProperty<bool>& IsInitialized() const { return m_isInitialized; }
    const platform::rx::IReadOnlyReactiveProperty<bool>& IsGameShown() const { return m_isGameShown; }

    // When the container is built: tries to initialise.
    void Initialize() override { TryInit(); }
    void TryInit();

private:
    platform::analytics::ISocialSdk& m_sdk;
    bool m_underInitialization = false;
    platform::rx::ReactiveProperty<bool> m_isInitialized{false};
    platform::rx::ReactiveProperty<bool> m_isGameShown{true};
    // The SDK's callbacks may come after this manager is gone: they check this first.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace services
