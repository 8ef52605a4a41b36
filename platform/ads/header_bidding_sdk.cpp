/*
 * Turns down each bid request with error code -1 and leaves the response callback uncalled.
 */
#include "platform/ads/header_bidding_sdk.h"

#include <utility>

#include "platform/rx/frame_scheduler.h"

namespace platform::ads {

void DesktopHeaderBiddingSdk::RequestBid(const BidRequest&, OnResponse, OnError onError) {
    auto error = std::make_shared<const BidError>(BidError{-1, "No bidders on desktop"});
    // Without a current scheduler onError runs before RequestBid returns, so the caller's state
    // must be ready.
    if (rx::FrameScheduler* scheduler = rx::FrameScheduler::Current())
        scheduler->ScheduleFrames(1, [onError = std::move(onError), error] { onError(error); });
    else
        onError(error);
}

}  // namespace platform::ads
