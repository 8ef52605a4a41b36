/*
 * Runs a command's Start one frame after Execute and, for commands that wait, polls a check every
 * frame. Both scheduled tasks hold a KeepAlive pointer, so a command needs no other owner while
 * one is pending. The scheduler itself is a plain pointer, so a task is cancelled only while the
 * scheduler's lifetime token has not expired.
 */
#include "core/ui/panel_command.h"

#include <exception>

#include "core/ui/ui_panel.h"
#include "platform/log/log.h"

namespace core {

PanelCommand::PanelCommand(platform::Ref<UIPanel> panel, std::string panelId)
    : m_panel(panel), m_panelId(std::move(panelId)) {}

UIPanel* PanelCommand::Panel() const { return m_panel.Get(); }

PanelCommand::~PanelCommand() { StopFrameCheck(); }

void PanelCommand::Execute() {
    m_scheduler = platform::rx::FrameScheduler::Current();
    if (!m_scheduler) {
        platform::Log::Error(platform::Str("PanelCommand: no frame scheduler to run ", ToString(), " on"));
        return;
    }
    m_schedulerLifetime = m_scheduler->Lifetime();
    // The task keeps the command alive until it starts.
    auto self = KeepAlive();
    m_startTask = m_scheduler->ScheduleFrames(1, [this, self] {
        // A zero id means no task is pending, so a later StartNow has nothing to cancel.
        m_startTask = 0;
        RunStart();
    });
}

void PanelCommand::Cancel() {
    // A start task still pending is left in place; RunStart sees this flag and does nothing.
    m_canceled = true;
    Complete(false);
}

void PanelCommand::StartNow() {
    if (m_startTask && !m_schedulerLifetime.expired()) m_scheduler->Cancel(m_startTask);
    m_startTask = 0;
    auto self = KeepAlive();
    RunStart();
}

void PanelCommand::RunStart() {
    // Reached both from the scheduled task and from StartNow; the flag lets Start run once only.
    if (m_canceled || m_started) return;
    m_started = true;
    try {
        Start();
    } catch (const std::exception& e) {
        // As with any asynchronous body: reported to the log, the command does not complete.
        platform::Log::Error(platform::Str(ToString(), " failed: ", e.what()));
    }
}

void PanelCommand::StartFrameCheck(std::function<bool()> check) {
    StopFrameCheck();
    // Reuses the scheduler from Execute; a command begun through StartNow alone has none yet and
    // takes the current one.
    m_scheduler = m_scheduler ? m_scheduler : platform::rx::FrameScheduler::Current();
    if (!m_scheduler) {
        platform::Log::Error(platform::Str("PanelCommand: no frame scheduler to poll ", ToString(), " on"));
        return;
    }
    m_schedulerLifetime = m_scheduler->Lifetime();
    auto self = KeepAlive();  // a polling command lives until its check ends
    m_checkTask = m_scheduler->ScheduleFrames(
        1,
        [this, self, check = std::move(check)] {
            bool done = false;
            try {
                done = check();
            } catch (const std::exception& e) {
                platform::Log::Error(platform::Str(ToString(), " failed: ", e.what()));
                // A check that throws ends the polling, or it could fail again every frame.
                done = true;
            }
            if (done) StopFrameCheck();
        },
        1);
}

void PanelCommand::StopFrameCheck() {
    if (m_checkTask && !m_schedulerLifetime.expired()) m_scheduler->Cancel(m_checkTask);
    m_checkTask = 0;
}

}  // namespace core
