#pragma once
// The banner of a level: shown when the level's squad is placed, or, when none is loaded
// then, as soon as one loads; hidden when the level ends. Waiting for a banner is the one
// subscription it holds (to IAds::EventBannerLoaded), ended by Unsubscribe or with it.

#include "platform/common/subscription.h"

namespace core {
class IAds;
}
namespace platform::di {
class Container;
}

namespace game {

class LevelBanner {
public:
    LevelBanner() = default;
    LevelBanner(const LevelBanner&) = delete;  // the banner handler points here
    LevelBanner& operator=(const LevelBanner&) = delete;

    // The ads service, optional: without it there is no banner.
    void Construct(platform::di::Container& container);

    void Show();
    // Stops waiting for a banner to load.
    void Unsubscribe();
    void Hide();

    bool IsWaiting() const { return m_waiting.IsActive(); }

private:
    core::IAds* m_ads = nullptr;
    platform::Subscription m_waiting;
};

}  // namespace game
