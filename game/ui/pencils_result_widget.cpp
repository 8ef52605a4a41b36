#include "game/ui/pencils_result_widget.h"

#include "core/ui/panels/coins_panel.h"
#include "gamecore/result/result_panel.h"
#include "platform/di/container.h"

namespace game {

void PencilsResultWidget::Construct(platform::di::Container& container) {
    m_uiManager = container.TryResolve<core::UIManager>();
}

void PencilsResultWidget::Awake() {
    if (auto* button = m_nextLevelButton.Get()) m_nextClick = button->OnClick.Connect([this] { OnNextLevelClick(); });
    if (auto* button = m_restartButton.Get()) m_restartClick = button->OnClick.Connect([this] { OnRestartClick(); });
}

void PencilsResultWidget::OnNextLevelClick() { HideResultPanel(); }

void PencilsResultWidget::OnRestartClick() { HideResultPanel(); }

void PencilsResultWidget::HideResultPanel() {
    if (auto* ui = m_uiManager.Get(); ui && ui->IsShow<gamecore::ResultPanel>()) ui->HidePanel<gamecore::ResultPanel>();
}

void PencilsResultWidget::HideWidget(bool immediate) {
    UiAnimatedWidget::HideWidget(immediate);
    if (auto* ui = m_uiManager.Get(); ui && ui->IsShow<core::CoinsPanel>()) ui->HidePanel<core::CoinsPanel>();
}

}  // namespace game
