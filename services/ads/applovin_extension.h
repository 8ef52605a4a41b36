#pragma once
// What runs before each of the mediation adapter's loads (a pre-bid, for instance). Each
// operation calls `done` once, when the extension is finished with the unit; the adapter
// loads then.

#include <functional>
#include <string>

namespace services {

class IApplovinExtension {
public:
    using Done = std::function<void()>;
    virtual ~IApplovinExtension() = default;
    virtual void Init(Done done) = 0;
    virtual void ProcessBanner(const std::string& bannerAdUnitId, Done done) = 0;
    virtual void ProcessInterstitial(const std::string& interAdId, Done done) = 0;
    virtual void ProcessRewardVideo(const std::string& rewardedAdUnitId, Done done) = 0;
};

class ApplovinDummyExtension final : public IApplovinExtension {
public:
    void Init(Done done) override { done(); }
    void ProcessBanner(const std::string&, Done done) override { done(); }
    void ProcessInterstitial(const std::string&, Done done) override { done(); }
    void ProcessRewardVideo(const std::string&, Done done) override { done(); }
};

}  // namespace services
