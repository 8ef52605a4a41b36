/*
 * Fills the three stock message boards from their panel data and turns clicks, or the end of a
 * lifetime, into a hide request. The confirm and dialogue panels save their buttons' template
 * labels in Awake, which must run before Initialize, since buttons of type None fall back to that
 * saved text. The notification has no button handler here; it runs a routine that counts frame
 * time and is stopped in DeInitialize.
 */
#include "core/ui/panels/message_boards.h"

#include <utility>

#include "platform/engine/engine.h"

namespace core {

const char* ButtonTypeName(UiMessageBoardButtonType type) {
    switch (type) {
        case UiMessageBoardButtonType::Ok: return "Ok";
        case UiMessageBoardButtonType::No: return "No";
        case UiMessageBoardButtonType::Confirm: return "Confirm";
        case UiMessageBoardButtonType::Exit: return "Exit";
        case UiMessageBoardButtonType::None: break;
    }
    return "";
}

namespace {

std::string LabelOf(const platform::Ref<platform::ui::Text>& label) {
    return label ? label->GetText() : std::string();
}

void SetLabel(const platform::Ref<platform::ui::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetButtonLabel(const platform::Ref<platform::ui::Text>& label, const UiMessageBoardButton& button,
                    const std::string& defaultName) {
    // With the stock confirm template, type None shows "Continue" again even if an earlier use had
    // set "Ok"; type Exit shows "Exit".
    SetLabel(label, button.Type == UiMessageBoardButtonType::None ? defaultName : ButtonTypeName(button.Type));
}

// Copied first: the action may show or hide panels, this one included.
void Run(const UiMessageBoardButton& button) {
    if (auto action = button.Action) action();
}

}  // namespace

// --- ConfirmPopupPanel ---------------------------------------------------------

void ConfirmPopupPanel::Awake() { m_buttonDefaultName = LabelOf(m_buttonName); }

void ConfirmPopupPanel::Initialize(UIPanelDataPtr data) {
    UIMessageBoard::Initialize(std::move(data));
    Refresh();
}

void ConfirmPopupPanel::UpdatePanel(UIPanelDataPtr data) {
    UIMessageBoard::UpdatePanel(std::move(data));
    Refresh();
}

void ConfirmPopupPanel::Refresh() {
    // Without data the labels keep whatever text they had.
    if (!Data()) return;
    SetLabel(m_message, Data()->Message);
    SetButtonLabel(m_buttonName, Data()->Button, m_buttonDefaultName);
}

void ConfirmPopupPanel::OnClick() {
    // The action runs while the panel is still up; the hide request follows even when there is no
    // data or no action.
    if (Data()) Run(Data()->Button);
    InvokeHidePanel();
}

// --- DialoguePopupPanel --------------------------------------------------------

void DialoguePopupPanel::Awake() {
    m_confirmButtonDefaultName = LabelOf(m_confirmButtonName);
    m_declineButtonDefaultName = LabelOf(m_declineButtonName);
}

void DialoguePopupPanel::Initialize(UIPanelDataPtr data) {
    UIMessageBoard::Initialize(std::move(data));
    if (!Data()) return;
    SetMessage();
    SetButtonLabel(m_confirmButtonName, Data()->ConfirmButton, m_confirmButtonDefaultName);
    SetButtonLabel(m_declineButtonName, Data()->DeclineButton, m_declineButtonDefaultName);
}

void DialoguePopupPanel::UpdatePanel(UIPanelDataPtr data) {
    UIMessageBoard::UpdatePanel(std::move(data));
    SetMessage();
}

void DialoguePopupPanel::SetMessage() {
    if (Data()) SetLabel(m_message, Data()->Message);
}

void DialoguePopupPanel::OnConfirmButtonClick() {
    if (Data()) Run(Data()->ConfirmButton);
    InvokeHidePanel();
}

void DialoguePopupPanel::OnDeclineButtonClick() {
    if (Data()) Run(Data()->DeclineButton);
    InvokeHidePanel();
}

// --- NotificationPopupPanel ----------------------------------------------------

void NotificationPopupPanel::Initialize(UIPanelDataPtr data) {
    UIMessageBoard::Initialize(std::move(data));
    SetMessage();
    const platform::RoutineHandle handle = StartRoutine(LifeTimeRoutine());
    // It may have ended (and forgotten itself) inside StartRoutine.
    if (handle && GetEngine().IsRoutineRunning(handle)) m_lifeTimeRoutine = handle;
}

void NotificationPopupPanel::UpdatePanel(UIPanelDataPtr data) {
    UIMessageBoard::UpdatePanel(std::move(data));
    SetMessage();
    // The running routine reads this field each frame, so zeroing it restarts the count without a
    // new routine.
    m_currentTime = 0.0f;
}

void NotificationPopupPanel::DeInitialize() {
    // The handle is emptied before the stop, so IsCounting() is already false while the routine is
    // being stopped.
    if (m_lifeTimeRoutine) StopRoutine(std::exchange(m_lifeTimeRoutine, {}));
    UIMessageBoard::DeInitialize();
}

void NotificationPopupPanel::SetMessage() {
    if (Data()) SetLabel(m_message, Data()->Message);
}

platform::Routine NotificationPopupPanel::LifeTimeRoutine() {
    // The field still holds the handle of an earlier Initialize here, because the new one is
    // stored only after StartRoutine returns. Stopping it keeps two counters from adding to the
    // same time.
    if (m_lifeTimeRoutine) StopRoutine(std::exchange(m_lifeTimeRoutine, {}));
    m_currentTime = 0.0f;
    while (true) {
        // No data: nothing says how long, so it stays until it is hidden.
        if (Data() && m_currentTime >= Data()->LifeTime()) {
            // Cleared before hiding, so that a DeInitialize reached from the hide does not stop
            // the routine that is executing it.
            m_lifeTimeRoutine = {};
            InvokeHidePanel();
            co_return;
        }
        // The starting frame counts too: with a lifetime of 1.0 and frames of 0.25, the fourth
        // addition reaches 1.0 and the panel hides on the next resume.
        m_currentTime += GetTime().DeltaTime();
        co_await platform::NextFrame{};
    }
}

}  // namespace core
