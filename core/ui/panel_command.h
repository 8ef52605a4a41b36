#pragma once
// What every show, update, hide, change, load and unload request of the UI manager
// returns. Execute defers the work to the next frame, so a caller can attach
// completion handlers (and a StartHidePanelSignal listener can cancel) before anything
// happens. Commands that wait for a panel's state poll it once per frame.

#include <functional>
#include <string>

#include "core/contracts/abstract_command.h"
#include "platform/engine/ref.h"
#include "platform/rx/frame_scheduler.h"

namespace core {

class UIPanel;

class PanelCommand : public AbstractCommand {
public:
    ~PanelCommand() override;

    UIPanel* Panel() const;
    const platform::Ref<UIPanel>& PanelRef() const { return m_panel; }
    const std::string& PanelId() const { return m_panelId; }
    bool IsCanceled() const { return m_canceled; }
    bool IsStarted() const { return m_started; }

    // On the next frame, unless cancelled or already started: Start().
    void Execute() override;
    // Marks the command cancelled and completes it with failure.
    virtual void Cancel();
    // Starts now instead of on the next frame (the UI manager's teardown).
    void StartNow();

protected:
    PanelCommand(platform::Ref<UIPanel> panel, std::string panelId);
    void SetPanel(platform::Ref<UIPanel> panel) { m_panel = panel; }
    void Complete(bool result) { OnCompleted(result); }

    // The command's own work.
    virtual void Start() = 0;

    // Calls `check` once per frame until it returns true (or StopFrameCheck).
    void StartFrameCheck(std::function<bool()> check);
    void StopFrameCheck();

    bool m_canceled = false;

private:
    void RunStart();

    platform::Ref<UIPanel> m_panel;
    std::string m_panelId;
    bool m_started = false;
    platform::rx::FrameScheduler* m_scheduler = nullptr;
    std::weak_ptr<const void> m_schedulerLifetime;
    platform::rx::FrameScheduler::TaskId m_startTask = 0;
    platform::rx::FrameScheduler::TaskId m_checkTask = 0;
};

}  // namespace core
