// The desktop review flow answers each step with StoreNotFound one frame later, and drops
// its answers when it goes first.
#include "platform/review/desktop_review_manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace platform::review {
namespace {

TEST(DesktopReviewManagerTest, EachStepAnswersStoreNotFoundOnTheNextFrame) {
    rx::FrameScheduler scheduler;
    DesktopReviewManager manager(scheduler);
    EXPECT_FALSE(manager.HasStoreDialog());
    std::optional<ReviewErrorCode> requested, launched;
    manager.RequestReviewFlow([&](ReviewErrorCode code, ReviewInfo) { requested = code; });
    manager.LaunchReviewFlow({}, [&](ReviewErrorCode code) { launched = code; });
    EXPECT_FALSE(requested) << "never at once";
    scheduler.Advance(0.016, 0.016);
    ASSERT_TRUE(requested);
    ASSERT_TRUE(launched);
    EXPECT_EQ(*requested, ReviewErrorCode::StoreNotFound);
    EXPECT_EQ(*launched, ReviewErrorCode::StoreNotFound);
    EXPECT_EQ(ErrorName(*requested), "StoreNotFound");
    EXPECT_EQ(scheduler.Count(), 0u);
}

TEST(DesktopReviewManagerTest, AnswersPendingWhenTheManagerGoesAreDropped) {
    rx::FrameScheduler scheduler;
    int answers = 0;
    {
        DesktopReviewManager manager(scheduler);
        manager.RequestReviewFlow([&](ReviewErrorCode, ReviewInfo) { ++answers; });
    }
    scheduler.Advance(0.016, 0.016);
    EXPECT_EQ(answers, 0);
    // And a manager outliving its clock does not touch it when it goes.
    auto late = std::make_unique<rx::FrameScheduler>();
    auto manager = std::make_unique<DesktopReviewManager>(*late);
    manager->RequestReviewFlow(nullptr);
    late.reset();
    manager.reset();
}

}  // namespace
}  // namespace platform::review
