/*
 * Settings overwrite a public field, so only the last value is kept, while loads, shows, local
 * parameters and bid requests append to vectors that preserve call order. Nothing advances by
 * itself. Initialize on the mediation fake only counts the call, and the test then uses Start to
 * set the flag and raise the signal. A load does not make an ad ready either; the test puts the
 * format into Ready. Bid callbacks wait in Requests until the test invokes one.
 */
#pragma once
// Scriptable stand-ins of the ads SDKs for tests: they record what is asked of them; the
// test raises the SDK's callbacks through the public signals and answers bids by hand.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/header_bidding_sdk.h"
#include "platform/ads/in_game_ads_sdk.h"
#include "platform/ads/mediation_sdk.h"

namespace test {

class FakeMediationSdk final : public platform::ads::IMediationSdk {
public:
    using Format = platform::ads::AdFormat;
    // Serves both Loads and Shows, so a test compares the same pair of format and unit in either
    // list.
    struct Load {
        platform::ads::AdFormat Kind;
        std::string Unit;
    };
    struct Parameter {
        platform::ads::AdFormat Kind;
        std::string Unit;
        std::string Name;
        platform::ads::LocalParameter Value;
    };

    void SetSdkKey(const std::string& key) override { SdkKey = key; }
    void SetUserId(const std::string& id) override { UserId = id; }
    void Initialize() override {
        ++InitializeCalls;
        // Counts down the refusals still to come. With ThrowOnInitialize at 2, the first two calls
        // throw and the third returns, leaving InitializeCalls at 3 because the count is raised
        // before the throw.
        if (ThrowOnInitialize > 0) {
            --ThrowOnInitialize;
            throw std::runtime_error("start refused");
        }
    }
    bool IsInitialized() const override { return Initialized; }
    void SetVerboseLogging(bool on) override { Verbose = on; }
    void SetHasUserConsent(bool consent) override { Consent = consent; }
    void SetDoNotSell(bool doNotSell) override { DoNotSell = doNotSell; }

    void LoadAd(Format format, const std::string& unit) override {
        // Recorded before the possible throw, so a refused load also shows up in Loads and
        // LoadsOf.
        Loads.push_back({format, unit});
        if (ThrowOnLoad > 0) {
            --ThrowOnLoad;
            throw std::runtime_error("load refused");
        }
    }
    // Readiness is kept per format; the unit is ignored.
    bool IsAdReady(Format format, const std::string&) const override { return Ready.count(format) > 0; }
    void ShowAd(Format format, const std::string& unit) override { Shows.push_back({format, unit}); }
    void CreateBanner(const std::string& unit, platform::ads::BannerAnchor anchor, unsigned rgba) override {
        // Creating a banner counts as a load of the Banner format, but it does not use up
        // ThrowOnLoad.
        Loads.push_back({Format::Banner, unit});
        BannerAnchor = anchor;
        BannerColour = rgba;
    }
    void ShowBanner(const std::string&) override { ++BannerShows; }
    void HideBanner(const std::string&) override { ++BannerHides; }
    void SetLocalParameter(Format format, const std::string& unit, const std::string& name,
                           platform::ads::LocalParameter value) override {
        Parameters.push_back({format, unit, name, std::move(value)});
    }

    // The SDK reports itself started.
    void Start() {
        // Set before the signal is raised, so a handler that asks IsInitialized already gets true.
        Initialized = true;
        SdkInitialized.Raise();
    }
    size_t LoadsOf(Format format) const {
        size_t n = 0;
        for (const Load& load : Loads) n += load.Kind == format;
        return n;
    }

    std::string SdkKey, UserId;
    int InitializeCalls = 0;
    int ThrowOnInitialize = 0;
    int ThrowOnLoad = 0;
    bool Initialized = false;
    bool Verbose = false;
    bool Consent = false;
    bool DoNotSell = false;
    std::vector<Load> Loads;
    std::vector<Load> Shows;
    // Filled and emptied by the test alone; ShowAd does not take a format out.
    std::set<Format> Ready;
    platform::ads::BannerAnchor BannerAnchor = platform::ads::BannerAnchor::TopCenter;
    unsigned BannerColour = 0xffffffffu;
    int BannerShows = 0, BannerHides = 0;
    std::vector<Parameter> Parameters;
};

class FakeHeaderBiddingSdk final : public platform::ads::IHeaderBiddingSdk {
public:
    // One unanswered bid with both of its callbacks. The test picks the outcome by calling Respond
    // or Fail.
    struct Pending {
        platform::ads::BidRequest Request;
        OnResponse Respond;
        OnError Fail;
    };

    void Initialize(const std::string& appId) override { AppId = appId; }
    void SetMediationNetwork(const std::string& name) override { Network = name; }
    void SetLogging(bool on) override { Logging = on; }
    void SetTestMode(bool on) override { TestMode = on; }
    void RequestBid(const platform::ads::BidRequest& request, OnResponse onResponse, OnError onError) override {
        Requests.push_back({request, std::move(onResponse), std::move(onError)});
    }

    std::string AppId, Network;
    bool Logging = false, TestMode = false;
    // Answering a bid does not remove its entry, so indexes stay stable. A further request may
    // reallocate the vector, so references to entries do not outlast it.
    std::vector<Pending> Requests;
};

class FakeInGameAdsSdk final : public platform::ads::IInGameAdsSdk {
public:
    void SetCamera(platform::Camera* camera) override { Camera = camera; }
    void ClearStaticFlag() override { ++FlagClears; }
    void Start() override { ++Starts; }
    void Stop() override { ++Stops; }

    // Not owned; null until SetCamera is called, and again if it is called with null.
    platform::Camera* Camera = nullptr;
    int FlagClears = 0, Starts = 0, Stops = 0;
};

}  // namespace test
