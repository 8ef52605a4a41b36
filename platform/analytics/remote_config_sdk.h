#pragma once
// The remote-configuration part of the analytics SDK: its start (dependency check), the
// device token, the analytics instance id and the installation token, and the fetch and
// activation of remote values, read by key as text. Every answer arrives on the main
// thread, from a later frame or at once.
//
// The desktop stand-in reads remote values from a JSON document of key -> text named by
// its source: a file path, or an https address (plain http only to this machine) fetched
// with the game's HTTP client. Values that are not strings are taken as their JSON text.
// Without a source it starts and fetches nothing (every key reads empty). It has no device
// token or instance id (those exist on phones only).

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform::net {
class IHttpClient;
}

namespace platform::analytics {

class IRemoteConfigSdk {
public:
    virtual ~IRemoteConfigSdk() = default;

    // available false: the SDK cannot start; status names why.
    virtual void CheckDependencies(std::function<void(bool available, const std::string& status)> onAnswer) = 0;
    // Whether this device has a device token and an analytics instance id to ask for.
    virtual bool HasDeviceIdentifiers() const = 0;
    // The token or id; none when the request faulted or was cancelled.
    virtual void RequestDeviceToken(std::function<void(std::optional<std::string>)> onAnswer) = 0;
    virtual void RequestAnalyticsInstanceId(std::function<void(std::optional<std::string>)> onAnswer) = 0;
    virtual void RequestInstallationToken(std::function<void(std::optional<std::string>)> onAnswer) = 0;
    // Fetches (no cache) and activates; fetched false when the fetch failed (the values
    // activated before stay).
    virtual void FetchAndActivate(std::function<void(bool fetched)> onDone) = 0;
    // The activated value of the key; empty for a key the SDK does not know.
    virtual std::string GetValue(const std::string& key) const = 0;
};

class DesktopRemoteConfigSdk final : public IRemoteConfigSdk {
public:
    DesktopRemoteConfigSdk(std::string source, net::IHttpClient* client, double timeoutSeconds = 5.0);
    ~DesktopRemoteConfigSdk() override;

    void CheckDependencies(std::function<void(bool, const std::string&)> onAnswer) override;
    bool HasDeviceIdentifiers() const override { return false; }
    void RequestDeviceToken(std::function<void(std::optional<std::string>)> onAnswer) override;
    void RequestAnalyticsInstanceId(std::function<void(std::optional<std::string>)> onAnswer) override;
    void RequestInstallationToken(std::function<void(std::optional<std::string>)> onAnswer) override;
    void FetchAndActivate(std::function<void(bool)> onDone) override;
    std::string GetValue(const std::string& key) const override;

    // The values of a document; none (with `why`) when it is not a JSON object.
    static std::optional<std::map<std::string, std::string>> ReadValues(const std::string& text, std::string* why);

private:
    std::string m_source;
    net::IHttpClient* m_client;
    double m_timeout;
    unsigned long long m_request = 0;
    std::map<std::string, std::string> m_values;
};

}  // namespace platform::analytics
