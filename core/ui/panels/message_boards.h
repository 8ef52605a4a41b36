#pragma once
// The stock message boards: a one-button confirmation, a two-button dialogue and a
// notification that closes itself. Labels are template data; a label whose button has
// type None keeps the text it had in the template.

#include <string>

#include "core/ui/panels/message_board_data.h"
#include "core/ui/panels/ui_message_board.h"
#include "platform/engine/routine.h"
#include "platform/ui/text.h"

namespace core {

class ConfirmPopupPanel : public UIMessageBoard<ConfirmPopupPanelData> {
public:
    static constexpr const char* FullName = "Zantor.Modules.Core.UI.MessageBoards.ConfirmPopupPanel";

    // Template data.
    platform::Ref<platform::ui::Text> m_message;
    platform::Ref<platform::ui::Text> m_buttonName;

    void Initialize(UIPanelDataPtr data) override;
    void UpdatePanel(UIPanelDataPtr data) override;
    // Bound to the button in the template: the button's action, then the popup hides.
    void OnClick();

    const std::string& ButtonDefaultName() const { return m_buttonDefaultName; }

protected:
    void Awake() override;

private:
    void Refresh();
    std::string m_buttonDefaultName;  // the label's template text, read at creation
};

class DialoguePopupPanel : public UIMessageBoard<DialoguePopupPanelData> {
public:
    static constexpr const char* FullName = "Zantor.Modules.Core.UI.MessageBoards.DialoguePopupPanel";

    // Template data.
    platform::Ref<platform::ui::Text> m_message;
    platform::Ref<platform::ui::Text> m_confirmButtonName;
    platform::Ref<platform::ui::Text> m_declineButtonName;

    void Initialize(UIPanelDataPtr data) override;
    // The message only: the button labels keep what Initialize set.
    void UpdatePanel(UIPanelDataPtr data) override;
    void OnConfirmButtonClick();
    void OnDeclineButtonClick();

protected:
    void Awake() override;

private:
    void SetMessage();
    std::string m_confirmButtonDefaultName;
    std::string m_declineButtonDefaultName;
};

// Counts frame time from Initialize (so before its show animation has ended) and hides
// itself once LifeTime is reached; a new message through UpdatePanel restarts the count.
class NotificationPopupPanel : public UIMessageBoard<NotificationPopupPanelData> {
public:
    static constexpr const char* FullName = "Zantor.Modules.Core.UI.MessageBoards.NotificationPopupPanel";

    // Template data.
    platform::Ref<platform::ui::Text> m_message;

    void Initialize(UIPanelDataPtr data) override;
    void UpdatePanel(UIPanelDataPtr data) override;
    void DeInitialize() override;

    float CurrentTime() const { return m_currentTime; }
    bool IsCounting() const { return static_cast<bool>(m_lifeTimeRoutine); }

protected:
    // The lifetime routine; a subclass may count differently.
    virtual platform::Routine LifeTimeRoutine();

private:
    void SetMessage();
    platform::RoutineHandle m_lifeTimeRoutine;
    float m_currentTime = 0.0f;
};

}  // namespace core
