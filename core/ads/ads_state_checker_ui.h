#pragma once
// The rewarded-video gate of the meta game: also tells the player, in a notification
// popup, that no video is available.

#include "core/ads/ads_state_checker.h"

namespace platform::l10n {
class Localization;
}

namespace core {

class UIManager;

class AdsStateCheckerUi : public AdsStateChecker {
public:
    static constexpr const char* kErrorTerm = "error_try_again_notification";
    static constexpr const char* kErrorFallback = "Error, try again";

    using Inject = platform::di::Inject<platform::di::Container, UIManager>;
    AdsStateCheckerUi(platform::di::Container& container, UIManager& uiManager);

    // Translations come from the global localisation unless a test hands its own.
    void SetLocalization(const platform::l10n::Localization* localization) { m_localization = localization; }

protected:
    void ShowErrorNotAvailable() override;

private:
    platform::di::Container& m_container;
    UIManager& m_uiManager;
    const platform::l10n::Localization* m_localization = nullptr;
};

}  // namespace core
