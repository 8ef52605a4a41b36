/*
 * Offers extra pencils and gives the level the player's answer. Declining answers at once;
 * accepting stops the music, asks for a rewarded video and answers only from the reward callback.
 * Both paths set m_answered, hide the panel and then call the level.
 */
#include "game/ui/pencil_case_panel.h"

#include "core/analytics/analytics_router.h"
#include "core/contracts/analytics_event.h"
#include "core/contracts/i_ads.h"
#include "core/contracts/i_analytics.h"
#include "core/contracts/i_audio_manager.h"
#include "game/ui/level_panel_audio.h"
#include "platform/di/container.h"
#include "platform/engine/game_object.h"
#include "platform/log/log.h"
#include "platform/tween/tweens.h"

namespace game {

void PencilCasePanel::Construct(platform::di::Container& container) {
    UiPanel::Construct(container);
    m_ads = container.TryResolve<core::IAds>();
    m_analytics = container.TryResolve<core::IAnalytics>();
    m_audio = container.TryResolve<core::IAudioManager>();
}

void PencilCasePanel::Initialize(core::UIPanelDataPtr data) {
    UiPanel::Initialize(std::move(data));
    m_levelInfo = Data() ? Data()->LevelInfo : LevelControlsRef{};
    m_answered = false;
    if (platform::GameObject* noThanks = m_noThanksTransform.Get()) {
        // The button vanishes at once and starts growing after the delay: with the defaults it is
        // full size 1.2 s after Initialize.
        platform::Transform& t = noThanks->GetTransform();
        t.SetLocalScale(glm::vec3(0.0f));
        platform::tween::Scale(t, 1.0f, kNoThanksScaleTime)->SetDelay(m_noThanksDelay);
    }
    SendEvent("offer_show_popup");
}

void PencilCasePanel::DeInitialize() {
    m_levelInfo.Reset();
    UiPanel::DeInitialize();
}

void PencilCasePanel::SendEvent(const char* eventName) {
    if (!m_analytics) return;
    core::AnalyticsEvent event(eventName);
    event.AddParameter("popup_name", kPlacement);
    core::AnalyticsRouter::Send(*m_analytics, event);
}

void PencilCasePanel::OnVideoButtonClick() {
    if (m_answered) return;
    SendEvent("offer_accept_popup");
    const auto resume = PauseMusicForVideo(m_audio);
    if (!m_ads) {
        platform::Log::Warning("PencilCasePanel: no ads service, the video cannot show");
        // The music returns and m_answered stays false, so the offer remains open.
        resume();
        return;
    }
    // The reward may arrive after the panel is gone, so the callback holds a Ref and checks it.
    const platform::Ref<PencilCasePanel> self(this);
    m_ads->TryShowRewardedVideo(
        resume,
        [self] {
            PencilCasePanel* panel = self.Get();
            if (!panel || panel->m_answered) return;
            panel->m_answered = true;
            // Read before hiding, because DeInitialize resets m_levelInfo.
            ILevelControls* level = panel->m_levelInfo.Get();
            panel->InvokeHidePanel();
            if (level) level->OnPlayerGetAdditionalPencils();
        },
        resume, [resume](const std::string&) { resume(); }, kPlacement);
}

void PencilCasePanel::OnNoThanksButtonClick() {
    if (m_answered) return;
    m_answered = true;
    SendEvent("offer_skip_popup");
    ILevelControls* level = m_levelInfo.Get();
    InvokeHidePanel();
    if (level) level->OnPlayerDismissAdditionalPencils();
}

}  // namespace game
