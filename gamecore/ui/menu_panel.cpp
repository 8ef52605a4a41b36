/*
 * Links the panel to the level flow: showing it may ask for the rate-us module, and the start
 * button raises the state-complete event.
 */
#include "gamecore/ui/menu_panel.h"

#include "platform/di/container.h"

namespace gamecore {

void MenuPanel::Construct(platform::di::Container& container) {
    UiPanel::Construct(container);
    m_stateComplete = container.TryResolve<IStateComplete>();
    m_modules = container.TryResolve<core::ModulesController>();
    m_config = container.TryResolve<GameCoreConfig>();
}

void MenuPanel::ShowPanel(bool showInstant) {
    UiPanel::ShowPanel(showInstant);
    TryShowRateUs();
}

void MenuPanel::TryShowRateUs() {
    // A missing piece, the panel's data included, means no request rather than an error.
    if (!Data() || !Data()->LevelCompleted || !m_config || !m_config->ShowRateUs || !m_modules) return;
    m_modules->TryShowModule(kRateUsModule);
}

void MenuPanel::OnStartGame() {
    if (m_stateComplete) m_stateComplete->OnStateComplete();
}

}  // namespace gamecore
