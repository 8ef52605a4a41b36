#pragma once
// Runs the tweens of one frame scheduler. Each scheduler gets its own manager the
// first time it is asked for (TweenManager::For); the manager hooks a per-frame task
// into the scheduler, so tweens advance whenever the scheduler does (inside
// Engine::Step, or a test's own Advance calls) and nothing else has to pump them. The
// manager lives as long as its scheduler; tweens left then are dropped without
// callbacks.
//
// Per frame, tweens run in the order they were made; tweens made during the frame's
// tick first move on the next frame. Time comes from the scheduler's scaled and
// unscaled clocks.

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/rx/frame_scheduler.h"
#include "platform/tween/sequence.h"
#include "platform/tween/tween.h"
#include "platform/tween/value_tween.h"

namespace platform::tween {

class TweenManager : public std::enable_shared_from_this<TweenManager> {
public:
    explicit TweenManager(rx::FrameScheduler& scheduler);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    static TweenManager& For(rx::FrameScheduler& scheduler);
    // The manager of rx::FrameScheduler::Current(); null without a current scheduler.
    static TweenManager* Current();

    template <class T>
    std::shared_ptr<ValueTween<T>> To(typename ValueTween<T>::Getter get, typename ValueTween<T>::Setter set, T end,
                                      float duration) {
        auto t = std::make_shared<ValueTween<T>>(std::move(get), std::move(set), end, duration);
        Add(t);
        return t;
    }
    std::shared_ptr<RotationTween> ToRotation(RotationTween::Getter get, RotationTween::Setter set, glm::quat end,
                                              float duration);
    SequencePtr CreateSequence();
    // Calls fn once after `seconds` (a tween with nothing to change; Kill cancels it).
    TweenPtr DelayedCall(float seconds, Tween::Callback fn, bool unscaledTime = false);
    // Registers a tween made elsewhere (own Tween subclasses).
    void Add(TweenPtr tween);

    // Top-level tweens only (a sequence is killed as a whole). Return how many were killed.
    int KillTarget(const void* target, bool complete = false);
    int KillId(std::string_view id, bool complete = false);
    int KillId(int id, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const void* target) const;
    // Active top-level tweens.
    size_t ActiveCount() const;

private:
    template <class Match>
    int KillWhere(Match match, bool complete);
    void Tick();

    rx::FrameScheduler* m_scheduler;
    std::vector<TweenPtr> m_tweens;
    double m_lastScaled;
    double m_lastUnscaled;
};

}  // namespace platform::tween
