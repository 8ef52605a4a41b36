/*
 * Shows the coins earned and credits them once, through buttons set up for a win with a multiplier
 * offer, a plain win or a loss. ShowWidget clears old listeners and delays before it builds one of
 * these; the paying handlers end in AddMoneyFromTag, which marks the profit as received and passes
 * the sum to MoneyProfitCredit. That helper announces the coins by a signal, changes and saves the
 * balance, and leaves closing the panels to an end callback. The received mark is kept in the
 * widget and in its data, so a repeated click does not pay twice.
 */
#include "gamecore/result/money_profit_widget.h"

#include <cmath>
#include <utility>

#include "core/analytics/analytics_router.h"
#include "core/contracts/i_ads.h"
#include "core/contracts/i_analytics.h"
#include "core/modules/user/user.h"
#include "core/ui/panels/coins_awaiter.h"
#include "core/ui/panel_command.h"
#include "core/ui/panels/coins_panel.h"
#include "core/ui/ui_manager.h"
#include "core/utils/game_strings.h"
#include "gamecore/result/result_panel.h"
#include "gamecore/result/result_screen_data.h"
#include "gamecore/states/state_manager_proxy.h"
#include "platform/di/container.h"
#include "platform/di/signal_bus.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/text/format.h"
#include "platform/tween/tween_manager.h"
#include "platform/ui/rect_transform.h"

namespace gamecore {

namespace {

// The panel tables may lack a row (a build without that panel): then it never shows.
template <class T>
bool Listed(const core::UIManager& ui) {
    return ui.PanelGuids().count(core::PanelFullName<T>()) != 0;
}

template <class T>
bool Shows(const core::UIManager* ui) {
    return ui && Listed<T>(*ui) && ui->IsShow<T>();
}

}  // namespace

// The balance does not depend on the animation: the signal only announces the coins. onEnd travels
// with the signal when it is announced and is called here directly when it is not, so the caller's
// closing step does not wait for an animation that never starts.
void MoneyProfitCredit::AddMoneyFromTag(core::UIManager* ui, platform::di::SignalBus* bus, core::User* user,
                                        double money, platform::Handle<platform::GameObject> tag,
                                        std::function<void()> onEnd) {
    // NaN or infinity would spoil the saved balance for good, so such a sum is neither announced
    // nor added.
    const bool counted = std::isfinite(money);
    // Nothing to fly is never announced: the panel would wait for an increase that never comes.
    const bool announced = counted && money > 0.0 && Shows<core::CoinsPanel>(ui) && bus &&
                           bus->TryFire(core::CoinsAwaiter(money, tag, onEnd));
    // The signal has gone out before the balance moves, since the panel waits for the increase
    // that follows. A negative sum changes the balance unannounced.
    if (user && counted && money != 0.0) {
        user->SetCoinsCount(user->CoinsCount() + money);
        user->Save();
    }
    if (!announced) {
        platform::Log::Warning(NotFilledWarning);
        if (onEnd) onEnd();
    }
}

void MoneyProfitCredit::CloseResultAndCoins(core::UIManager* ui) {
    if (Shows<ResultPanel>(ui)) ui->HidePanel<ResultPanel>();
    if (Shows<core::CoinsPanel>(ui)) ui->HidePanel<core::CoinsPanel>();
}

void MoneyProfitWidget::Construct(platform::di::Container& container) {
    m_uiManager = container.TryResolve<core::UIManager>();
    m_ads = container.TryResolve<core::IAds>();
    m_user = container.TryResolve<core::User>();
    m_analytics = container.TryResolve<core::IAnalytics>();
    m_signalBus = container.TryResolve<platform::di::SignalBus>();
    m_levelResult = container.TryResolve<ILevelResult>();
    m_resultScreenData = container.TryResolve<ResultScreenData>();
}

platform::ui::Button* MoneyProfitWidget::NoMultiplierContinue() const {
    return (m_isShortNoMultiplier ? m_noMultiplierContinueShort : m_noMultiplierContinue).Get();
}

platform::ui::Button* MoneyProfitWidget::NoMultiplierReplay() const {
    return (m_isShortNoMultiplier ? m_noMultiplierReplayShort : m_noMultiplierReplay).Get();
}

int MoneyProfitWidget::Multiplier() const { return Data() ? Data()->Multiplier : 1; }

// The widget's mark covers the current showing; the mark in the data outlives it, so the same data
// shown again counts as already paid.
bool MoneyProfitWidget::Received() const { return m_received || (Data() && Data()->Credited); }

void MoneyProfitWidget::SetActive(const platform::Ref<platform::ui::Button>& button, bool active) {
    if (platform::ui::Button* b = button.Get()) b->GetGameObject().SetActive(active);
}

void MoneyProfitWidget::SetActive(const platform::Handle<platform::GameObject>& object, bool active) {
    if (platform::GameObject* o = object.Get()) o->SetActive(active);
}

// The slot is reset first, so a missing button leaves no old listener behind and a repeated call
// does not add a second one. The handler reaches the widget through a Ref, which makes a click
// after the widget's end do nothing.
void MoneyProfitWidget::Listen(const platform::Ref<platform::ui::Button>& button, platform::Subscription& slot,
                               void (MoneyProfitWidget::*handler)()) {
    slot.Reset();
    platform::ui::Button* b = button.Get();
    if (!b) return;
    const platform::Ref<MoneyProfitWidget> self(this);
    slot = b->OnClick.Connect([self, handler] {
        if (MoneyProfitWidget* widget = self.Get()) (widget->*handler)();
    });
}

void MoneyProfitWidget::DropListeners() {
    m_yesClick.Reset();
    m_noThanksClick.Reset();
    m_continueClick.Reset();
    m_replayClick.Reset();
}

std::string MoneyProfitWidget::Money(double value) const {
    return core::GameStrings::GetMoneyShortVariant(value, "0", m_moneyCounterFormat, m_moneyPostfixFormat);
}

void MoneyProfitWidget::ShowCoinsPanel() {
    if (!m_uiManager || !Listed<core::CoinsPanel>(*m_uiManager)) return;
    m_coinsPanelShow =
        m_uiManager->ShowPanel<core::CoinsPanel>(std::make_shared<core::CoinsPanelData>(glm::vec2(m_coinsPanelAnchorPosition)));
    m_shownCoinsPanel = true;
}

// The buttons that pay without a video wait for this, so the counter is up before coins are sent
// to it. No show operation at all, as when the panel is not listed, counts as not pending and
// blocks nothing.
bool MoneyProfitWidget::CoinsPanelPending() const {
    return m_coinsPanelShow && !m_coinsPanelShow->IsCompleted() && !m_coinsPanelShow->IsCanceled();
}

// With visible set, Data() is read without a check, so the caller must have made sure of it;
// ShowWidget does so by leaving early.
void MoneyProfitWidget::ShowProfit(bool visible) {
    platform::ui::LayoutGroup* group = m_moneyProfitLayoutGroup.Get();
    if (group) group->GetGameObject().SetActive(visible);
    if (!visible) return;
    if (platform::ui::Text* text = m_moneyProfitText.Get()) text->SetText(Money(Data()->SoftMoneyProfit));
    // The rebuild comes after the new text, so the group is laid out for the new amount at once.
    if (group)
        if (auto* rect = group->GetComponent<platform::ui::RectTransform>())
            platform::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

void MoneyProfitWidget::SendOffer(const char* eventName) {
    if (m_analytics)
        core::AnalyticsRouter::Send(*m_analytics,
                                    core::AnalyticsEvent(eventName).AddParameter("popup_name", m_placementPopupName));
}

// Hides the decline button and lets a delayed call bring it back. A delay still running is stopped
// first, or it would show the button too early. The lambda holds a Ref to the button, so one that
// is gone by then is skipped.
void MoneyProfitWidget::StartNoThanksDelay() {
    StopNoThanksDelay();
    SetActive(m_noThanksButton, false);
    const platform::Ref<platform::ui::Button> button = m_noThanksButton;
    m_nothanksSequence = platform::tween::TweenManager::For(GetEngine().GetScheduler())
                             .DelayedCall(m_noThanksDelay, [button] { SetActive(button, true); });
    m_nothanksSequence->SetLink(&GetGameObject());
}

void MoneyProfitWidget::StopNoThanksDelay() {
    if (m_nothanksSequence) std::exchange(m_nothanksSequence, nullptr)->Kill();
}

void MoneyProfitWidget::ShowWidget(core::UIPanelDataPtr widgetData, bool immediate) {
    UiAnimatedWidget::ShowWidget(std::move(widgetData), immediate);
    StopNoThanksDelay();
    DropListeners();
    // The test below is written as !(profit > 0) so that NaN counts as nothing to credit, like
    // zero and negative sums.
    const auto& data = Data();
    // Hidden at once only when there is nothing to credit: coins without an offer are
    // still taken through the continue button.
    if (!data || data->Credited || !(data->SoftMoneyProfit > 0.0)) {
        HideWidget(true);
        return;
    }
    // Data already credited has left above, so clearing the mark here does not open a second
    // payment.
    m_received = false;
    ShowCoinsPanel();
    ShowProfit(true);
    if (data->IsWin)
        SetupWinState();
    else
        SetupLoseState();
}

void MoneyProfitWidget::HideWidget(bool immediate) {
    UiAnimatedWidget::HideWidget(immediate);
    m_coinsPanelShow = nullptr;
    StopNoThanksDelay();
    DropListeners();
    // Hidden before any credit (the result panel closed by another button): the counter it
    // asked for goes too. After a credit the landing closes it.
    if (std::exchange(m_shownCoinsPanel, false) && !Received() && m_uiManager) m_uiManager->HidePanel<core::CoinsPanel>();
}

void MoneyProfitWidget::SetupWinState() {
    if (Data() && Data()->HasMultiplier())
        SetupHasMultiplierState();
    else
        SetupNoMultiplierState();
}

// Both replay buttons are hidden, which leaves accepting or declining. The accept button works at
// once, while the decline button gets its listener now but appears only after the delay. The
// amount shown is the one the reward pays: a profit of 50 with a multiplier of 3 reads as 150.
void MoneyProfitWidget::SetupHasMultiplierState() {
    SendOffer("offer_show_popup");
    SetActive(m_noMultiplierRectTransform, false);
    SetActive(m_noMultiplierReplay, false);
    SetActive(m_noMultiplierReplayShort, false);
    SetActive(m_multiplierRectTransform, true);
    SetActive(m_multiplierYesButton, true);
    if (platform::ui::Text* title = m_multiplierYesTitleText.Get())
        title->SetText(platform::text::Format(m_multiplierFormat, Multiplier()));
    Listen(m_multiplierYesButton, m_yesClick, &MoneyProfitWidget::OnMultiplierYesButtonClicked);
    Listen(m_noThanksButton, m_noThanksClick, &MoneyProfitWidget::OnMultiplierNoButtonClicked);
    StartNoThanksDelay();
    if (platform::ui::Text* profit = m_multiplierProfitText.Get())
        profit->SetText(Money(Data()->SoftMoneyProfit * Multiplier()));
}

// m_isShortNoMultiplier picks one button of each pair and hides the other, so only the visible one
// needs a listener. The replay button gets one only when m_isReplayButton lets it show.
void MoneyProfitWidget::SetupNoMultiplierState() {
    SetActive(m_multiplierRectTransform, false);
    SetActive(m_noThanksButton, false);
    SetActive(m_noMultiplierRectTransform, true);
    const auto& shown = m_isShortNoMultiplier ? m_noMultiplierContinueShort : m_noMultiplierContinue;
    SetActive(m_isShortNoMultiplier ? m_noMultiplierContinue : m_noMultiplierContinueShort, false);
    SetActive(shown, true);
    Listen(shown, m_continueClick, &MoneyProfitWidget::OnNoMultiplierContinueClicked);
    const auto& replay = m_isShortNoMultiplier ? m_noMultiplierReplayShort : m_noMultiplierReplay;
    SetActive(m_isShortNoMultiplier ? m_noMultiplierReplay : m_noMultiplierReplayShort, false);
    SetActive(replay, m_isReplayButton);
    if (m_isReplayButton) Listen(replay, m_replayClick, &MoneyProfitWidget::OnReplayClicked);
}

// The decline button stands in for the continue button here: it is shown without a delay and its
// handler pays the plain profit.
void MoneyProfitWidget::SetupLoseState() {
    SetActive(m_multiplierRectTransform, false);
    SetActive(m_noMultiplierContinue, false);
    SetActive(m_noMultiplierContinueShort, false);
    SetActive(m_noMultiplierRectTransform, true);
    SetActive(m_noThanksButton, true);
    Listen(m_noThanksButton, m_noThanksClick, &MoneyProfitWidget::OnMultiplierNoButtonClicked);
    const auto& replay = m_isShortNoMultiplier ? m_noMultiplierReplayShort : m_noMultiplierReplay;
    SetActive(m_isShortNoMultiplier ? m_noMultiplierReplay : m_noMultiplierReplayShort, false);
    SetActive(replay, m_isReplayButton);
    if (m_isReplayButton) Listen(replay, m_replayClick, &MoneyProfitWidget::OnReplayClicked);
}

// Pays the multiplied profit only from the reward callback. The decline button stays usable until
// then, so the callback looks the widget up again and repeats the received check before it pays.
void MoneyProfitWidget::OnMultiplierYesButtonClicked() {
    if (Received() || !Data()) return;
    SendOffer("offer_accept_popup");
    if (!m_ads) {
        platform::Log::Warning("MoneyProfitWidget: no ads service; the multiplier cannot be offered");
        return;
    }
    const platform::Ref<MoneyProfitWidget> self(this);
    // Only the reward matters; the other outcomes leave the offer as it is.
    m_ads->TryShowRewardedVideo([] {},
                                [self] {
                                    MoneyProfitWidget* widget = self.Get();
                                    if (!widget || widget->Received() || !widget->Data()) return;
                                    // A taken offer ends the run of declines that the other button
                                    // counts up.
                                    if (widget->m_resultScreenData) widget->m_resultScreenData->SetProfitMultiplierTryIndex(0);
                                    const platform::ui::Button* yes = widget->m_multiplierYesButton.Get();
                                    widget->AddMoneyFromTag(widget->Data()->SoftMoneyProfit * widget->Multiplier(),
                                                            yes ? yes->GetGameObject().GetHandle()
                                                                : platform::Handle<platform::GameObject>());
                                    // Without this the decline button could still appear after the
                                    // payment.
                                    widget->StopNoThanksDelay();
                                },
                                [] {}, [](const std::string&) {}, m_placementPopupName);
}

// Pays the plain profit. The decline is counted before the payment, so a first refusal moves the
// index from 0 to 1.
void MoneyProfitWidget::OnMultiplierNoButtonClicked() {
    if (Received() || !Data() || CoinsPanelPending()) return;
    // Only a declined offer counts towards the next one.
    if (Data()->HasMultiplier()) {
        SendOffer("offer_skip_popup");
        if (m_resultScreenData)
            m_resultScreenData->SetProfitMultiplierTryIndex(m_resultScreenData->ProfitMultiplierTryIndex() + 1);
    }
    const platform::ui::Button* button = m_noThanksButton.Get();
    AddMoneyFromTag(Data()->SoftMoneyProfit,
                    button ? button->GetGameObject().GetHandle() : platform::Handle<platform::GameObject>());
}

// A click that comes while the counter is still opening is dropped, not stored, so the button has
// to be pressed again.
void MoneyProfitWidget::OnNoMultiplierContinueClicked() {
    if (Received() || !Data() || CoinsPanelPending()) return;
    const platform::ui::Button* button = NoMultiplierContinue();
    AddMoneyFromTag(Data()->SoftMoneyProfit,
                    button ? button->GetGameObject().GetHandle() : platform::Handle<platform::GameObject>());
}

// Once the counter is ready the restart goes ahead whether or not coins are paid first; profit
// already received is not paid again.
void MoneyProfitWidget::OnReplayClicked() {
    // The coins of a won level are not left behind by playing it again.
    if (CoinsPanelPending()) return;
    if (Data() && Data()->IsWin && !Received() && Data()->SoftMoneyProfit > 0.0) {
        const platform::ui::Button* button = NoMultiplierReplay();
        AddMoneyFromTag(Data()->SoftMoneyProfit,
                        button ? button->GetGameObject().GetHandle() : platform::Handle<platform::GameObject>());
    }
    if (m_levelResult) m_levelResult->OnLevelRestart();
}

// The marks are set before the credit call because the end callback can run inside it, when
// nothing is announced. That callback may hide the result panel, and HideWidget must by then know
// that the counter is no longer its own to close.
void MoneyProfitWidget::AddMoneyFromTag(double money, platform::Handle<platform::GameObject> tag) {
    m_received = true;
    m_shownCoinsPanel = false;
    if (Data()) Data()->Credited = true;
    // The end closes the panels even when this widget is gone by then.
    const platform::Ref<core::UIManager> ui(m_uiManager);
    MoneyProfitCredit::AddMoneyFromTag(m_uiManager, m_signalBus, m_user, money, tag,
                                       [ui] { MoneyProfitCredit::CloseResultAndCoins(ui.Get()); });
}

void MoneyProfitWidget::OnCoinsAnimEnded() { MoneyProfitCredit::CloseResultAndCoins(m_uiManager); }

}  // namespace gamecore
