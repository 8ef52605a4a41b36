/*
 * Ties a button's clickability to the show and hide cycle of an animated widget and plays a
 * trigger on click. The button reference is checked at each use, so a widget without one still
 * shows and hides.
 */
#include "core/ui/widgets/button_widget.h"

#include <utility>

namespace core {

void ButtonWidget::Awake() {
    // The lambda calls the virtual OnClick, so a subclass override receives the click.
    if (platform::ui::Button* button = m_button.Get()) m_click = button->OnClick.Connect([this] { OnClick(); });
}

void ButtonWidget::OnClick() {
    if (platform::anim::Animator* animator = m_targetAnimator.Get()) animator->SetTrigger(m_clickTrigger);
}

void ButtonWidget::ShowWidget(UIPanelDataPtr widgetData, bool immediate) {
    UiAnimatedWidget<>::ShowWidget(std::move(widgetData), immediate);
    SetInteractable(true);
}

void ButtonWidget::HideWidget(bool immediate) {
    // Switched off before the base starts the hide animation, so the button is no longer
    // interactable when that begins.
    SetInteractable(false);
    UiAnimatedWidget<>::HideWidget(immediate);
}

platform::SignalToken ButtonWidget::AddListener(std::function<void()> action) {
    platform::ui::Button* button = m_button.Get();
    // An empty function is refused just like a missing button.
    if (!button || !action) return 0;
    return button->OnClick += std::move(action);
}

void ButtonWidget::RemoveListener(platform::SignalToken token) {
    if (platform::ui::Button* button = m_button.Get()) button->OnClick -= token;
}

void ButtonWidget::SetActive(bool isActive) { GetGameObject().SetActive(isActive); }

void ButtonWidget::SetInteractable(bool interactable) {
    if (platform::ui::Button* button = m_button.Get()) button->SetInteractable(interactable);
}

}  // namespace core
