/*
 * Chooses what the coins widget shows from the data it is given. ShowWidget clears the delay and
 * listeners of an earlier show, hides itself when there is nothing to do, and otherwise enters the
 * win or lose state. The two setup methods switch the unused buttons off as well as the chosen one
 * on, so nothing from another state stays visible.
 */
#include "meta/result/pencils_money_profit_widget.h"

#include <utility>

namespace meta {

void PencilsMoneyProfitWidget::ShowWidget(core::UIPanelDataPtr widgetData, bool immediate) {
    UiAnimatedWidget::ShowWidget(std::move(widgetData), immediate);
    StopNoThanksDelay();
    DropListeners();
    const auto& data = Data();
    const bool wonCoins = data && data->IsWin && data->SoftMoneyProfit > 0.0;
    // Without an offer there is something to do only when a won level's coins wait.
    if (!data || data->Credited || (!data->HasMultiplier() && !wonCoins)) {
        // A lost level with 50 coins and no multiplier ends here, since wonCoins needs a win; with
        // a multiplier it goes on to the lose state.
        HideWidget(true);
        return;
    }
    m_received = false;
    if (wonCoins) ShowCoinsPanel();
    ShowProfit(wonCoins);
    if (data->IsWin)
        SetupWinState();
    else
        SetupLoseState();
}

void PencilsMoneyProfitWidget::SetupNoMultiplierState() {
    SetActive(m_multiplierRectTransform, false);
    SetActive(m_noThanksButton, false);
    SetActive(m_noMultiplierRectTransform, true);
    SetActive(m_noMultiplierReplay, false);
    SetActive(m_noMultiplierReplayShort, false);
    // The listener goes on the same button that is shown, in its short or long form.
    const auto& shown = m_isShortNoMultiplier ? m_noMultiplierContinueShort : m_noMultiplierContinue;
    SetActive(m_isShortNoMultiplier ? m_noMultiplierContinue : m_noMultiplierContinueShort, false);
    SetActive(shown, true);
    Listen(shown, m_continueClick, &MoneyProfitWidget::OnNoMultiplierContinueClicked);
}

void PencilsMoneyProfitWidget::SetupLoseState() {
    SetActive(m_multiplierRectTransform, false);
    SetActive(m_noMultiplierContinue, false);
    SetActive(m_noMultiplierContinueShort, false);
    SetActive(m_noThanksButton, false);
    SetActive(m_noMultiplierRectTransform, true);
    const auto& replay = m_isShortNoMultiplier ? m_noMultiplierReplayShort : m_noMultiplierReplay;
    SetActive(m_isShortNoMultiplier ? m_noMultiplierReplay : m_noMultiplierReplayShort, false);
    SetActive(replay, true);
    Listen(replay, m_replayClick, &MoneyProfitWidget::OnReplayClicked);
}

}  // namespace meta
