/*
 * Moves one tween along its timeline and decides when its callbacks fire. Tick, for top-level
 * tweens, and PlaceNested, for tweens in a sequence, both lead to GotoTotal, which turns seconds
 * after the delay into a loop number and a local time for the virtual Apply. When it returns true
 * the end is reached: a top-level tween goes through Finish and is killed, while a nested one
 * stays active so its parent can place it again. Callbacks may kill the tween midway, so m_active
 * is tested again after they run.
 */
#include "platform/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/log/log.h"
#include "platform/tween/sequence.h"

namespace platform::tween {

namespace {
// Durations are floats and the clocks doubles: ten 0.1 s frames must end a 1 s tween.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Tween& Tween::SetEase(Ease ease) {
    m_ease = ease;
    // Eased prefers a curve to the enum, so a curve left here would hide the new ease.
    m_curve = nullptr;
    return *this;
}
Tween& Tween::SetEase(EaseFunction curve) {
    m_curve = std::move(curve);
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    // Negative and NaN values both fail the comparison and become 0.
    m_delay = seconds > 0.0f ? seconds : 0.0f;
    return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
    m_loops = count < 0 ? -1 : (count == 0 ? 1 : count);
    m_loopType = type;
    return *this;
}
Tween& Tween::SetId(std::string id) {
    m_id = std::move(id);
    return *this;
}
Tween& Tween::SetId(int id) { return SetId(std::to_string(id)); }
Tween& Tween::SetTarget(const void* target) {
    m_target = target;
    return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
    m_unscaled = unscaledTime;
    return *this;
}
Tween& Tween::SetLink(const Object* object) {
    // Keeps the id, not the pointer, so LinkAlive can still ask about the object after it is
    // destroyed.
    m_link = object ? object->Id() : ObjectId{};
    return *this;
}
Tween& Tween::OnComplete(Callback fn) {
    m_onComplete = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(Callback fn) {
    m_onKill = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(Callback fn) {
    m_onUpdate = std::move(fn);
    return *this;
}
Tween& Tween::OnStepComplete(Callback fn) {
    m_onStepComplete = std::move(fn);
    return *this;
}

int Tween::EffectiveLoops() const { return (m_loops < 0 && m_parent) ? 1 : m_loops; }

double Tween::FullDuration() const {
    const int loops = EffectiveLoops();
    return loops < 0 ? -1.0 : LoopDuration() * loops;
}

bool Tween::GotoTotal(double t) {
    const auto self = shared_from_this();  // callbacks may drop the last outside pointer
    if (!m_started) {
        m_started = true;
        Startup();
    }
    const int loops = EffectiveLoops();
    const double d = LoopDuration();
    const double full = FullDuration();
    if (t < 0.0) t = 0.0;
    bool done = false;
    int loop;
    double local;
    if (d <= 0.0) {
        // Nothing to play: the end state at once.
        loop = loops < 0 ? 0 : loops - 1;
        local = 0.0;
        done = true;
        t = 0.0;
    } else if (full >= 0.0 && t >= full - kTimeEpsilon) {
        loop = loops - 1;
        local = d;
        t = full;
        done = true;
    } else {
        // With d = 1 and 4 loops, t = 2.5 gives loop 2 and local 0.5. A sum just short of a
        // boundary counts as past it: t = 0.9999999 gives loop 1, and max lifts the slightly
        // negative local to 0.
        loop = static_cast<int>(std::floor((t + kTimeEpsilon) / d));
        local = std::max(0.0, t - loop * d);
    }
    // Close loops the playhead left so sequence callbacks and step callbacks see them.
    if (loop > m_loop + 2) {
        m_completedLoops += loop - 1 - m_loop;
        m_loop = loop - 1;
    }
    while (m_loop < loop && m_active) {
        Apply(m_loop, d);
        ++m_loop;
        ++m_completedLoops;
        if (m_onStepComplete) m_onStepComplete();
    }
    while (m_loop > loop && m_active) {  // a yoyo-ing parent moving back through us
        Apply(m_loop, 0.0);
        --m_loop;
        --m_completedLoops;
    }
    // A callback above may have killed the tween, and a dead tween must not write again.
    if (!m_active) return false;
    Apply(loop, local);
    m_total = t;
    if (m_onUpdate) m_onUpdate();
    // Closing loops above stops before the last one, so that one is counted here: with 3 loops the
    // count goes from 2 to 3. The comparison keeps a second call at the end from firing the step
    // callback again.
    if (done && m_active && m_completedLoops < (loops < 0 ? 1 : loops)) {
        m_completedLoops = loops < 0 ? m_completedLoops + 1 : loops;
        if (m_onStepComplete) m_onStepComplete();
    }
    return done && m_active;
}

void Tween::PlaceNested(double t) {
    if (!m_active) return;
    if (!LinkAlive()) {
        KillInternal(true);
        return;
    }
    // Until the first play, the delay leaves the animated value untouched. Once started, a time
    // inside the delay passes on as a negative t, which GotoTotal clamps to 0, so a parent moving
    // backwards shows the start state.
    if (t < m_delay && !m_started) return;
    if (GotoTotal(t - m_delay) && !m_completeFired) {
        m_completeFired = true;
        if (m_onComplete) m_onComplete();
    }
}

void Tween::Tick(double scaledDelta, double unscaledDelta) {
    if (!m_active || m_paused || m_parent) return;
    if (!LinkAlive()) {
        KillInternal(true);
        return;
    }
    double dt = m_unscaled ? unscaledDelta : scaledDelta;
    if (!m_started) {
        m_delayElapsed += dt;
        if (m_delayElapsed < m_delay) return;
        // Time beyond the delay is played at once: with a delay of 0.5 and frames of 0.3, the
        // second frame starts the tween 0.1 in.
        dt = m_delayElapsed - m_delay;
    }
    if (GotoTotal(m_total + dt)) Finish();
}

void Tween::Finish() {
    if (!m_active) return;
    if (!m_completeFired) {
        // Set before the callback runs, so calling Complete() inside it cannot fire it twice.
        m_completeFired = true;
        if (m_onComplete) m_onComplete();
    }
    KillInternal(false);
}

void Tween::Complete() {
    if (!m_active) return;
    if (m_parent) {
        Log::Warning("Tween::Complete on a tween inside a sequence; complete the sequence instead");
        return;
    }
    if (!LinkAlive()) {
        KillInternal(true);
        return;
    }
    const auto self = shared_from_this();
    const double full = FullDuration();
    if (full >= 0.0) {
        // Any delay still left is skipped, as GotoTotal counts from after it.
        GotoTotal(full);
    } else {
        // Forever: the end of the loop it is in.
        if (!m_started) {
            m_started = true;
            Startup();
        }
        if (m_active) Apply(m_loop, LoopDuration());
    }
    Finish();
}

void Tween::Kill(bool complete) {
    if (!m_active) return;
    if (complete && !m_parent) {
        Complete();
        return;
    }
    KillInternal(false);
}

void Tween::KillInternal(bool silent) {
    if (!m_active) return;
    // OnKill may drop the last outside pointer, so the object is held until the return. Clearing
    // m_active before the callbacks makes a Kill from inside them return at once.
    const auto self = shared_from_this();
    m_active = false;
    KilledChildren(silent);
    if (!silent && m_onKill) m_onKill();
}

}  // namespace platform::tween
