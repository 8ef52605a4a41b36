/*
 * Delays its visual after being shown, then holds CanHide at false until the visual has been up
 * for its minimum time. ShowPanel blanks the visual and notes the start time, and Tick drives both
 * waits from there. HidePanel does not check CanHide itself, so a caller that wants the minimum
 * time kept must wait on it first.
 */
#include "core/ui/panels/loading_panel.h"

#include "platform/engine/engine.h"
#include "platform/rx/observable.h"
#include "platform/tween/tweens.h"

namespace core {

double LoadingPanel::Now() const { return GetTime().ScaledTime(); }

void LoadingPanel::ShowPanel(bool showInstant) {
    UIPanel::ShowPanel(showInstant);
    if (platform::GameObject* spinner = m_loadingTransform.Get()) spinner->SetActive(false);
    if (platform::ui::Image* image = m_bgImage.Get()) {
        // Only alpha is cleared; the template's colour stays and the later fade raises alpha to 1.
        glm::vec4 color = image->Color();
        color.a = 0.0f;
        image->SetColor(color);
    }
    m_panelStartTime = Now();
}

void LoadingPanel::Tick() {
    if (State() == PanelState::Hide || State() == PanelState::Hiding) return;
    const double now = Now();
    if (!m_showLoading) {
        // With both defaults at 0.5 s, a panel shown at 10.0 starts its visual on the first tick
        // from 10.5 and, if that is on time, may close from 11.0.
        if (now - m_panelStartTime >= m_delayBeforeShow) ShowVisual();
    } else if (!m_canHide.Value() && now - m_showLoadingStartTime >= m_minShowLoadingDuration) {
        m_canHide.SetValue(true);
    }
}

void LoadingPanel::ShowVisual() {
    if (platform::ui::Image* image = m_bgImage.Get()) platform::tween::Fade(*image, 1.0f, SHOW_ANIM_DURATION_SEC);
    // Under the Show stage: a hide that begins first drops it, so "shown" never
    // follows "hidden".
    auto timer = platform::rx::Observable::Timer(VisualShownAfterSec, &GetEngine().GetScheduler());
    Subscribe(timer, [this](int64_t) { TriggerVisual.Raise(true); });
    if (platform::GameObject* spinner = m_loadingTransform.Get()) {
        spinner->SetActive(true);
        platform::tween::RotateBy(spinner->GetTransform(), {0.0f, 0.0f, -360.0f}, SpinnerTurnSec)
            ->SetEase(platform::tween::Ease::Linear)
            .SetLoops(-1, platform::tween::LoopType::Incremental);
    }
    m_showLoadingStartTime = Now();
    m_canHide.SetValue(false);
    m_showLoading = true;
}

void LoadingPanel::HidePanel(bool hideInstant) {
    UIPanel::HidePanel(hideInstant);
    // The spin loops without end, so it has to be stopped explicitly.
    if (platform::GameObject* spinner = m_loadingTransform.Get())
        platform::tween::KillTarget(&spinner->GetTransform());
    // m_showLoading is set as soon as the fade starts, so a load that ends within the initial
    // delay raises nothing here.
    if (m_showLoading) TriggerVisual.Raise(false);
}

void LoadingPanel::OnDestroy() {
    // Unloaded without a hide (the manager going away): the timer must not outlive us.
    GetSubscribersContainer().FreeAllSubscribers();
}

}  // namespace core
