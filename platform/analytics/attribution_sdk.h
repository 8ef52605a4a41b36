#pragma once
// The attribution SDK as the game calls it: start-up with the developer key and the
// store id, event sends with text values, user anonymisation, the install's conversion
// data (answered once, later, on the main thread) and the ad-revenue connector.

#include <functional>
#include <map>
#include <string>

namespace platform::analytics {

using TextMap = std::map<std::string, std::string>;

struct ConversionListener {
    std::function<void(const std::string& json)> OnSuccess;
    std::function<void(const std::string& error)> OnFail;
};

struct AdRevenue {
    std::string NetworkName;
    std::string MediationNetwork;
    double Revenue = 0;
    std::string Currency;
    TextMap Additional;
};

class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;

    virtual void SetDebug(bool on) = 0;
    // The listener is called at most once; a listener whose owner is gone must check it.
    virtual void Init(const std::string& devKey, const std::string& appId, ConversionListener listener) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const std::string& name, const TextMap& values) = 0;
    virtual void AnonymizeUser(bool on) = 0;
    // The SDK's id of this install (empty when it has none).
    virtual std::string DeviceId() const = 0;
    // The conversion-data answer as a dictionary of texts (empty for text that is no JSON object).
    virtual TextMap ConversionDataToDictionary(const std::string& json) const = 0;

    virtual void StartAdRevenue(bool debug) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue) = 0;
};

// The desktop has no attribution service: calls are logged at debug level and no
// conversion data ever arrives. The debug switch stays off outside debug builds.
class DesktopAttributionSdk final : public IAttributionSdk {
public:
    void SetDebug(bool on) override;
    void Init(const std::string& devKey, const std::string& appId, ConversionListener listener) override;
    void Start() override;
    void SendEvent(const std::string& name, const TextMap& values) override;
    void AnonymizeUser(bool on) override { m_anonymized = on; }
    std::string DeviceId() const override { return {}; }
    TextMap ConversionDataToDictionary(const std::string& json) const override;
    void StartAdRevenue(bool debug) override;
    void LogAdRevenue(const AdRevenue& revenue) override;

    bool IsDebug() const { return m_debug; }
    bool IsAnonymized() const { return m_anonymized; }

private:
    bool m_debug = false;
    bool m_anonymized = false;
};

}  // namespace platform::analytics
