#pragma once
// The gate in front of every rewarded video: refuses while one is requested or shown,
// when none is available, and for 0.5 s after the last one ended.

#include <functional>
#include <string>

#include "core/contracts/i_ads.h"
#include "platform/di/container.h"
#include "platform/di/inject.h"

namespace core {

class AdsStateChecker : public IAdsStateChecker {
public:
    enum class CantShowReason { None = 0, UnderShowing = 1, NotAvailable = 2, Timer = 3 };

    // The ads service injects the gate, so the gate looks the service up when asked
    // instead of taking it in its constructor.
    using Inject = platform::di::Inject<platform::di::Container>;
    explicit AdsStateChecker(platform::di::Container& container);
    // Direct use: the service and the real clock since start-up in seconds (default:
    // the running engine's).
    explicit AdsStateChecker(IAds& ads, std::function<double()> realtime = {});

    void SetIsUnderShowing(bool value) override { m_isUnderShowing = value; }
    bool IsUnderShowing() const { return m_isUnderShowing; }
    bool IsAdsAvailable(const std::string& placement) override;
    void RewardVideoCallback() override;

    // The real clock since start-up in seconds; the running engine's by default.
    void SetRealtime(std::function<double()> realtime) { m_realtime = std::move(realtime); }
    double LastShowingTime() const { return m_lastShowingTime; }
    CantShowReason GetCantShow();

    static constexpr double kPauseAfterVideo = 0.5;

protected:
    // Tells the player that no video is available; nothing here.
    virtual void ShowErrorNotAvailable() {}

private:
    IAds& Ads();
    double Now() const;

    std::function<IAds&()> m_ads;
    std::function<double()> m_realtime;
    bool m_isUnderShowing = false;
    double m_lastShowingTime = -1.0;
};

}  // namespace core
