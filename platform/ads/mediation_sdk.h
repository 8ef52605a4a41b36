#pragma once
// The ad mediation SDK as the ads adapter uses it: its start, one rewarded, one
// interstitial and one banner unit (load, readiness, show), the consent flags, local
// parameters handed to a unit's next auction, and the callbacks it reports through. Every
// callback arrives on the main thread.
//
// The desktop stand-in answers from a script: loads succeed or fail, a shown ad is
// presented by the game (a full-screen stand-in with a close button) or, without a
// presenter, closes itself, and every impression pays the scripted revenue.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/signal/signal.h"

namespace platform::ads {

enum class AdFormat { Rewarded, Interstitial, Banner, MediumRectangle };
const char* ToString(AdFormat format);

// The SDK's description of a shown ad.
struct AdInfo {
    std::string Placement;
    double Revenue = 0.0;  // US dollars
    std::string CreativeIdentifier;
    std::string NetworkName;
    std::string NetworkPlacement;
    std::string AdUnitIdentifier;
    std::string AdFormat;
    std::string RevenuePrecision;
    std::string WaterfallInfo;
};

struct AdError {
    int Code = 0;
    std::string CodeName;  // what callers are told
    std::string Message;
};

enum class BannerAnchor { TopCenter, BottomCenter };

// A value handed to a unit's next auction ("amazon_ad_response" = a bid, ...).
using LocalParameter = std::shared_ptr<const void>;

class IMediationSdk {
public:
    virtual ~IMediationSdk() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void Initialize() = 0;  // answers through SdkInitialized
    virtual bool IsInitialized() const = 0;
    virtual void SetVerboseLogging(bool on) = 0;
    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;

    virtual void LoadAd(AdFormat format, const std::string& adUnitId) = 0;
    virtual bool IsAdReady(AdFormat format, const std::string& adUnitId) const = 0;
    virtual void ShowAd(AdFormat format, const std::string& adUnitId) = 0;
    virtual void CreateBanner(const std::string& adUnitId, BannerAnchor anchor, unsigned rgba) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;
    virtual void HideBanner(const std::string& adUnitId) = 0;
    virtual void SetLocalParameter(AdFormat format, const std::string& adUnitId, const std::string& name,
                                   LocalParameter value) = 0;

    Signal<> SdkInitialized;
    Signal<AdFormat, const std::string& /*unit*/, const AdInfo&> Loaded;
    Signal<AdFormat, const std::string&, const AdError&> LoadFailed;
    Signal<AdFormat, const std::string&, const AdInfo&> Displayed;
    Signal<AdFormat, const std::string&, const AdError&, const AdInfo&> DisplayFailed;
    Signal<AdFormat, const std::string&, const AdInfo&> Hidden;
    Signal<AdFormat, const std::string&, const AdInfo&> Clicked;
    Signal<const std::string&, const AdInfo&> ReceivedReward;
    // The ad info is null when the SDK has none to give.
    Signal<AdFormat, const std::string&, const AdInfo*> RevenuePaid;
    Signal<AdFormat, const std::string& /*creative review id*/, const std::string& /*unit*/, const AdInfo*>
        AdReviewCreativeId;
};

// Shows a stand-in ad and calls `close` when the player closes it.
using AdPresenter = std::function<void(AdFormat format, std::function<void()> close)>;

// What the desktop stand-in answers.
struct MediationScript {
    bool LoadSucceeds = true;
    int FailFirstLoads = 0;         // of each unit, before LoadSucceeds applies
    double LoadSeconds = 0.5;       // on the frame clock
    double SelfCloseSeconds = 1.0;  // without a presenter
    double Revenue = 0.002;
    bool Rewards = true;
};

class DesktopMediationSdk final : public IMediationSdk {
public:
    using Script = MediationScript;

    explicit DesktopMediationSdk(Script script = {}) : m_script(script) {}
    ~DesktopMediationSdk() override;

    void SetPresenter(AdPresenter presenter) { m_presenter = std::move(presenter); }
    Script& Scripted() { return m_script; }

    void SetSdkKey(const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void Initialize() override;
    bool IsInitialized() const override { return m_initialized; }
    void SetVerboseLogging(bool) override {}
    void SetHasUserConsent(bool consent) override { m_consent = consent; }
    void SetDoNotSell(bool doNotSell) override { m_doNotSell = doNotSell; }

    void LoadAd(AdFormat format, const std::string& adUnitId) override;
    bool IsAdReady(AdFormat format, const std::string& adUnitId) const override;
    void ShowAd(AdFormat format, const std::string& adUnitId) override;
    void CreateBanner(const std::string& adUnitId, BannerAnchor anchor, unsigned rgba) override;
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    void SetLocalParameter(AdFormat, const std::string&, const std::string&, LocalParameter) override {}

private:
    void Later(double seconds, std::function<void()> action);
    AdInfo InfoFor(AdFormat format, const std::string& unit) const;
    void Close(AdFormat format, const std::string& unit);

    Script m_script;
    AdPresenter m_presenter;
    bool m_initialized = false;
    bool m_consent = false;
    bool m_doNotSell = false;
    std::map<std::string, int> m_loads;
    std::map<std::string, bool> m_ready;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};

}  // namespace platform::ads
