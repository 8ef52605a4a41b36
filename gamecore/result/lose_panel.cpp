/*
 * Runs a panel with a countdown and two ways out: restart, which may first need a rewarded video,
 * and return, which calls the action from the panel data. Both close the panel before they hand
 * on. m_videoRequested marks a video in progress; together with IsOpen it makes a late timer end,
 * a repeated restart click or a late reward do nothing.
 */
#include "gamecore/result/lose_panel.h"

#include "core/analytics/analytics_router.h"
#include "core/contracts/analytics_event.h"
#include "platform/di/container.h"
#include "platform/log/log.h"

namespace gamecore {

// A service that is not found stays null, so the uses below check the pointer first.
void LosePanel::Construct(platform::di::Container& container) {
    UiPanel::Construct(container);
    m_ads = container.TryResolve<core::IAds>();
    m_analytics = container.TryResolve<core::IAnalytics>();
    m_config = container.TryResolve<GameCoreConfig>();
    m_levelResult = container.TryResolve<ILevelResult>();
}

void LosePanel::Initialize(core::UIPanelDataPtr data) {
    UiPanel::Initialize(std::move(data));
    if (auto* small = m_reviveButtonSmall.Get()) small->SetActive(m_isReviveButtonSmall);
    if (auto* normal = m_reviveButtonDefault.Get()) normal->SetActive(!m_isReviveButtonSmall);
}

void LosePanel::ShowPanel(bool showInstant) {
    UiPanel::ShowPanel(showInstant);
    // A flag left over from an earlier showing would make the restart button and the countdown's
    // end do nothing.
    m_videoRequested = false;
    SendEvent("offer_show_popup");
    StartTimer();
}

void LosePanel::HidePanel(bool hideInstant) {
    UiPanel::HidePanel(hideInstant);
    if (auto* timer = m_timerWidget.Get()) timer->HideWidget();
}

void LosePanel::StartTimer() {
    auto* timer = m_timerWidget.Get();
    if (!timer) return;
    auto data = std::make_shared<TimerWidgetData>();
    data->Seconds = m_config ? m_config->RetryTimerSeconds() : 5.0f;
    // The callback holds a Ref and looks the panel up when the timer ends, so a panel gone by then
    // is skipped.
    data->EventTimerFinished = [self = platform::Ref<LosePanel>(this)](TimerWidget& finished) {
        if (LosePanel* panel = self.Get()) panel->OnTimerFinished(finished);
    };
    timer->ShowWidget(std::move(data));
}

void LosePanel::OnTimerFinished(TimerWidget&) {
    if (m_videoRequested || !IsOpen()) return;
    OnReturnToMenu();
}

void LosePanel::SendEvent(const char* eventName) {
    if (!m_analytics) return;
    core::AnalyticsEvent event(eventName);
    event.AddParameter("popup_name", kPopupName);
    core::AnalyticsRouter::Send(*m_analytics, event);
}

void LosePanel::OnRestartLevel() {
    if (m_videoRequested || !IsOpen()) return;
    if (!RestartNeedRv()) {
        RestartLevel();
        return;
    }
    SendEvent("offer_accept_popup");
    if (!m_ads) {
        platform::Log::Warning("LosePanel: no ads service, the revive video cannot show");
        return;
    }
    // The countdown must not end the panel under the video; it starts again when the
    // video closes without a reward.
    m_videoRequested = true;
    if (auto* timer = m_timerWidget.Get()) timer->Stop();
    const platform::Ref<LosePanel> self(this);
    // Shared by the last two ad callbacks. The flag settles the order: after a reward it is
    // already false, so a close that follows does not start the countdown again.
    auto resume = [self] {
        LosePanel* panel = self.Get();
        if (!panel || !panel->m_videoRequested) return;
        panel->m_videoRequested = false;
        if (panel->IsOpen()) panel->StartTimer();
    };
    m_ads->TryShowRewardedVideo(
        [] {},
        [self] {
            LosePanel* panel = self.Get();
            if (!panel || !panel->m_videoRequested || !panel->IsOpen()) return;
            panel->m_videoRequested = false;
            panel->RestartLevel();
        },
        resume, [resume](const std::string&) { resume(); }, kPlacement);
}

void LosePanel::RestartLevel() {
    InvokeHidePanel();
    if (m_levelResult) m_levelResult->OnLevelRestart();
}

void LosePanel::OnReturnToMenu() {
    if (!IsOpen()) return;
    if (RestartNeedRv()) SendEvent("offer_skip_popup");
    // The action is copied out before the panel hides, so it can still be called if hiding drops
    // the data.
    auto action = Data() ? Data()->EventReturnToMenu : nullptr;
    InvokeHidePanel();
    if (action) action();
}

}  // namespace gamecore
