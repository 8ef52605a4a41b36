#pragma once
// The store's in-app review as the game asks for it: request a review flow, then launch it
// with the information the request returned. Each step answers later, on the main thread,
// with an error code (NoError when it went through). A caller that may be gone by then
// guards its callback itself.

#include <functional>
#include <string>
#include <string_view>

namespace platform::review {

enum class ReviewErrorCode {
    NoError = 0,
    StoreNotFound,          // no store on this device: the desktop answer
    NoActiveTask,           // launched without a request of its own
    InvalidRequest,
    ErrorRequestingFlow,
    ErrorLaunchingFlow,
};

// "NoError", "StoreNotFound", ...: the name the logs use.
std::string_view ErrorName(ReviewErrorCode code);

// What a granted request hands to the launch; opaque to the game.
struct ReviewInfo {
    std::string Token;
};

class IReviewManager {
public:
    using RequestCallback = std::function<void(ReviewErrorCode, ReviewInfo)>;
    using LaunchCallback = std::function<void(ReviewErrorCode)>;

    virtual ~IReviewManager() = default;

    // Whether a store's dialog can come up here; where it cannot, callers do not wait for
    // the flow before going on.
    virtual bool HasStoreDialog() const = 0;
    virtual void RequestReviewFlow(RequestCallback done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, LaunchCallback done) = 0;
};

}  // namespace platform::review
