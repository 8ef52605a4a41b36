#pragma once
// A progress bar with its value as text: from the start value to the end value, at
// once or, animated, after a delay over a duration; an animated run hides the widget
// a while after it ends, so the next widget of its queue shows.

#include <string>

#include "core/ui/widgets/ui_animated_widget.h"
#include "gamecore/result/result_widget_data.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace gamecore {

class AccuracyWidget : public core::UiAnimatedWidget<AccuracyData> {
public:
    platform::Ref<platform::ui::Slider> m_slider;
    platform::Ref<platform::ui::Text> m_text;
    std::string m_progressValueTextFormat = "{0:0}%";
    float m_animationProgressDelay = 0.5f;
    float m_animationProgressAfterDelay = 0.5f;
    float m_animationProgressDuration = 1.0f;

    void ShowWidget(core::UIPanelDataPtr data, bool immediate = false) override;
    void HideWidget(bool immediate = false) override;

private:
    void SetProgress(float value);
    void StopAnimation();
    platform::Routine Animate(float start, float end);
    platform::RoutineHandle m_animation;
};

}  // namespace gamecore
