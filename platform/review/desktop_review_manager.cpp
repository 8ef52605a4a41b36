/*
 * Answers both review steps with StoreNotFound through tasks on a frame scheduler. Each step wraps
 * its callback and hands it to Later, which keeps the task id in m_pending until the task runs.
 * The tasks capture this, so the destructor cancels those still waiting.
 */
#include "platform/review/desktop_review_manager.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace platform::review {

std::string_view ErrorName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError: return "NoError";
        case ReviewErrorCode::StoreNotFound: return "StoreNotFound";
        case ReviewErrorCode::NoActiveTask: return "NoActiveTask";
        case ReviewErrorCode::InvalidRequest: return "InvalidRequest";
        case ReviewErrorCode::ErrorRequestingFlow: return "ErrorRequestingFlow";
        case ReviewErrorCode::ErrorLaunchingFlow: return "ErrorLaunchingFlow";
    }
    return "Unknown";
}

DesktopReviewManager::DesktopReviewManager(rx::FrameScheduler& scheduler)
    : m_scheduler(scheduler), m_schedulerLife(scheduler.Lifetime()) {}

DesktopReviewManager::~DesktopReviewManager() {
    // If the scheduler went first, its reference dangles and must not be used; the expired token
    // tells.
    if (m_schedulerLife.expired()) return;
    for (auto id : m_pending) m_scheduler.Cancel(id);
}

void DesktopReviewManager::Later(rx::FrameScheduler::Action action) {
    // The id is only known once scheduled: the task finds itself through a shared slot.
    auto slot = std::make_shared<rx::FrameScheduler::TaskId>(0);
    *slot = m_scheduler.ScheduleFrames(1, [this, slot, action = std::move(action)] {
        // The id goes before the action runs, and no member is touched afterwards, so a callback
        // may destroy the manager.
        std::erase(m_pending, *slot);
        action();
    });
    m_pending.push_back(*slot);
}

void DesktopReviewManager::RequestReviewFlow(RequestCallback done) {
    Later([done = std::move(done)] {
        if (done) done(ReviewErrorCode::StoreNotFound, {});
    });
}

void DesktopReviewManager::LaunchReviewFlow(const ReviewInfo&, LaunchCallback done) {
    Later([done = std::move(done)] {
        if (done) done(ReviewErrorCode::StoreNotFound);
    });
}

}  // namespace platform::review
