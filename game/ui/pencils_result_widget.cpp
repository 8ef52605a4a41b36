/*
 * Shows the button that fits the outcome and, after a win, sends the squad off and credits the
 * level's coins after a short delay. SetupWidget starts that timer, and m_sendOff is set only
 * while it is pending. HideWidget carries out a pending send-off at once, hides the coins panel
 * and calls the stored callback.
 */
#include "game/ui/pencils_result_widget.h"

#include <any>
#include <utility>

#include "core/modules/user/user.h"
#include "core/ui/panels/coins_panel.h"
#include "game/controls/result_panel_data.h"
#include "gamecore/loader/i_level_handover.h"
#include "gamecore/result/money_profit_widget.h"
#include "gamecore/result/result_panel.h"
#include "gamecore/states/session_args.h"
#include "platform/di/container.h"
#include "platform/di/signal_bus.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/tween/tween_manager.h"

namespace game {

namespace {

void SetActive(const platform::Ref<platform::ui::Button>& button, bool active) {
    if (platform::ui::Button* b = button.Get()) b->GetGameObject().SetActive(active);
}

}  // namespace

void PencilsResultWidget::Construct(platform::di::Container& container) {
    m_uiManager = container.TryResolve<core::UIManager>();
    m_user = container.TryResolve<core::User>();
    m_signalBus = container.TryResolve<platform::di::SignalBus>();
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

bool PencilsResultWidget::SetupWidget(std::shared_ptr<gamecore::ResultPanelData> data, std::function<void()> onHide) {
    // Drops a timer left from an earlier setup, which would otherwise fire against the new record.
    StopSendOff();
    m_data = std::move(data);
    m_onHide = std::move(onHide);
    // A missing record or missing Args counts as a loss, so the restart button is shown.
    const bool won = m_data && m_data->Args && m_data->Args->IsWin;
    SetActive(m_nextLevelButton, won);
    SetActive(m_restartButton, !won);
    if (won) {
        // The counter is asked for now so that it is on screen when the coins take off.
        if (auto* ui = m_uiManager.Get(); ui && ui->PanelGuids().count(core::PanelFullName<core::CoinsPanel>()))
            ui->ShowPanel<core::CoinsPanel>(std::make_shared<core::CoinsPanelData>(glm::vec2(m_coinsPosition)));
        const platform::Ref<PencilsResultWidget> self(this);
        m_sendOff = platform::tween::TweenManager::For(GetEngine().GetScheduler())
                        .DelayedCall(m_delayBeforePencilsDisappear, [self] {
                            if (PencilsResultWidget* widget = self.Get()) widget->SendOffSquad();
                        });
        // Links the timer to this object's lifetime, while the Ref in the callback covers a widget
        // that has gone.
        m_sendOff->SetLink(&GetGameObject());
    }
    GetGameObject().SetActive(true);
    ShowWidget(nullptr);
    return true;
}

void PencilsResultWidget::SendOffSquad() {
    // Cleared first, so that a later HideWidget sees nothing pending and does not repeat the
    // send-off.
    m_sendOff = nullptr;
    if (!m_data || !m_data->Args) return;
    gamecore::SessionArgs& args = *m_data->Args;
    if (auto record = args.GetWidgetArgs<ResultPanelData>())
        if (auto it = record->OtherArgs.find(ResultPanelData::LevelInfoKey); it != record->OtherArgs.end())
            if (const auto* level = std::any_cast<gamecore::LevelHandoverRef>(&it->second))
                if (gamecore::ILevelHandover* played = level->Get()) played->DisappearPencils();
    // Coins another widget took already are not credited twice.
    auto money = args.GetWidgetArgs<gamecore::MoneyProfitData>();
    if (!money || money->Credited) return;
    // The mark is set on the shared record, where other widgets that credit the same coins can see
    // it.
    money->Credited = true;
    gamecore::MoneyProfitCredit::AddMoneyFromTag(m_uiManager.Get(), m_signalBus, m_user, money->SoftMoneyProfit,
                                                 m_coinsTag, {});
}

void PencilsResultWidget::StopSendOff() {
    // The member is emptied before Kill, so it never points to a killed timer.
    if (m_sendOff) std::exchange(m_sendOff, nullptr)->Kill();
}

void PencilsResultWidget::HideWidget(bool immediate) {
    UiAnimatedWidget::HideWidget(immediate);
    // Leaving before the send-off does not leave the level's coins behind.
    if (m_sendOff) {
        // SendOffSquad only forgets the timer, so it has to be killed here first; otherwise it
        // would still fire and run the send-off again.
        StopSendOff();
        SendOffSquad();
    }
    if (auto* ui = m_uiManager.Get(); ui && ui->IsShow<core::CoinsPanel>()) ui->HidePanel<core::CoinsPanel>();
    // The callback is taken out of the member before it runs, so a second hide does not call it
    // again, and a SetupWidget made from inside it can store a new one.
    if (auto onHide = std::exchange(m_onHide, nullptr)) onHide();
}

}  // namespace game
