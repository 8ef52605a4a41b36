/*
 * The fakes differ mainly in how they start. The attribution fake keeps the listener from Init
 * until the test answers it, the social one finishes inside Init or waits for FinishInit, and the
 * remote config one is ready from construction or after BecomeReady. The product analytics fake
 * just records its Init. Each appends events to its own Events in call order, whether or not it
 * has started, so a test can see events sent too early.
 */
#pragma once
// Scriptable analytics SDKs for tests: each records what the game asked of it; the test
// decides when (or whether) it starts up and what the attribution service answers.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/analytics/attribution_sdk.h"
#include "platform/analytics/product_analytics_sdk.h"
#include "platform/analytics/remote_config_analytics.h"
#include "platform/analytics/social_sdk.h"

namespace test {

class FakeAttributionSdk final : public platform::analytics::IAttributionSdk {
public:
    struct Event {
        std::string Name;
        platform::analytics::TextMap Values;
    };

    void SetDebug(bool on) override { Debug = on; }
    void Init(const std::string& devKey, const std::string& appId, platform::analytics::ConversionListener listener) override {
        DevKey = devKey;
        AppId = appId;
        // A second Init replaces the listener, and later answers go to the new one only.
        Listener = std::move(listener);
    }
    void Start() override { ++Starts; }
    void SendEvent(const std::string& name, const platform::analytics::TextMap& values) override {
        Events.push_back({name, values});
    }
    void AnonymizeUser(bool on) override { Anonymized = on; }
    std::string DeviceId() const override { return Id; }
    platform::analytics::TextMap ConversionDataToDictionary(const std::string& json) const override {
        // Hands the parsing to a temporary desktop SDK, so tests get that implementation's result
        // and not a canned map.
        return platform::analytics::DesktopAttributionSdk().ConversionDataToDictionary(json);
    }
    void StartAdRevenue(bool debug) override {
        ++AdRevenueStarts;
        AdRevenueDebug = debug;
    }
    void LogAdRevenue(const platform::analytics::AdRevenue& revenue) override { Revenues.push_back(revenue); }

    // The SDK's answers, whenever the test wants them.
    void AnswerConversion(const std::string& json) {
        // With no OnSuccess set, the answer is dropped. The listener stays in place after a call,
        // so a test may answer more than once.
        if (Listener.OnSuccess) Listener.OnSuccess(json);
    }
    void FailConversion(const std::string& error) {
        if (Listener.OnFail) Listener.OnFail(error);
    }

    bool Debug = false;
    bool Anonymized = false;
    int Starts = 0;
    int AdRevenueStarts = 0;
    bool AdRevenueDebug = false;
    std::string DevKey, AppId, Id = "fake-device-id";
    platform::analytics::ConversionListener Listener;
    std::vector<Event> Events;
    std::vector<platform::analytics::AdRevenue> Revenues;
};

class FakeSocialSdk final : public platform::analytics::ISocialSdk {
public:
    // Only AtOnce changes what Init does. Later and Never both leave it pending; they differ in
    // whether the test goes on to call FinishInit.
    enum class Start { AtOnce, Later, Never };
    struct Event {
        std::string Name;
        std::optional<double> ValueToSum;
        platform::analytics::Values Parameters;
    };

    explicit FakeSocialSdk(Start start = Start::AtOnce) : m_start(start) {}

    bool IsInitialized() const override { return Initialized; }
    void Init(std::function<void()> onInit, std::function<void(bool)> onHide) override {
        ++Inits;
        m_onInit = std::move(onInit);
        OnHide = std::move(onHide);
        // Must come after the callbacks are stored, because FinishInit takes m_onInit and would
        // not find the new one otherwise.
        if (m_start == Start::AtOnce) FinishInit(true);
    }
    void ActivateApp() override { ++Activations; }
    void SetAutoLogAppEvents(bool on) override { AutoLog = on; }
    void SetAdvertiserIdCollection(bool on) override { AdvertiserId = on; }
    void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                     const platform::analytics::Values& parameters) override {
        Events.push_back({name, valueToSum, parameters});
    }

    // Ends a started initialisation (Start::Later), successfully or not.
    void FinishInit(bool ok) {
        // Set before the callback runs, so the callback can read the outcome from IsInitialized.
        // It is called after a failure too and gets no argument that tells the two apart.
        Initialized = ok;
        // The exchange empties m_onInit before the call, so each Init is answered at most once,
        // and a callback that calls Init again keeps its newly stored one. With nothing pending,
        // FinishInit only changes the flag.
        if (auto done = std::exchange(m_onInit, {})) done();
    }

    bool Initialized = false;
    int Inits = 0;
    int Activations = 0;
    // Empty until the setter is called, which lets a test tell "never set" from "set to false".
    std::optional<bool> AutoLog, AdvertiserId;
    // Public so that the test can raise the hide callback itself; empty before Init.
    std::function<void(bool)> OnHide;
    std::vector<Event> Events;

private:
    Start m_start;
    std::function<void()> m_onInit;
};

class FakeRemoteConfigAnalytics final : public platform::analytics::IRemoteConfigAnalytics {
public:
    struct Event {
        std::string Name;
        std::vector<platform::analytics::TypedParameter> Parameters;
    };

    explicit FakeRemoteConfigAnalytics(bool ready = true) : m_ready(ready) {}

    bool IsReady() const override { return m_ready; }
    void SetCollectionEnabled(bool on) override { Collection = on; }
    // Keeps one value per property, the last one set.
    void SetUserProperty(const std::string& name, const std::string& value) override { UserProperties[name] = value; }
    void LogEvent(const std::string& name, const std::vector<platform::analytics::TypedParameter>& parameters) override {
        Events.push_back({name, parameters});
    }

    void BecomeReady() {
        // The flag changes before the signal, so handlers that check IsReady see true. Each
        // further call raises the signal again.
        m_ready = true;
        Ready.Raise();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : Events) names.push_back(e.Name);
        return names;
    }

    // Empty means the game never chose, as opposed to switching collection off.
    std::optional<bool> Collection;
    std::map<std::string, std::string> UserProperties;
    std::vector<Event> Events;

private:
    bool m_ready;
};

class FakeProductAnalyticsSdk final : public platform::analytics::IProductAnalyticsSdk {
public:
    struct Event {
        std::string Name;
        platform::analytics::Values Parameters;
    };

    void SetLogging(bool on) override { Logging = on; }
    // Replaces the whole map, so options from an earlier call do not linger.
    void SetTrackingOptions(const std::map<std::string, bool>& options) override { Options = options; }
    void TrackSessionEvents(bool on) override { SessionEvents = on; }
    void Init(const std::string& endpoint, const std::string& apiKey) override {
        Endpoint = endpoint;
        Key = apiKey;
        // Tells repeated starts apart, since the endpoint and key keep only the last values.
        ++Inits;
    }
    void LogEvent(const std::string& name, const platform::analytics::Values& parameters) override {
        Events.push_back({name, parameters});
    }

    bool Logging = false;
    bool SessionEvents = false;
    int Inits = 0;
    std::string Endpoint, Key;
    std::map<std::string, bool> Options;
    std::vector<Event> Events;
};

}  // namespace test
