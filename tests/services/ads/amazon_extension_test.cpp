/*
 * Checks when a unit's load waits for a header bid and what that bid adds to the load. The fixture
 * fills a bid config and passes the extension to the manager; each test then answers, fails or
 * ignores the pending requests recorded by the bidding fake, and counts the loads that reach the
 * mediation fake. The extension is built on the current mediation fake, so a table test that calls
 * Renew builds a new extension before it starts the manager again. Bid settings are changed before
 * the start, since starting already asks for the first bids.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "services/ads/amazon_ad_config.h"
#include "services/ads/amazon_applovin_extension.h"
#include "tests/services/ads/ads_test_fixture.h"

namespace services::test {
namespace {

class AmazonExtensionTest : public AdapterFixture {
protected:
    AmazonExtensionTest() {
        // Both entries of each pair are equal, so the tests hold whichever of the two is picked.
        Amazon.m_keys.AmazonPublisherServiceAppId = {"app-1", "app-1"};
        Amazon.m_keys.m_interstitialAdSlotId = {"slot-inter", "slot-inter"};
        Amazon.m_keys.m_rewardedAdSlotId = {"slot-video", "slot-video"};
        Amazon.m_keys.m_bannerAdSlotId = {"slot-banner", "slot-banner"};
        Amazon.m_rewardVideoWidth = 320;
        Amazon.m_rewardVideoHeight = 480;
        Amazon.m_bannerWidth = 320;
        Amazon.m_bannerHeight = 50;
    }
    void StartWithBids() {
        Extension = std::make_unique<AmazonApplovinExtension>(Amazon, Bidding, Sdk());
        MakeStarted(Extension.get());
    }
    std::vector<std::string> ParameterNames(Format format) const {
        std::vector<std::string> names;
        for (const auto& p : m_sdk->Parameters)
            if (p.Kind == format) names.push_back(p.Name);
        return names;
    }
    // Returns the first request of the format, or null if there is none. The pointer refers into
    // Bidding.Requests, and a later request of the same format is not found this way.
    const ::test::FakeHeaderBiddingSdk::Pending* RequestFor(platform::ads::BidFormat format) {
        for (const auto& r : Bidding.Requests)
            if (r.Request.Format == format) return &r;
        return nullptr;
    }

    AmazonAdConfig Amazon;
    ::test::FakeHeaderBiddingSdk Bidding;
    std::unique_ptr<AmazonApplovinExtension> Extension;
};

TEST_F(AmazonExtensionTest, LoadsWaitForTheBidAndCarryIt) {
    StartWithBids();
    EXPECT_EQ(Bidding.AppId, "app-1");
    ASSERT_EQ(Bidding.Requests.size(), 2u);  // the rewarded and the interstitial
    EXPECT_EQ(Sdk().Loads.size(), 0u) << "the units wait for their bids";
    const auto* video = RequestFor(platform::ads::BidFormat::Video);
    ASSERT_NE(video, nullptr);
    EXPECT_EQ(video->Request.SlotId, "slot-video");
    EXPECT_EQ(video->Request.Width, 320);
    EXPECT_EQ(video->Request.Height, 480);
    video->Respond(std::make_shared<int>(7));
    EXPECT_EQ(Sdk().LoadsOf(Format::Rewarded), 1u);
    EXPECT_EQ(ParameterNames(Format::Rewarded), (std::vector<std::string>{"amazon_ad_response"}));

    // A bid error sets only the error, and the load goes on.
    RequestFor(platform::ads::BidFormat::Interstitial)->Fail(std::make_shared<platform::ads::BidError>(platform::ads::BidError{3, "no bid"}));
    EXPECT_EQ(Sdk().LoadsOf(Format::Interstitial), 1u);
    EXPECT_EQ(ParameterNames(Format::Interstitial), (std::vector<std::string>{"amazon_ad_error"}));

    // The second load of a unit asks for no bid.
    FailLoad(Format::Interstitial, "inter-unit");
    ASSERT_GT(TimeToNextLoad(Format::Interstitial), 0.0);
    EXPECT_EQ(Bidding.Requests.size(), 2u);
}

TEST_F(AmazonExtensionTest, ABidThatNeverAnswersTimesOutAndTheUnitLoadsWithoutIt) {
    Amazon.m_bidTimeoutSeconds = 3.0;
    StartWithBids();
    // Both bids time out on the same step: 3.0 s is twelve steps of 0.25 s, and quarters add up
    // exactly in a double.
    EXPECT_DOUBLE_EQ(TimeToNextLoad(Format::Rewarded), 3.0);
    EXPECT_EQ(Sdk().LoadsOf(Format::Interstitial), 1u);
    // The late answer is dropped: the load went without it.
    RequestFor(platform::ads::BidFormat::Video)->Respond(std::make_shared<int>(1));
    EXPECT_TRUE(Sdk().Parameters.empty());
    EXPECT_EQ(Sdk().LoadsOf(Format::Rewarded), 1u);
}

TEST_F(AmazonExtensionTest, WithoutAnAppIdOrSwitchedOffTheLoadsGoAtOnceWithoutBids) {
    struct Case {
        const char* Name;
        std::string AppId;
        bool Enabled;
    };
    for (const Case& c : {Case{"no app id", "", true}, Case{"switched off", "app-1", false}}) {
        SCOPED_TRACE(c.Name);
        Renew();
        Bidding = ::test::FakeHeaderBiddingSdk();
        Amazon.m_keys.AmazonPublisherServiceAppId = {c.AppId, c.AppId};
        // The switch is on while the extension is constructed, so the second case passes only if
        // the config is read again at the start.
        Amazon.m_enableAmazonAds = true;
        Extension = std::make_unique<AmazonApplovinExtension>(Amazon, Bidding, Sdk());
        // The remote switch arrives after the container was built and before the start.
        Amazon.m_enableAmazonAds = c.Enabled;
        MakeStarted(Extension.get());
        EXPECT_FALSE(Extension->IsInited());
        EXPECT_TRUE(Bidding.Requests.empty());
        EXPECT_EQ(Sdk().LoadsOf(Format::Rewarded), 1u);
        EXPECT_EQ(Sdk().LoadsOf(Format::Interstitial), 1u);
        EXPECT_TRUE(Sdk().Parameters.empty());
    }
}

TEST_F(AmazonExtensionTest, BannerBidsFollowTheAutoRefreshSwitchAndTheSize) {
    struct Case {
        const char* Name;
        bool AutoRefresh;
        int Width;
        size_t BidsForThreeLoads;
    };
    // With refresh off each of the three loads asks for a bid, with refresh on only the first
    // does, and a width of 0 asks for none. The banner still loads three times in each case.
    for (const Case& c : {Case{"refresh off", false, 320, 3}, Case{"refresh on", true, 320, 1},
                          Case{"zero width", false, 0, 0}}) {
        SCOPED_TRACE(c.Name);
        Renew();
        Bidding = ::test::FakeHeaderBiddingSdk();
        Amazon.m_bannerAutoRefresh = c.AutoRefresh;
        Amazon.m_bannerWidth = c.Width;
        StartWithBids();
        for (int i = 0; i < 3; ++i) {
            Manager->DisplayBanner();
            // Responds only if the newest request is a banner's. With refresh on, passes two and
            // three answer the one banner request again, and that adds no load.
            if (const auto* bid = RequestFor(platform::ads::BidFormat::Banner); bid && Bidding.Requests.back().Request.Format == platform::ads::BidFormat::Banner)
                Bidding.Requests.back().Respond(nullptr);
            // A failed load ends the attempt, so the next DisplayBanner starts a new load instead
            // of finding one in progress.
            Sdk().LoadFailed.Raise(Format::Banner, "banner-unit", platform::ads::AdError{});
        }
        size_t bids = 0;
        for (const auto& r : Bidding.Requests) bids += r.Request.Format == platform::ads::BidFormat::Banner;
        EXPECT_EQ(bids, c.BidsForThreeLoads);
        EXPECT_EQ(Sdk().LoadsOf(Format::Banner), 3u);
    }
}

}  // namespace
}  // namespace services::test
