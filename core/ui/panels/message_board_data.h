#pragma once
// Data records of the stock message boards.

#include <string>
#include <utility>

#include "core/ui/core_ui_config.h"
#include "core/ui/panels/ui_message_board.h"
#include "core/ui/ui_panel_data.h"
#include "platform/di/container.h"

namespace core {

// One button; its action runs before the popup hides.
struct ConfirmPopupPanelData : UIPanelData {
    ConfirmPopupPanelData() = default;
    explicit ConfirmPopupPanelData(std::string message, UiMessageBoardButton button = {})
        : Message(std::move(message)), Button(std::move(button)) {}

    std::string Message;
    UiMessageBoardButton Button;
};

struct DialoguePopupPanelData : UIPanelData {
    DialoguePopupPanelData() = default;
    DialoguePopupPanelData(std::string message, UiMessageBoardButton confirm, UiMessageBoardButton decline)
        : Message(std::move(message)), ConfirmButton(std::move(confirm)), DeclineButton(std::move(decline)) {}

    std::string Message;
    UiMessageBoardButton ConfirmButton;
    UiMessageBoardButton DeclineButton;
};

// Closes itself LifeTime seconds after it was initialised. The lifetime comes from
// CoreUIConfig::NotificationLifeTimeSeconds: there is no global container to read it
// from, so whoever makes the record hands over the config, or the container that
// holds it (the project-wide one); without either it is the config's default, 2 s.
class NotificationPopupPanelData : public UIPanelData {
public:
    explicit NotificationPopupPanelData(std::string message = {})
        : NotificationPopupPanelData(CoreUIConfig{}, std::move(message)) {}
    NotificationPopupPanelData(const CoreUIConfig& config, std::string message)
        : Message(std::move(message)), m_lifeTime(config.NotificationLifeTimeSeconds) {}
    // Resolves CoreUIConfig from the container (the default config when it has none).
    NotificationPopupPanelData(platform::di::Container& container, std::string message)
        : NotificationPopupPanelData(Config(container), std::move(message)) {}

    std::string Message;
    float LifeTime() const { return m_lifeTime; }

private:
    static CoreUIConfig Config(platform::di::Container& container) {
        const CoreUIConfig* config = container.TryResolve<CoreUIConfig>();
        return config ? *config : CoreUIConfig{};
    }
    float m_lifeTime;
};

}  // namespace core
