#pragma once
// A part of a panel that shows and hides on its own through one panel animator (the
// result screens' widgets). UiAnimatedWidget<> is the untyped base; UiAnimatedWidget<T>
// types the data it is shown with (both names are one template, C++ has no overloading
// of a class by its parameter count).

#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <utility>

#include "core/ui/ui_panel_animator.h"
#include "core/ui/ui_panel_data.h"
#include "platform/engine/component.h"
#include "platform/rx/reactive_property.h"

namespace core {

template <class T = void>
class UiAnimatedWidget;

template <>
class UiAnimatedWidget<void> : public platform::Component {
public:
    // Template data.
    std::shared_ptr<UIPanelAnimator> m_uiPanelAnimator;
    UIPanelAnimator* GetUIPanelAnimator() const { return m_uiPanelAnimator.get(); }

    const platform::rx::IReadOnlyReactiveProperty<bool>& IsShowed() const { return m_isShowed; }
    const UIPanelDataPtr& BaseData() const { return m_baseData; }

    // The data type ShowWidget expects; none: any.
    virtual const std::type_info* RequiredPanelDataType() const { return nullptr; }
    virtual void ShowWidget(UIPanelDataPtr widgetData, bool immediate = false);
    virtual void HideWidget(bool immediate = false);

private:
    platform::rx::ReactiveProperty<bool> m_isShowed{false};
    UIPanelDataPtr m_baseData;
};

// Showing it with a record of another type throws std::bad_cast (after the base show).
template <class T>
class UiAnimatedWidget : public UiAnimatedWidget<void> {
    static_assert(std::is_base_of_v<UIPanelData, T>, "UiAnimatedWidget<T>: T must derive from UIPanelData");

public:
    const std::shared_ptr<T>& Data() const { return m_data; }
    const std::type_info* RequiredPanelDataType() const override { return &typeid(T); }

    void ShowWidget(UIPanelDataPtr widgetData, bool immediate = false) override {
        UiAnimatedWidget<void>::ShowWidget(widgetData, immediate);
        if (!widgetData) {
            m_data = nullptr;
            return;
        }
        auto typed = std::dynamic_pointer_cast<T>(widgetData);
        if (!typed) throw std::bad_cast();
        m_data = std::move(typed);
    }

private:
    std::shared_ptr<T> m_data;
};

}  // namespace core
