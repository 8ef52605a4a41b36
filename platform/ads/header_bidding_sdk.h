#pragma once
// The header-bidding SDK: started with an app id, it answers a bid request for a slot with
// a response or an error, on the main thread, at some later time or never. The response and
// error objects are the SDK's own; callers pass them on unread.
//
// The desktop stand-in has no bidders: every request is answered with an error on the
// next frame.

#include <functional>
#include <memory>
#include <string>

namespace platform::ads {

enum class BidFormat { Banner, Interstitial, Video };

struct BidRequest {
    BidFormat Format = BidFormat::Interstitial;
    std::string SlotId;
    int Width = 0;
    int Height = 0;
};

struct BidError {
    int Code = 0;
    std::string Message;
};

class IHeaderBiddingSdk {
public:
    using OnResponse = std::function<void(std::shared_ptr<const void> response)>;
    using OnError = std::function<void(std::shared_ptr<const BidError> error)>;

    virtual ~IHeaderBiddingSdk() = default;
    virtual void Initialize(const std::string& appId) = 0;
    virtual void SetMediationNetwork(const std::string& name) = 0;
    virtual void SetLogging(bool on) = 0;
    virtual void SetTestMode(bool on) = 0;
    virtual void RequestBid(const BidRequest& request, OnResponse onResponse, OnError onError) = 0;
};

class DesktopHeaderBiddingSdk final : public IHeaderBiddingSdk {
public:
    void Initialize(const std::string&) override {}
    void SetMediationNetwork(const std::string&) override {}
    void SetLogging(bool) override {}
    void SetTestMode(bool) override {}
    void RequestBid(const BidRequest& request, OnResponse onResponse, OnError onError) override;
};

}  // namespace platform::ads
