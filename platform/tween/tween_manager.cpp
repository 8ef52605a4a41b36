/*
 * Keeps one tween manager for each frame scheduler and drives its tweens from the scheduler's
 * clocks. For finds or makes the manager and schedules its Tick, which measures the time since the
 * previous tick, passes it to each tween held at that moment and then drops the finished ones.
 * Factories put their tween in the same list through Add, and the kill and query calls search that
 * list, skipping dead and nested tweens that have not been swept out yet.
 */
#include "platform/tween/tween_manager.h"

#include <algorithm>

#include "platform/log/log.h"

namespace platform::tween {

namespace {

// A tween that changes nothing: delayed calls.
class IntervalTween : public Tween {
public:
    explicit IntervalTween(float duration) : Tween(duration) {}

protected:
    void Apply(int, double) override {}
};

// Both lifetimes are weak, so the registry keeps nothing alive. Scheduler is compared by address
// alone, which means something only until SchedulerLifetime expires.
struct Registration {
    rx::FrameScheduler* Scheduler;
    std::weak_ptr<const void> SchedulerLifetime;
    std::weak_ptr<TweenManager> Manager;
};

std::vector<Registration>& Registry() {
    static std::vector<Registration> registry;
    return registry;
}

}  // namespace

// Both clocks are read here so that the first Tick covers only the time since creation: made at
// 12.0 and ticked at 12.02, it passes on 0.02, not 12.02.
TweenManager::TweenManager(rx::FrameScheduler& scheduler)
    : m_scheduler(&scheduler), m_lastScaled(scheduler.ScaledNow()), m_lastUnscaled(scheduler.UnscaledNow()) {}

TweenManager& TweenManager::For(rx::FrameScheduler& scheduler) {
    auto& registry = Registry();
    // Stale entries must go before the search, since a new scheduler can land on the address of a
    // dead one and would match its entry. The entries left have a living manager, so lock() below
    // is not null.
    registry.erase(std::remove_if(registry.begin(), registry.end(),
                                  [](const Registration& r) { return r.SchedulerLifetime.expired() || r.Manager.expired(); }),
                   registry.end());
    for (const Registration& r : registry) {
        if (r.Scheduler == &scheduler) return *r.Manager.lock();
    }
    // The scheduler's task owns the manager: it goes when the scheduler does.
    auto manager = std::make_shared<TweenManager>(scheduler);
    scheduler.ScheduleFrames(1, [manager] { manager->Tick(); }, 1);
    registry.push_back(Registration{&scheduler, scheduler.Lifetime(), manager});
    return *manager;
}

TweenManager* TweenManager::Current() {
    rx::FrameScheduler* scheduler = rx::FrameScheduler::Current();
    return scheduler ? &For(*scheduler) : nullptr;
}

void TweenManager::Add(TweenPtr tween) {
    if (!tween) return;
    // A tween listed twice would advance twice per frame.
    if (std::find(m_tweens.begin(), m_tweens.end(), tween) != m_tweens.end()) return;
    m_tweens.push_back(std::move(tween));
}

std::shared_ptr<RotationTween> TweenManager::ToRotation(RotationTween::Getter get, RotationTween::Setter set,
                                                        glm::quat end, float duration) {
    auto t = std::make_shared<RotationTween>(std::move(get), std::move(set), end, duration);
    Add(t);
    return t;
}

// The sequence is registered while still empty. Fill it before the next tick: with no length and
// no delay it would finish on that tick.
SequencePtr TweenManager::CreateSequence() {
    auto s = std::make_shared<Sequence>();
    Add(s);
    return s;
}

TweenPtr TweenManager::DelayedCall(float seconds, Tween::Callback fn, bool unscaledTime) {
    auto t = std::make_shared<IntervalTween>(seconds);
    // The call is the completion callback, so Complete() or Kill(true) runs fn early, while a
    // plain Kill drops it. Zero or negative seconds run it on the next tick, not inside this
    // function.
    t->OnComplete(std::move(fn)).SetUpdate(unscaledTime);
    Add(t);
    return t;
}

void TweenManager::Tick() {
    const double scaled = m_scheduler->ScaledNow() - m_lastScaled;
    const double unscaled = m_scheduler->UnscaledNow() - m_lastUnscaled;
    m_lastScaled = m_scheduler->ScaledNow();
    m_lastUnscaled = m_scheduler->UnscaledNow();
    // Callbacks may make or kill tweens: the list only grows while it runs (the dead go
    // below), so the ones it held at the start are the first `running`, and each is held
    // while it ticks.
    const size_t running = m_tweens.size();
    for (size_t i = 0; i < running; ++i) {
        const TweenPtr t = m_tweens[i];
        t->Tick(scaled, unscaled);
    }
    // Nested tweens leave the list as well, because their sequence places them and holds them from
    // then on. Erasing waits until the loop is over so that its indexes stay valid; remove_if
    // keeps the order of the rest.
    m_tweens.erase(std::remove_if(m_tweens.begin(), m_tweens.end(),
                                  [](const TweenPtr& t) { return !t->IsActive() || t->IsNested(); }),
                   m_tweens.end());
}

template <class Match>
int TweenManager::KillWhere(Match match, bool complete) {
    // Hits are collected first because Kill runs callbacks that may add tweens and so invalidate
    // iterators into m_tweens. If killing one hit also kills a later one, the second Kill does
    // nothing, yet both are counted.
    std::vector<TweenPtr> hits;
    for (const TweenPtr& t : m_tweens) {
        if (t->IsActive() && !t->IsNested() && match(*t)) hits.push_back(t);
    }
    for (const TweenPtr& t : hits) t->Kill(complete);
    return static_cast<int>(hits.size());
}

int TweenManager::KillTarget(const void* target, bool complete) {
    // Null is the target of a tween that never had one set, so without this test it would match
    // all of those.
    if (!target) return 0;
    return KillWhere([target](const Tween& t) { return t.Target() == target; }, complete);
}

int TweenManager::KillId(std::string_view id, bool complete) {
    return KillWhere([id](const Tween& t) { return t.Id() == id; }, complete);
}

int TweenManager::KillId(int id, bool complete) { return KillId(std::to_string(id), complete); }

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const Tween&) { return true; }, complete);
}

bool TweenManager::IsTweening(const void* target) const {
    return target && std::any_of(m_tweens.begin(), m_tweens.end(), [target](const TweenPtr& t) {
               return t->IsActive() && !t->IsNested() && t->Target() == target;
           });
}

size_t TweenManager::ActiveCount() const {
    return static_cast<size_t>(std::count_if(m_tweens.begin(), m_tweens.end(), [](const TweenPtr& t) {
        return t->IsActive() && !t->IsNested();
    }));
}

}  // namespace platform::tween
