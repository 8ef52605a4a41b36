/*
 * Fills the base gate's empty notification hook with a popup, so the player is told only when a
 * request is refused for lack of a video, not while one is showing or during the pause.
 */
#include "core/ads/ads_state_checker_ui.h"

#include "core/ui/panels/message_board_data.h"
#include "core/ui/panels/message_boards.h"
#include "core/ui/ui_manager.h"
#include "platform/l10n/localization.h"

namespace core {

AdsStateCheckerUi::AdsStateCheckerUi(platform::di::Container& container, UIManager& uiManager)
    : AdsStateChecker(container), m_container(container), m_uiManager(uiManager) {}

void AdsStateCheckerUi::ShowErrorNotAvailable() {
    const auto& l10n = m_localization ? *m_localization : platform::l10n::Localization::Global();
    // A term without a translation shows the fixed English text.
    std::string text = l10n.GetTranslation(kErrorTerm).value_or(kErrorFallback);
    m_uiManager.ShowPanel<NotificationPopupPanel>(
        std::make_shared<NotificationPopupPanelData>(m_container, std::move(text)));
}

}  // namespace core
