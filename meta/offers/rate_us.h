#pragma once
// Rate-us: after the player has passed a configured level the store's review dialog is
// asked for, once per install. "RateUsModule" has no panel: the level-complete state asks
// for it by name, its validator decides, and its UI role runs the review flow and hides
// the module again.

#include <memory>

#include "core/modules/depended_ui.h"
#include "core/modules/module.h"
#include "core/modules/module_role.h"
#include "core/modules/module_show_validator.h"
#include "core/modules/scriptable_module_installer.h"
#include "core/remote/remote_config.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/review/i_review_manager.h"

namespace core {
class IAds;
class IAnalytics;
class ModulesController;
}  // namespace core
namespace platform::prefs {
class IPreferences;
}

namespace meta {

class RateUsConfig : public core::RemoteConfig {
public:
    static constexpr const char* TypeName = "RateUsConfig";
    static constexpr const char* ShowAfterRemoteKey = "rate_us_show_after_level";

    // The module may show once the current level index + 1 exceeds this.
    int RateUsShowAfter = 2;
    bool m_clearInterstitialTimeoutAfterRateUs = true;

    bool ClearInterstitialTimeoutAfterRateUs() const { return m_clearInterstitialTimeoutAfterRateUs; }
    void RegisterRemoteFields(core::RemoteFields& fields) override;

    template <class V>
    void Visit(V& v) {
        v("RateUsShowAfter", RateUsShowAfter);
        v("m_clearInterstitialTimeoutAfterRateUs", m_clearInterstitialTimeoutAfterRateUs);
    }
};

class RateUsModule final : public core::ModuleRole<RateUsModule, core::Module> {
public:
    static constexpr const char* Name = "RateUsModule";
    static constexpr const char* IsRateUsAvailableKey = "is_rate_us_available";

    // The preference (1 unless set): once asked, never again, across restarts.
    static bool IsRateUsAvailable(const platform::prefs::IPreferences& preferences);
    // Stores 1 or 0 and saves the preference store at once.
    static void SetIsRateUsAvailable(platform::prefs::IPreferences& preferences, bool value);
};

namespace RateUs {

class Validator final : public core::ModuleShowValidator {
public:
    static constexpr const char* TypeName = "RateUsValidator";
    bool CanShow(const core::BaseModule::ArgsPtr& args) override;
    void Inject(platform::di::Container& container) override;

private:
    platform::di::Container* m_container = nullptr;
};

// Binds the desktop review flow into the project container unless one is bound already.
class Installer final : public core::ScriptableModuleInstaller {
public:
    static constexpr const char* TypeName = "RateUsInstaller";
    void InstallBindings(platform::di::Container& container) override;
};

}  // namespace RateUs

class RateUsModuleUi final : public core::ModuleRole<RateUsModuleUi, core::ModuleUi<RateUsModule>> {
public:
    static constexpr const char* Name = "RateUsModuleUi";
    static constexpr const char* RequestEvent = "review_window_request";

protected:
    void ResolveRole(platform::di::Container& container) override;
    void OnShow() override;

private:
    platform::Routine Review();
    // Hides the module while it is shown and not asked to hide already: the routine's
    // end may come after the module was hidden (and unloaded) at once.
    void HideModuleOnce();

    struct ReviewSteps {
        bool Requested = false;
        bool Launched = false;
        platform::review::ReviewErrorCode RequestCode = platform::review::ReviewErrorCode::NoError;
        platform::review::ReviewInfo Info;
    };

    core::IAds* m_ads = nullptr;
    core::IAnalytics* m_analytics = nullptr;
    RateUsConfig* m_config = nullptr;
    core::ModulesController* m_modules = nullptr;
    platform::prefs::IPreferences* m_preferences = nullptr;
    platform::review::IReviewManager* m_review = nullptr;
    std::shared_ptr<ReviewSteps> m_steps;  // the running review's answers
    bool m_hideRequested = false;
};

}  // namespace meta
