/*
 * Turns a show or hide request into a set of animator parameters followed by one trigger. Both
 * requests go through Play and differ only in the config they use and in which trigger is cleared
 * and which is set. Nothing is remembered here: whether an animation has ended is read from the
 * animator's current state on layer 0.
 */
#include "core/ui/ui_panel_animator.h"

namespace core {

void UIPanelAnimator::PlayShow(bool showInstant) { Play(m_showConfig, showInstant, "play_hide", "play_show"); }

void UIPanelAnimator::PlayHide(bool hideInstant) { Play(m_hideConfig, hideInstant, "play_show", "play_hide"); }

void UIPanelAnimator::Play(const Config& config, bool instant, const char* resetTrigger, const char* setTrigger) {
    platform::anim::Animator* animator = m_animator.Get();
    if (!animator) return;
    // Settle the graph first so the triggers act on its current state.
    animator->Update(0.0f);
    animator->SetSpeed(instant ? 0.0f : (config.Speed > 0.0f ? config.Speed : MinSpeed));
    animator->SetBool("use_instance", instant || config.UseInstance);
    animator->SetInteger("horizontal_align", static_cast<int>(config.HorizontalAlign));
    animator->SetInteger("vertical_align", static_cast<int>(config.VerticalAlign));
    animator->SetBool("use_scale", config.UseScale);
    // Clears the opposite request first, so a hide the graph has not yet taken cannot follow the
    // new show.
    animator->ResetTrigger(resetTrigger);
    animator->SetTrigger(setTrigger);
}

bool UIPanelAnimator::IsShow() const {
    const platform::anim::Animator* animator = m_animator.Get();
    return animator && animator->GetCurrentStateName(0) == ShowStateName;
}

bool UIPanelAnimator::IsHide() const {
    const platform::anim::Animator* animator = m_animator.Get();
    return animator && animator->GetCurrentStateName(0) == HideStateName;
}

}  // namespace core
