/*
 * Holds a start-up step open on three flags: device token, analytics id and remote configuration.
 * Execute sets those already settled and, for the rest, subscribes to the manager and starts
 * timers; these set the flags and call CheckAll, which finishes once all three are true. A fetch
 * that was already tried, or the time-out of the remote values, goes to Finish directly. Finish
 * starts the analytics sink and completes the command once.
 */
#include "services/remote/firebase_waiter.h"

#include <utility>

#include "platform/log/log.h"
#include "services/analytics/analytics_sinks.h"
#include "services/remote/firebase_config.h"
#include "services/remote/firebase_manager.h"

namespace services {

namespace {

// Calls `then` once, when the flag is (or turns) true.
platform::Subscription WhenTrue(const platform::rx::ReactiveProperty<bool>& flag, std::function<void()> then) {
    return platform::Subscription(flag.AsObservable().Subscribe([then = std::move(then)](bool value) {
        if (value) then();
    }));
}

}  // namespace

FirebaseWaiter::FirebaseWaiter(core::ActionCommand::Factory& actions, FirebaseConfig& config, FirebaseManager& manager,
                               FirebaseAnalyticsManager* analytics)
    : AbstractWaiter(actions), m_config(config), m_manager(manager), m_analytics(analytics) {}

FirebaseWaiter::~FirebaseWaiter() { Dispose(); }

// Keeps the task id so Finish and Dispose can cancel an action that captures this; without a
// current scheduler nothing is scheduled.
void FirebaseWaiter::After(double seconds, platform::rx::FrameScheduler::Action action) {
    if (m_scheduler) m_timers.push_back(m_scheduler->Schedule(seconds, std::move(action)));
}

void FirebaseWaiter::Execute() {
    m_scheduler = platform::rx::FrameScheduler::Current();
    if (m_manager.IsDeviceTokenReceived.Value()) {
        m_tokenReceived = true;
    } else {
        m_subscribers.push_back(WhenTrue(m_manager.IsDeviceTokenReceived, [this] {
            m_tokenReceived = true;
            CheckAll();
        }));
        After(WaitDeviceTokenTimeoutSec, [this] {
            // The token may have come first. On a time-out just this step's own flag is set; the
            // manager's property stays false.
            if (m_tokenReceived) return;
            platform::Log::Warning("Remote configuration: getting the device token timed out");
            m_tokenReceived = true;
            CheckAll();
        });
    }
    if (m_manager.IsAnalyticsIdReceived.Value()) {
        m_analyticsIdReceived = true;
    } else {
        m_subscribers.push_back(WhenTrue(m_manager.IsAnalyticsIdReceived, [this] {
            m_analyticsIdReceived = true;
            CheckAll();
        }));
    }
    if (!m_manager.IsRemoteConfigEnable()) {
        m_fetchConfigsCompleted = true;
    } else if (m_manager.IsFetchTried.Value()) {
        // A fetch that was tried without success is passed on as a time-out: IsFetched false gives
        // true here.
        m_manager.UpdateConfigs(!m_manager.IsFetched.Value());
        Finish();
        return;
    } else {
        m_subscribers.push_back(WhenTrue(m_manager.IsFetchTried, [this] {
            if (m_fetchConfigsCompleted || m_finished) return;
            m_manager.UpdateConfigs(!m_manager.IsFetched.Value());
            m_fetchConfigsCompleted = true;
            CheckAll();
        }));
        After(m_config.WaitRemotesTimeout, [this] {
            if (m_finished) return;
            // Ends the whole wait, even with the token or the analytics id still outstanding.
            m_manager.UpdateConfigs(true);
            Finish();
        });
    }
    CheckAll();
}

void FirebaseWaiter::CheckAll() {
    if (m_tokenReceived && m_analyticsIdReceived && m_fetchConfigsCompleted) Finish();
}

void FirebaseWaiter::Finish() {
    if (m_finished) return;
    // Set before the work below, so a nested call returns at once.
    m_finished = true;
    if (m_analytics) m_analytics->Init();
    // The subscriptions go on the next frame: this may run inside one of their callbacks.
    for (auto id : std::exchange(m_timers, {}))
        if (m_scheduler) m_scheduler->Cancel(id);
    // Added after the old ids were taken out, so Dispose can still cancel this task if the step is
    // destroyed before the next frame.
    if (m_scheduler)
        m_timers.push_back(m_scheduler->Schedule(0.0, [this] { m_subscribers.clear(); }));
    else
        m_subscribers.clear();
    Complete(true);
}

void FirebaseWaiter::Dispose() {
    if (m_scheduler)
        for (auto id : std::exchange(m_timers, {})) m_scheduler->Cancel(id);
    m_subscribers.clear();
}

}  // namespace services
