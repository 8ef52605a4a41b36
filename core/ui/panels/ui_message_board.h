#pragma once
// Message boards: small popups that show a text and up to two buttons and close
// themselves. UIMessageBoard<T> types the data record; unlike UiPanel<T> it stores the
// record before the base call (and clears it after the base's DeInitialize).

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "core/ui/ui_panel.h"

namespace core {

enum class UiMessageBoardButtonType { None = 0, Ok = 1, No = 2, Confirm = 3, Exit = 4 };

// "Ok", "No", "Confirm", "Exit"; empty for None (the label keeps its template text).
const char* ButtonTypeName(UiMessageBoardButtonType type);

struct UiMessageBoardButton {
    UiMessageBoardButton() = default;
    UiMessageBoardButton(UiMessageBoardButtonType type, std::function<void()> action)
        : Type(type), Action(std::move(action)) {}

    UiMessageBoardButtonType Type = UiMessageBoardButtonType::None;
    std::function<void()> Action;  // may be empty
};

template <class T>
class UIMessageBoard : public UIPanel {
    static_assert(std::is_base_of_v<UIPanelData, T>, "UIMessageBoard<T>: T must derive from UIPanelData");

public:
    const std::shared_ptr<T>& Data() const { return m_data; }

    // A record of another type throws std::bad_cast; none stays none.
    void Initialize(UIPanelDataPtr data) override {
        m_data = Cast(data);
        UIPanel::Initialize(std::move(data));
    }
    void UpdatePanel(UIPanelDataPtr data) override {
        m_data = Cast(data);
        UIPanel::UpdatePanel(std::move(data));
    }
    void DeInitialize() override {
        UIPanel::DeInitialize();
        m_data = nullptr;
    }

private:
    static std::shared_ptr<T> Cast(const UIPanelDataPtr& data) {
        if (!data) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(data);
        if (!typed) throw std::bad_cast();
        return typed;
    }
    std::shared_ptr<T> m_data;
};

}  // namespace core
