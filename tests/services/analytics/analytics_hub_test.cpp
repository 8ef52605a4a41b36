// The analytics hub with its four sinks over scriptable SDKs: where events go, the
// default parameters, waiting for an SDK, consent, and the hub's place in the container.
#include "services/analytics/zantor_ads_analytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/di/container.h"
#include "platform/log/log.h"
#include "services/analytics/analytics_routes.h"
#include "services/analytics/analytics_sinks.h"
#include "services/analytics/facebook_manager.h"
#include "services/analytics/zantor_ads_installer.h"
#include "tests/support/fake_analytics_sdks.h"

namespace services {
namespace {

using core::AnalyticsEvent;
using core::AnalyticsStatus;
using core::AnalyticsType;

// The hub and its four sinks, every SDK ready unless a test says otherwise.
struct Hub {
    // A null status leaves the hub and the sinks at their own default. The social manager is
    // initialised before the sinks, so with an immediate start its SDK is already up when the sink
    // that depends on it comes.
    explicit Hub(bool remoteConfigReady = true, test::FakeSocialSdk::Start socialStart = test::FakeSocialSdk::Start::AtOnce,
                 const AnalyticsStatus* status = nullptr)
        : remoteConfig(remoteConfigReady),
          social(socialStart),
          hub(status),
          facebook(social),
          appsflyerSink(hub, attribution, status),
          facebookSink(hub, facebook, social, status),
          amplitudeSink(hub, product, nullptr, status),
          firebaseSink(hub, remoteConfig, nullptr, status) {
        facebook.Initialize();
        for (AnalyticsManager* sink : Sinks()) sink->Initialize();
    }

    // Gives the sinks in a fixed order. The pointers refer to members, so they are valid only as
    // long as this object.
    std::vector<AnalyticsManager*> Sinks() { return {&appsflyerSink, &facebookSink, &amplitudeSink, &firebaseSink}; }

    // Which SDKs received an event, as the bits of their sinks.
    int Reached() const {
        // Counts only what an SDK has received: an event still waiting in a sink leaves its bit
        // unset. The bits are 1 for Facebook, 4 for Firebase, 8 for Appsflyer and 16 for
        // Amplitude.
        int bits = 0;
        if (!attribution.Events.empty()) bits |= static_cast<int>(AnalyticsType::Appsflyer);
        if (!social.Events.empty()) bits |= static_cast<int>(AnalyticsType::Facebook);
        if (!product.Events.empty()) bits |= static_cast<int>(AnalyticsType::Amplitude);
        if (!remoteConfig.Events.empty()) bits |= static_cast<int>(AnalyticsType::Firebase);
        return bits;
    }

    // The order of these members matters. The sinks refer to the hub and to the fakes, so they are
    // declared last, built last and destroyed first.
    test::FakeAttributionSdk attribution;
    test::FakeProductAnalyticsSdk product;
    test::FakeRemoteConfigAnalytics remoteConfig;
    test::FakeSocialSdk social;
    ZantorAdsAnalytics hub;
    FacebookManager facebook;
    AppsflyerAnalyticsManager appsflyerSink;
    FacebookAnalyticsManager facebookSink;
    AmplitudeAnalyticsManager amplitudeSink;
    FirebaseAnalyticsManager firebaseSink;
};

TEST(AnalyticsRoutes, EachEventGoesToTheDestinationsOfTheHubsTable) {
    struct Case {
        std::string Name;
        AnalyticsType Expected;
    };
    const Case cases[] = {
        {"test_event", AnalyticsType::All},
        // The game's events are all product analytics, the default.
        {"game_start_level", AnalyticsType::Default},
        {"game_get_item", AnalyticsType::Amplitude},
        {"ad_rewarded_start", AnalyticsType::Amplitude},
        // Names match exactly: anything else is unknown and takes the default.
        {"no_such_event", AnalyticsType::Default},
        {"", AnalyticsType::Default},
        {"TEST_EVENT", AnalyticsType::Default},
        {"test_event ", AnalyticsType::Default},
    };
    // A hub without sinks is enough here, because the destination is looked up by name and does
    // not depend on who is registered. The static lookup and the interface must give the same
    // answer.
    ZantorAdsAnalytics hub;
    const core::IAnalytics& analytics = hub;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(AnalyticsRoutes::DestinationOf(c.Name), c.Expected);
        EXPECT_EQ(analytics.DestinationOf(c.Name), c.Expected);
    }
}

// The values services and saved settings know: Default is the product-analytics bit
// alone, All every service but the social platform.
TEST(AnalyticsRoutes, DefaultAndAllHaveTheirFixedValues) {
    EXPECT_EQ(static_cast<int>(AnalyticsType::Default), 16);
    const AnalyticsType all = AnalyticsRoutes::DestinationOf("test_event");
    // 28 is 4 + 8 + 16, that is Firebase, Appsflyer and Amplitude. The Facebook bit, 1, is not in
    // it, so an event for all four has to add it explicitly.
    EXPECT_EQ(static_cast<int>(all), 28);
    for (AnalyticsType service : {AnalyticsType::Firebase, AnalyticsType::Appsflyer, AnalyticsType::Amplitude})
        EXPECT_TRUE(HasFlag(all, service)) << static_cast<int>(service);
    EXPECT_FALSE(HasFlag(all, AnalyticsType::Facebook));
}

TEST(ZantorAdsAnalytics, EachDestinationReachesTheSinksOfItsBits) {
    struct Case {
        const char* Name;
        AnalyticsType Destination;
        int Expected;
    };
    const Case cases[] = {
        {"UA", AnalyticsType::UA, 8 | 4},
        {"All", AnalyticsType::All, 8 | 4 | 16},
        {"Default", AnalyticsType::Default, 16},
        {"Facebook", AnalyticsType::Facebook, 1},
        {"All and Facebook", AnalyticsType::All | AnalyticsType::Facebook, 29},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new hub for each case, because the fakes keep their events and an earlier case's bits
        // would otherwise still be set.
        Hub h;
        h.hub.CustomEvent(AnalyticsEvent("e").AddParameter("n", 1), c.Destination, true);
        EXPECT_EQ(h.Reached(), c.Expected);
    }
    // The default of the call is the product-analytics sink alone.
    Hub h;
    // Called through the interface on purpose: default arguments are taken from the static type,
    // so this checks the destination that callers of core::IAnalytics get.
    core::IAnalytics& analytics = h.hub;
    analytics.CustomEvent(AnalyticsEvent("e"));
    analytics.CustomEvent("f", nullptr);
    EXPECT_EQ(h.Reached(), 16);
    EXPECT_EQ(h.product.Events.size(), 2u);
}

TEST(ZantorAdsAnalytics, DefaultParametersComeFromTheFillersInOrderWhenAskedFor) {
    Hub h;
    // Only the first filler: the event gains nothing.
    h.hub.CustomEvent(AnalyticsEvent("plain"), AnalyticsType::Amplitude, true);
    ASSERT_EQ(h.product.Events.size(), 1u);
    EXPECT_TRUE(h.product.Events[0].Parameters.empty());

    int runs = 0;
    // Each filler takes a parameter set and returns the extended one, which the next filler
    // receives. The counter shows how often the chain is run.
    h.hub.ParametersFiller().push_back([&](core::AnalyticsParameters p) {
        ++runs;
        p["level"] = int64_t{3};
        return p;
    });
    h.hub.ParametersFiller().push_back([&](core::AnalyticsParameters p) {
        // Sees what the one before made.
        p["seen_level"] = p.count("level") ? std::string("yes") : std::string("no");
        return p;
    });
    const core::AnalyticsParameters given{{"coins", int64_t{5}}};
    // The last argument asks for the default parameters. Only this call runs the fillers, so runs
    // ends at 1 and the next event carries nothing but its coins.
    h.hub.CustomEvent("with", &given, AnalyticsType::Amplitude, true);
    h.hub.CustomEvent("without", &given, AnalyticsType::Amplitude, false);
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(h.product.Events.size(), 3u);
    // seen_level is "yes" only if the second filler received the first one's result. Run the other
    // way round it would be "no".
    const platform::analytics::Values with{
        {"coins", int64_t{5}}, {"level", int64_t{3}}, {"seen_level", std::string("yes")}};
    EXPECT_EQ(h.product.Events[1].Parameters, with);
    const platform::analytics::Values without{{"coins", int64_t{5}}};
    EXPECT_EQ(h.product.Events[2].Parameters, without);
}

// A default parameter the event already has used to throw at the call site (and so skip
// the screen that sent it): now the event's own value is kept, it is logged, and sent.
TEST(ZantorAdsAnalytics, ADefaultParameterTheEventHasKeepsTheEventsValueAndSends) {
    Hub h;
    h.hub.ParametersFiller().push_back([](core::AnalyticsParameters p) {
        p["level"] = int64_t{1};
        p["session"] = int64_t{9};
        return p;
    });
    platform::ScopedLogCapture capture;
    EXPECT_NO_THROW(h.hub.CustomEvent(AnalyticsEvent("level_finish").AddParameter("level", 7), AnalyticsType::Amplitude,
                                      true));
    ASSERT_EQ(h.product.Events.size(), 1u);
    // The filler offers level 1 and session 9 while the event brings level 7, so level stays 7 and
    // only session is added. The int given to AddParameter arrives as an int64_t, which is why the
    // expected values are written with that type.
    const platform::analytics::Values expected{{"level", int64_t{7}}, {"session", int64_t{9}}};
    EXPECT_EQ(h.product.Events[0].Parameters, expected);
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Warning, "already has the parameter level"), 1u);
}

TEST(ZantorAdsAnalytics, EventsWaitForTheRemoteConfigSdkAndGoOutInOrder) {
    Hub h(/*remoteConfigReady=*/false);
    // UA covers the attribution and the remote config SDK. The first receives the three events at
    // once, while the second is not ready and leaves them in its sink's waiting list.
    for (const char* name : {"a", "b", "c"}) h.hub.CustomEvent(AnalyticsEvent(name), AnalyticsType::UA, true);
    // The attribution sink never waits.
    EXPECT_EQ(h.attribution.Events.size(), 3u);
    EXPECT_TRUE(h.remoteConfig.Events.empty());
    EXPECT_EQ(h.firebaseSink.AwaitingAnalyticsEvents().size(), 3u);
    EXPECT_TRUE(h.appsflyerSink.AwaitingAnalyticsEvents().empty());

    // Becoming ready sends the waiting events first in, first out, empties the list and turns
    // collection on.
    h.remoteConfig.BecomeReady();
    EXPECT_EQ(h.remoteConfig.Names(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(h.firebaseSink.AwaitingAnalyticsEvents().empty());
    EXPECT_EQ(h.remoteConfig.Collection, true);
    h.hub.CustomEvent(AnalyticsEvent("d"), AnalyticsType::Firebase, true);
    EXPECT_EQ(h.remoteConfig.Names().back(), "d");
}

TEST(ZantorAdsAnalytics, RefusingConsentDiscardsTheWaitingEventsAndDropsNewOnes) {
    Hub h(/*remoteConfigReady=*/false);
    // "a" reaches the ready SDKs at once and waits only in the Firebase sink, so the refusal that
    // follows can take back no more than that one copy.
    h.hub.CustomEvent(AnalyticsEvent("a"), AnalyticsType::All, true);
    h.hub.OnShareAnalyticsDataValueSet(AnalyticsStatus::Disabled);
    EXPECT_TRUE(h.firebaseSink.AwaitingAnalyticsEvents().empty());
    h.hub.CustomEvent(AnalyticsEvent("b"), AnalyticsType::All, true);
    // The SDK becomes ready only after the refusal. Nothing may be sent then, and the refusal has
    // to be applied to it at that moment, which the false collection value shows.
    h.remoteConfig.BecomeReady();
    EXPECT_TRUE(h.remoteConfig.Events.empty());
    EXPECT_EQ(h.remoteConfig.Collection, false);
    EXPECT_EQ(h.product.Events.size(), 1u);  // only "a", from before the refusal
    EXPECT_TRUE(h.attribution.Anonymized);
    for (AnalyticsManager* sink : h.Sinks()) EXPECT_EQ(sink->SendStatus(), AnalyticsStatus::Disabled);
    // The product SDK stops collecting the device's facts.
    EXPECT_TRUE(h.product.Options.at("disableIPAddress"));
    // Refusing does not switch on every option: this one stays off.
    EXPECT_FALSE(h.product.Options.at("disableIDFV"));

    // Consent given again: events flow, but the anonymisation stays.
    h.hub.OnShareAnalyticsDataValueSet(AnalyticsStatus::Enabled);
    h.hub.CustomEvent(AnalyticsEvent("c"), AnalyticsType::All, true);
    // Neither "a" nor "b" comes back. Events discarded or dropped during the refusal are lost for
    // good, and only those sent after the new consent go out.
    EXPECT_EQ(h.remoteConfig.Names(), std::vector<std::string>{"c"});
    EXPECT_TRUE(h.attribution.Anonymized);
    // The product SDK's option is undone by the new consent, unlike the attribution SDK's
    // anonymisation just above.
    EXPECT_FALSE(h.product.Options.at("disableIPAddress"));
}

TEST(ZantorAdsAnalytics, AwaitingConsentSendsAtOnceWhereTheSdkIsReady) {
    const AnalyticsStatus awaiting = AnalyticsStatus::Awaiting;
    Hub h(/*remoteConfigReady=*/false, test::FakeSocialSdk::Start::AtOnce, &awaiting);
    h.hub.CustomEvent(AnalyticsEvent("a"), AnalyticsType::All | AnalyticsType::Facebook, true);
    // Consent that is still awaited holds nothing back. Only the Firebase bit, 4, is missing, and
    // the reason is its unready SDK, as the one waiting event shows.
    EXPECT_EQ(h.Reached(), 8 | 16 | 1);
    EXPECT_EQ(h.firebaseSink.AwaitingAnalyticsEvents().size(), 1u);
    EXPECT_EQ(h.social.AutoLog, true);
}

TEST(ZantorAdsAnalytics, ASinkRegisteredAfterConsentChangedTakesTheHubsStatus) {
    test::FakeProductAnalyticsSdk product;
    ZantorAdsAnalytics hub;
    hub.OnShareAnalyticsDataValueSet(AnalyticsStatus::Disabled);
    // With a null status the sink starts as Enabled, whatever the hub holds. It takes over the
    // hub's status only in Initialize, so the refusal is checked both before and after that call.
    AmplitudeAnalyticsManager late(hub, product, nullptr, nullptr);
    EXPECT_EQ(late.SendStatus(), AnalyticsStatus::Enabled);
    late.Initialize();
    EXPECT_EQ(late.SendStatus(), AnalyticsStatus::Disabled);
    // The status taken over is also passed on to the SDK, as if the sink had been there when
    // consent was refused.
    EXPECT_TRUE(product.Options.at("disableCity"));
    hub.CustomEvent(AnalyticsEvent("x"), AnalyticsType::Amplitude, true);
    EXPECT_TRUE(product.Events.empty());
    // Unregistered with its end.
    late.Dispose();
    EXPECT_TRUE(hub.Managers().empty());
}

TEST(ZantorAdsAnalytics, TheSocialSinkWaitsForItsSdkForAsLongAsItTakes) {
    {
        Hub h(true, test::FakeSocialSdk::Start::Later);
        h.hub.CustomEvent(AnalyticsEvent("a"), AnalyticsType::Facebook, true);
        h.hub.CustomEvent(AnalyticsEvent("b"), AnalyticsType::Facebook, true);
        EXPECT_TRUE(h.social.Events.empty());
        // Neither true nor false has been set yet: the sink leaves the SDK's switches alone until
        // it is up.
        EXPECT_FALSE(h.social.AutoLog.has_value());
        // A successful start sends both waiting events in order, sets the two switches from the
        // current status and activates the app once.
        h.social.FinishInit(true);
        ASSERT_EQ(h.social.Events.size(), 2u);
        EXPECT_EQ(h.social.Events[0].Name, "a");
        EXPECT_FALSE(h.social.Events[0].ValueToSum.has_value());
        EXPECT_EQ(h.social.AutoLog, true);
        EXPECT_EQ(h.social.AdvertiserId, true);
        EXPECT_EQ(h.social.Activations, 1);
        h.hub.OnShareAnalyticsDataValueSet(AnalyticsStatus::Disabled);
        EXPECT_EQ(h.social.AutoLog, false);
        EXPECT_EQ(h.social.AdvertiserId, false);
    }
    {
        // A failed start-up leaves the sink waiting, with a warning.
        Hub h(true, test::FakeSocialSdk::Start::Later);
        h.hub.CustomEvent(AnalyticsEvent("a"), AnalyticsType::Facebook, true);
        platform::ScopedLogCapture capture;
        h.social.FinishInit(false);
        EXPECT_FALSE(h.facebook.IsInitialized().Value());
        // A failed start does not lose the event, so a later attempt that works could still send
        // it.
        EXPECT_EQ(h.facebookSink.AwaitingAnalyticsEvents().size(), 1u);
        EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Warning, "Failed to initialize the social SDK"), 1u);
        // A second try starts a new initialisation, one at a time.
        h.facebook.TryInit();
        h.facebook.TryInit();
        EXPECT_EQ(h.social.Inits, 2);
        // The argument says whether the game is visible, so false means that it has been hidden.
        h.social.OnHide(false);
        EXPECT_FALSE(h.facebook.IsGameShown().Value());
    }
}

// The waiting list used to grow for good while a service never started: it keeps the
// newest events, with one warning.
TEST(ZantorAdsAnalytics, TheWaitingListOfAServiceThatNeverStartsIsBounded) {
    Hub h(true, test::FakeSocialSdk::Start::Never);
    platform::ScopedLogCapture capture;
    // Seven events more than the list can hold, so e0 to e6 are dropped and e7 is the oldest one
    // kept. The last event sent, numbered MaxAwaitingEvents + 6, is still there.
    const size_t extra = 7;
    for (size_t i = 0; i < AnalyticsManager::MaxAwaitingEvents + extra; ++i)
        h.hub.CustomEvent(AnalyticsEvent("e" + std::to_string(i)), AnalyticsType::Facebook, true);
    const auto& waiting = h.facebookSink.AwaitingAnalyticsEvents();
    ASSERT_EQ(waiting.size(), AnalyticsManager::MaxAwaitingEvents);
    EXPECT_EQ(waiting.front().Name(), "e" + std::to_string(extra));
    EXPECT_EQ(waiting.back().Name(), "e" + std::to_string(AnalyticsManager::MaxAwaitingEvents + extra - 1));
    // Seven events are dropped but there is only one warning, so a service that never starts does
    // not flood the log.
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Warning, "the oldest are dropped"), 1u);
}

// A sink whose SDK drops out in the middle of sending what waited: what could not go
// and what came in meanwhile must wait again, not be cleared with the old list.
class FlakySink final : public AnalyticsManager {
public:
    explicit FlakySink(ZantorAdsAnalytics& hub) : AnalyticsManager(hub, nullptr) {}
    core::AnalyticsType AnalyticsType() const override { return core::AnalyticsType::Firebase; }
    bool IsInitialized() const override { return Ready; }
    // Ready has to be set first, because OnInitialized sends the waiting events and they go out
    // only while IsInitialized returns true.
    void Start() {
        Ready = true;
        OnInitialized();
    }

    bool Ready = false;
    std::vector<std::string> Sent;

protected:
    // Sending "a" changes the state in the middle of the loop over the waiting events: the sink
    // stops being ready, and a new event comes in through the hub and joins the waiting list.
    // Other names are just recorded.
    void SendEvent(const std::string& name, const Parameters&) override {
        Sent.push_back(name);
        if (name == "a") {
            Ready = false;
            Hub().CustomEvent(AnalyticsEvent("meanwhile"), core::AnalyticsType::Firebase, false);
        }
    }
};

TEST(AnalyticsManager, EventsQueuedWhileTheWaitingOnesGoOutAreKept) {
    ZantorAdsAnalytics hub;
    FlakySink sink(hub);
    sink.Initialize();
    for (const char* name : {"a", "b"}) hub.CustomEvent(AnalyticsEvent(name), AnalyticsType::Firebase, false);
    // The list holds "a" and "b". "a" goes out, "meanwhile" is queued during that call, and "b"
    // can no longer be sent and goes back behind it, so the list becomes "meanwhile", "b".
    sink.Start();
    EXPECT_EQ(sink.Sent, std::vector<std::string>{"a"});
    std::vector<std::string> waiting;
    for (const auto& event : sink.AwaitingAnalyticsEvents()) waiting.push_back(event.Name());
    EXPECT_EQ(waiting, (std::vector<std::string>{"meanwhile", "b"}));
    // "a" is no longer waiting, so nothing interrupts this second run and both remaining events go
    // out once each.
    sink.Start();
    EXPECT_EQ(sink.Sent, (std::vector<std::string>{"a", "meanwhile", "b"}));
}

TEST(AnalyticsManager, SinksSendEachValueInTheFormOfTheirSdk) {
    Hub h;
    // One value of each kind, sent to all four sinks, so that the forms can be compared side by
    // side. The default parameters are switched off to keep the counts at four.
    h.hub.CustomEvent(AnalyticsEvent("e").AddParameter("i", 3).AddParameter("d", 1.5).AddParameter("b", true).AddParameter(
                          "s", "x"),
                      AnalyticsType::All | AnalyticsType::Facebook, false);
    ASSERT_EQ(h.attribution.Events.size(), 1u);
    // The attribution SDK takes only text, so numbers are written out and a bool becomes "True"
    // with a capital letter.
    const platform::analytics::TextMap texts{{"i", "3"}, {"d", "1.5"}, {"b", "True"}, {"s", "x"}};
    EXPECT_EQ(h.attribution.Events[0].Values, texts);

    ASSERT_EQ(h.remoteConfig.Events.size(), 1u);
    // Integers and doubles keep their type here, while the bool is sent as text. The list keeps
    // the order in which the parameters were added, so it can be checked by index.
    const auto& typed = h.remoteConfig.Events[0].Parameters;
    ASSERT_EQ(typed.size(), 4u);
    EXPECT_EQ(std::get<int64_t>(typed[0].Value), 3);
    EXPECT_EQ(std::get<double>(typed[1].Value), 1.5);
    EXPECT_EQ(std::get<std::string>(typed[2].Value), "True");
    EXPECT_EQ(std::get<std::string>(typed[3].Value), "x");

    ASSERT_EQ(h.product.Events.size(), 1u);
    EXPECT_EQ(h.product.Events[0].Parameters.size(), 4u);
    EXPECT_EQ(h.social.Events.size(), 1u);
}

TEST(AnalyticsManager, EventLogLinesNameTheSinkAndHideDeviceIds) {
    Hub h;
    // Opened after the hub is built, so lines logged during its start-up are not captured.
    platform::ScopedLogCapture capture;
    h.hub.CustomEvent(AnalyticsEvent("install").AddParameter("appsflyer_id", "123-abc").AddParameter("level", 2),
                      AnalyticsType::UA, false);
    // Each sink writes its own line with its name in the prefix. The values are shown quoted, the
    // number too, and the device id is replaced by asterisks.
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Debug, "[event_appsflyer] install (\"appsflyer_id\": \"***\", \"level\": \"2\")"),
              1u);
    EXPECT_EQ(capture.Sink().Count(platform::LogLevel::Debug, "[event_firebase] install"), 1u);
    // Searches the captured log at every level, so the id may not appear in the other sink's line
    // either.
    EXPECT_FALSE(capture.Sink().Contains("123-abc"));
}

TEST(FirebaseAnalyticsManager, SetsTheUserPropertiesFromItsSourceWhenReady) {
    struct Source final : IAnalyticsUserSource {
        int64_t FirstLaunchSeconds() const override { return 1700000000; }
        std::string MediaSource() const override { return "organic"; }
    } source;
    // Starts unready, so the test can tell properties set in Initialize from those set once the
    // SDK is up.
    test::FakeRemoteConfigAnalytics sdk(false);
    ZantorAdsAnalytics hub;
    FirebaseAnalyticsManager sink(hub, sdk, &source, nullptr);
    sink.Initialize();
    EXPECT_TRUE(sdk.UserProperties.empty());
    // The line that is checked below is written while the SDK becomes ready, so the capture has to
    // be open before that.
    platform::ScopedLogCapture capture;
    sdk.BecomeReady();
    // The 64-bit seconds are passed on as plain decimal text.
    EXPECT_EQ(sdk.UserProperties.at("install_dttm"), "1700000000");
    EXPECT_EQ(sdk.UserProperties.at("media_source"), "organic");
    EXPECT_TRUE(capture.Sink().Contains("Set user properties, install_dttm: 1700000000, media_source: organic"));
}

// One hub per project container: it is the container's IAnalytics, ends with it, and
// another container has its own.
TEST(ZantorAdsInstaller, TheHubLivesWithItsContainer) {
    auto install = [](platform::di::Container& c) {
        c.Bind<platform::analytics::IRemoteConfigAnalytics>().FromInstance(
            std::make_shared<test::FakeRemoteConfigAnalytics>(false));
        c.Bind<platform::analytics::IAttributionSdk>().FromInstance(std::make_shared<test::FakeAttributionSdk>());
        // Bound before the installer runs, so the check on the resolved type below shows that the
        // hub takes the place of an existing IAnalytics binding.
        c.Bind<core::IAnalytics>().To<core::ZantorAnalitycsDummy>().AsCached();
        ZantorAdsInstaller().InstallBindings(c);
        // The container is built only after all bindings are in place, and the hub and its sinks
        // can be looked up from then on.
        c.Build();
    };
    // Held by a pointer so that it can be ended in the middle of the test while the second
    // container lives on.
    auto first = std::make_unique<platform::di::Container>();
    platform::di::Container second;
    install(*first);
    install(second);
    ZantorAdsAnalytics* hub = ZantorAdsAnalytics::Instance(*first);
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(dynamic_cast<ZantorAdsAnalytics*>(&first->Resolve<core::IAnalytics>()), hub);
    EXPECT_NE(ZantorAdsAnalytics::Instance(second), hub);
    // All four sinks register, although this test binds only the remote config and the attribution
    // SDK itself.
    EXPECT_EQ(hub->Managers().size(), 4u);
    EXPECT_EQ(first->ResolveId<std::string>("appsflyer_id"), "fake-device-id");

    // The remote config fake is not ready, so the event stays in the waiting list, where it can be
    // counted separately for each container.
    first->Resolve<core::IAnalytics>().CustomEvent(AnalyticsEvent("a"), AnalyticsType::Firebase, true);
    EXPECT_EQ(first->Resolve<FirebaseAnalyticsManager>().AwaitingAnalyticsEvents().size(), 1u);
    EXPECT_TRUE(second.Resolve<FirebaseAnalyticsManager>().AwaitingAnalyticsEvents().empty());
    // The first project ends: its hub and sinks with it; the other plays on.
    first.reset();
    ZantorAdsAnalytics* other = ZantorAdsAnalytics::Instance(second);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->Managers().size(), 4u);
    other->CustomEvent(AnalyticsEvent("b"), AnalyticsType::Firebase, true);
    // The count is 1 and not 2: the second list holds just "b", and nothing moved over from the
    // container that ended.
    EXPECT_EQ(second.Resolve<FirebaseAnalyticsManager>().AwaitingAnalyticsEvents().size(), 1u);
}

}  // namespace
}  // namespace services
