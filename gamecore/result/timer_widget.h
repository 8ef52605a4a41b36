#pragma once
// The lose and restart panels' countdown: the text shows the whole seconds left
// (rounded up), the fill the share of time left; at 0 the end callback runs once.

#include "core/ui/widgets/ui_animated_widget.h"
#include "gamecore/result/result_widget_data.h"
#include "platform/engine/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace gamecore {

class TimerWidget : public core::UiAnimatedWidget<TimerWidgetData> {
public:
    // Template data; both optional.
    platform::Ref<platform::ui::Text> m_timeText;
    platform::Ref<platform::ui::Image> m_progressImage;

    // Starts the countdown from the record's Seconds (a running one starts over).
    void ShowWidget(core::UIPanelDataPtr data, bool immediate = false) override;
    // Stops the countdown.
    void HideWidget(bool immediate = false) override;

    bool IsCounting() const { return m_counting; }
    float Remaining() const { return m_remaining; }
    // Stops the countdown where it is (the widget stays shown).
    void Stop() { m_counting = false; }

protected:
    void Update() override;

private:
    void Refresh();

    bool m_counting = false;
    float m_seconds = 0.0f;
    float m_remaining = 0.0f;
};

}  // namespace gamecore
