/*
 * Keeps a widget's shown flag, data record and optional panel animator in step as it shows and
 * hides.
 */
#include "core/ui/widgets/ui_animated_widget.h"

namespace core {

void UiAnimatedWidget<void>::ShowWidget(UIPanelDataPtr widgetData, bool immediate) {
    m_isShowed.SetValue(true);
    m_baseData = std::move(widgetData);
    if (m_uiPanelAnimator) m_uiPanelAnimator->PlayShow(immediate);
}

void UiAnimatedWidget<void>::HideWidget(bool immediate) {
    if (m_uiPanelAnimator) m_uiPanelAnimator->PlayHide(immediate);
    // Dropped before the flag falls, so BaseData is already null when IsShowed turns false.
    m_baseData = nullptr;
    m_isShowed.SetValue(false);
}

}  // namespace core
