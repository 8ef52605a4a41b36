/*
 * Counts a number of seconds down frame by frame. Showing the widget loads the time, each Update
 * takes the frame's time off and redraws, and reaching zero ends the count and runs the record's
 * callback.
 */
#include "gamecore/result/timer_widget.h"

#include <cmath>
#include <string>

#include "platform/engine/engine.h"

namespace gamecore {

void TimerWidget::ShowWidget(core::UIPanelDataPtr data, bool immediate) {
    UiAnimatedWidget::ShowWidget(std::move(data), immediate);
    m_seconds = Data() ? Data()->Seconds : 0.0f;
    m_remaining = m_seconds;
    // With no record or 0 seconds the count still starts; the next Update ends it.
    m_counting = true;
    Refresh();
}

void TimerWidget::HideWidget(bool immediate) {
    m_counting = false;
    UiAnimatedWidget::HideWidget(immediate);
}

void TimerWidget::Update() {
    if (!m_counting) return;
    m_remaining -= GetEngine().GetTime().DeltaTime();
    Refresh();
    if (m_remaining > 0.0f) return;
    // Stopped before the callback, which may start the countdown again.
    m_counting = false;
    if (auto data = Data(); data && data->EventTimerFinished) data->EventTimerFinished(*this);
}

// With 2.3 of 5 seconds left the text reads 3 and the fill is 0.46.
void TimerWidget::Refresh() {
    const bool running = m_remaining > 0.0f;
    if (auto* text = m_timeText.Get())
        text->SetText(running ? std::to_string(static_cast<long>(std::ceil(m_remaining))) : "0");
    // A countdown of 0 seconds has no share to show.
    if (auto* image = m_progressImage.Get()) image->SetFillAmount(running && m_seconds > 0.0f ? m_remaining / m_seconds : 0.0f);
}

}  // namespace gamecore
