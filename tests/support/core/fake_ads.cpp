/*
 * Keeps rewarded-video requests and lets a test end the latest one; a request must have been made
 * first, because back() on an empty list is undefined.
 */
#include "tests/support/core/fake_ads.h"

#include <utility>

namespace test {

void FakeAds::TryShowRewardedVideo(Callback onClosed, Callback onFinishedSuccess, Callback onCanceled,
                                   ErrorCallback onError, const std::string& placement, const std::string& cooldownId) {
    Requests.push_back(
        {std::move(onClosed), std::move(onFinishedSuccess), std::move(onCanceled), std::move(onError), placement, cooldownId});
}

void FakeAds::Reward() {
    Requests.back().Finished();
    Requests.back().Closed();
}

// Closed comes before Canceled here, while Reward() reports Finished before Closed.
void FakeAds::Cancel() {
    Requests.back().Closed();
    Requests.back().Canceled();
}

void FakeAds::Fail() { Requests.back().Error("-1"); }

}  // namespace test
