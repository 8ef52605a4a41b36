/*
 * Drives a slider and a text from one value, set straight to the end or moved there frame by frame
 * by a routine. The handle of that routine is the shared state: showing and hiding both stop a
 * running one, so two runs do not write the bar at once.
 */
#include "gamecore/result/accuracy_widget.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/text/format.h"

namespace gamecore {

void AccuracyWidget::ShowWidget(core::UIPanelDataPtr data, bool immediate) {
    UiAnimatedWidget::ShowWidget(std::move(data), immediate);
    StopAnimation();
    if (!Data()) return;
    const AccuracyData& record = *Data();
    SetProgress(record.StartProgress);
    if (!record.IsAnimate) {
        SetProgress(record.EndProgress);
        return;
    }
    m_animation = StartRoutine(Animate(record.StartProgress, record.EndProgress));
}

void AccuracyWidget::HideWidget(bool immediate) {
    StopAnimation();
    UiAnimatedWidget::HideWidget(immediate);
}

void AccuracyWidget::StopAnimation() {
    if (m_animation) StopRoutine(std::exchange(m_animation, {}));
}

// The slider gets a fraction and the text the raw value: 30 of a maximum of 40 sets 0.75 and
// formats 30.
void AccuracyWidget::SetProgress(float value) {
    const float max = Data() ? Data()->MaxProgress : 0.0f;
    // A bar without a maximum stays empty rather than show a division by zero.
    if (auto* slider = m_slider.Get()) slider->SetValue(max > 0.0f ? value / max : 0.0f);
    if (auto* text = m_text.Get()) text->SetText(platform::text::Format(m_progressValueTextFormat, value));
}

platform::Routine AccuracyWidget::Animate(float start, float end) {
    co_await platform::WaitSeconds{m_animationProgressDelay};
    const float duration = m_animationProgressDuration;
    float t = 0.0f;
    while (t < duration) {
        SetProgress(start + std::clamp(t / duration, 0.0f, 1.0f) * (end - start));
        co_await platform::NextFrame{};
        t += GetEngine().GetTime().DeltaTime();
    }
    SetProgress(end);
    co_await platform::WaitSeconds{m_animationProgressAfterDelay};
    // Cleared before HideWidget, whose StopAnimation would otherwise stop the very routine that is
    // making the call.
    m_animation = {};
    HideWidget();
}

}  // namespace gamecore
