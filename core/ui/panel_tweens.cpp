/*
 * Moves a float from one value to another over several frames through a component added to the
 * animated object. Run stores the range and applies the first value at once, Update turns elapsed
 * time into a fraction, and Apply writes the value and ends the tween at 1.
 */
#include "core/ui/panel_tweens.h"

#include <algorithm>

namespace core {

PanelTween& PanelTween::Run(platform::GameObject& target, float from, float to, float seconds, Setter set,
                            std::function<void()> done) {
    PanelTween& tween = target.AddComponent<PanelTween>();
    tween.m_from = from;
    tween.m_to = to;
    tween.m_duration = std::max(0.0f, seconds);
    tween.m_set = std::move(set);
    tween.m_done = std::move(done);
    tween.m_running = true;
    // A zero duration finishes inside this call, done included, and so Update never divides by
    // zero.
    if (tween.m_duration <= 0.0f) tween.Apply(1.0f);
    else tween.Apply(0.0f);
    return tween;
}

PanelTween& PanelTween::Fade(platform::ui::CanvasGroup& group, float to, float seconds, std::function<void()> done) {
    platform::Ref<platform::ui::CanvasGroup> ref(&group);
    return Run(group.GetGameObject(), group.Alpha(), to, seconds,
               [ref](float alpha) {
                   if (auto* g = ref.Get()) g->SetAlpha(alpha);
               },
               std::move(done));
}

size_t PanelTween::KillAll(platform::GameObject& target) {
    size_t killed = 0;
    for (PanelTween* tween : target.GetComponentsInChildren<PanelTween>(true)) {
        if (!tween->m_running) continue;
        // Cleared before Destroy so a tween still awaiting destruction takes no further step; its
        // done callback is not called.
        tween->m_running = false;
        tween->GetEngine().Destroy(*tween);
        ++killed;
    }
    return killed;
}

void PanelTween::Update() {
    if (!m_running) return;
    m_elapsed += GetTime().DeltaTime();
    // Capped at 1: 0.6 s elapsed of 0.5 s gives 1, not 1.2, so the value does not overshoot.
    Apply(std::min(1.0f, m_elapsed / m_duration));
}

void PanelTween::Apply(float t) {
    if (m_set) m_set(m_from + (m_to - m_from) * t);
    if (t < 1.0f) return;
    m_running = false;
    GetEngine().Destroy(*this);
    if (auto done = std::exchange(m_done, nullptr)) done();
}

}  // namespace core
