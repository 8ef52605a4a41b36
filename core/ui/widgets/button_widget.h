#pragma once
// An animated widget around a button: clickable only while shown; a click sets the
// click trigger on the target animator (a press animation) and reaches the listeners.

#include <functional>
#include <string>

#include "core/ui/widgets/ui_animated_widget.h"
#include "platform/anim/animator.h"
#include "platform/common/subscription.h"
#include "platform/signal/signal.h"
#include "platform/ui/button.h"

namespace core {

class ButtonWidget : public UiAnimatedWidget<> {
public:
    // Template data.
    platform::Ref<platform::ui::Button> m_button;
    platform::Ref<platform::anim::Animator> m_targetAnimator;
    std::string m_clickTrigger = "click";

    platform::ui::Button* Button() const { return m_button.Get(); }

    // The base, then the button becomes interactable.
    void ShowWidget(UIPanelDataPtr widgetData, bool immediate = false) override;
    // The button stops being interactable, then the base.
    void HideWidget(bool immediate = false) override;

    // Click listeners on the button; 0 (and nothing added) without a button.
    platform::SignalToken AddListener(std::function<void()> action);
    void RemoveListener(platform::SignalToken token);

    virtual void SetActive(bool isActive);
    void SetInteractable(bool interactable);

protected:
    void Awake() override;
    virtual void OnClick();

private:
    platform::Subscription m_click;
};

}  // namespace core
