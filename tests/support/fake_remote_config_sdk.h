/*
 * A request stores its callback in a member, and the matching Answer method takes it out and calls
 * it. The dependency check and the fetch do this inside the request while AnswerAtOnce is true.
 * The device token and the analytics id wait for the test whatever that switch says, and the
 * installation token is answered on the spot.
 */
#pragma once
// A remote-configuration SDK for tests: it answers the start, the identifiers and the
// fetch when the test says (or at once when told so), with the values the test set.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/analytics/remote_config_sdk.h"

namespace test {

class FakeRemoteConfigSdk final : public platform::analytics::IRemoteConfigSdk {
public:
    // Answered inside the call when set; else held until the test answers.
    bool AnswerAtOnce = true;
    bool Available = true;
    bool DeviceIdentifiers = false;
    bool FetchSucceeds = true;
    std::map<std::string, std::string> Values;
    int Fetches = 0;

    void CheckDependencies(std::function<void(bool, const std::string&)> onAnswer) override {
        // Stored first because AnswerDependencies takes the callback from the member. There is one
        // slot, so a second request before the answer replaces the first callback, which is then
        // not called.
        m_dependencies = std::move(onAnswer);
        if (AnswerAtOnce) AnswerDependencies();
    }
    bool HasDeviceIdentifiers() const override { return DeviceIdentifiers; }
    void RequestDeviceToken(std::function<void(std::optional<std::string>)> onAnswer) override {
        m_token = std::move(onAnswer);
    }
    void RequestAnalyticsInstanceId(std::function<void(std::optional<std::string>)> onAnswer) override {
        m_id = std::move(onAnswer);
    }
    void RequestInstallationToken(std::function<void(std::optional<std::string>)> onAnswer) override {
        if (onAnswer) onAnswer(std::string("installation"));
    }
    void FetchAndActivate(std::function<void(bool)> onDone) override {
        ++Fetches;
        m_fetch = std::move(onDone);
        if (AnswerAtOnce) AnswerFetch();
    }
    std::string GetValue(const std::string& key) const override {
        const auto it = m_active.find(key);
        return it == m_active.end() ? std::string() : it->second;
    }

    void AnswerDependencies() {
        // The exchange empties the slot before the call, so a repeated answer does nothing and a
        // callback can make the same request again without losing its new callback.
        if (auto answer = std::exchange(m_dependencies, nullptr)) answer(Available, Available ? "Available" : "Missing");
    }
    void AnswerFetch() {
        // GetValue reads m_active, so it is filled before the callback runs; a failed fetch keeps
        // the values of the last good one.
        if (FetchSucceeds) m_active = Values;
        if (auto answer = std::exchange(m_fetch, nullptr)) answer(FetchSucceeds);
    }
    void AnswerDeviceToken(std::optional<std::string> token) {
        if (auto answer = std::exchange(m_token, nullptr)) answer(std::move(token));
    }
    void AnswerAnalyticsId(std::optional<std::string> id) {
        if (auto answer = std::exchange(m_id, nullptr)) answer(std::move(id));
    }

private:
    std::function<void(bool, const std::string&)> m_dependencies;
    std::function<void(std::optional<std::string>)> m_token;
    std::function<void(std::optional<std::string>)> m_id;
    std::function<void(bool)> m_fetch;
    std::map<std::string, std::string> m_active;
};

}  // namespace test
