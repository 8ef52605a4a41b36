#pragma once
// The review flow where there is no store (desktop, headless): each step answers
// StoreNotFound one frame later, on the frame clock it was given. Answers still pending
// when the manager goes are dropped.

#include <memory>
#include <vector>

#include "platform/review/i_review_manager.h"
#include "platform/rx/frame_scheduler.h"

namespace platform::review {

class DesktopReviewManager final : public IReviewManager {
public:
    explicit DesktopReviewManager(rx::FrameScheduler& scheduler);
    ~DesktopReviewManager() override;
    DesktopReviewManager(const DesktopReviewManager&) = delete;
    DesktopReviewManager& operator=(const DesktopReviewManager&) = delete;

    bool HasStoreDialog() const override { return false; }
    void RequestReviewFlow(RequestCallback done) override;
    void LaunchReviewFlow(const ReviewInfo& info, LaunchCallback done) override;

private:
    void Later(rx::FrameScheduler::Action action);

    rx::FrameScheduler& m_scheduler;
    std::weak_ptr<const void> m_schedulerLife;
    std::vector<rx::FrameScheduler::TaskId> m_pending;
};

}  // namespace platform::review
