/*
 * Builds a timeline of child tweens and callbacks, then plays it by moving a playhead. The
 * building methods fill m_items, kept sorted by start time; m_length tracks the end and
 * m_lastAppendStart the start that Join reuses. Apply turns a loop and its local time into a
 * playhead position, and PlaceChildren places the children there and fires the callbacks crossed.
 * Building must come first: once the sequence has started, the adding methods leave it unchanged.
 */
#include "platform/tween/sequence.h"

#include <algorithm>

#include "platform/log/log.h"

namespace platform::tween {

double Sequence::Span(const Tween& t) {
    const double full = t.FullDuration();
    // A negative full duration gives no usable end, so one loop is counted instead.
    return t.Delay() + (full < 0.0 ? t.LoopDuration() : full);
}

bool Sequence::CanAdd(const TweenPtr& tween) const {
    if (IsStarted() || !IsActive()) {
        Log::Warning("Sequence: cannot add to a sequence that already played");
        return false;
    }
    if (!tween || tween.get() == this || tween->m_parent || tween->IsStarted() || !tween->IsActive()) {
        Log::Warning("Sequence: a tween can join one sequence, before it has played");
        return false;
    }
    return true;
}

void Sequence::Add(double start, TweenPtr tween) {
    tween->m_parent = this;
    m_length = std::max(m_length, start + Span(*tween));
    // upper_bound inserts after equal starts, so items at the same time run in the order added.
    const auto at = std::upper_bound(m_items.begin(), m_items.end(), start,
                                     [](double s, const Item& item) { return s < item.Start; });
    m_items.insert(at, Item{start, std::move(tween), nullptr});
}

Sequence& Sequence::Append(TweenPtr tween) {
    if (!CanAdd(tween)) return *this;
    // Recorded before Add extends m_length: after appending 2 s and then 3 s, Join starts at 2.
    m_lastAppendStart = m_length;
    Add(m_length, std::move(tween));
    return *this;
}

Sequence& Sequence::Join(TweenPtr tween) {
    if (!CanAdd(tween)) return *this;
    Add(m_lastAppendStart, std::move(tween));
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, TweenPtr tween) {
    if (!CanAdd(tween)) return *this;
    m_lastAppendStart = std::max(0.0f, atSeconds);
    Add(m_lastAppendStart, std::move(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // m_lastAppendStart stays put, so a Join after the interval still lines up with the last
    // tween.
    if (seconds > 0.0f && !IsStarted()) m_length += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (seconds <= 0.0f || IsStarted()) return *this;
    for (Item& item : m_items) item.Start += seconds;
    m_length += seconds;
    m_lastAppendStart += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback fn) { return InsertCallback(static_cast<float>(m_length), std::move(fn)); }

Sequence& Sequence::InsertCallback(float atSeconds, Callback fn) {
    if (IsStarted() || !fn) return *this;
    const double start = std::max(0.0f, atSeconds);
    // Extends the sequence so the playhead can reach a callback placed past its end.
    m_length = std::max(m_length, start);
    const auto at = std::upper_bound(m_items.begin(), m_items.end(), start,
                                     [](double s, const Item& item) { return s < item.Start; });
    m_items.insert(at, Item{start, nullptr, std::move(fn)});
    return *this;
}

void Sequence::PlaceChildren(double p, bool forward) {
    // Copy: a callback may kill us (which clears nothing here, but stay safe).
    const std::vector<Item> items = m_items;
    const auto visit = [&](const Item& item) {
        if (!IsActive()) return;
        if (item.Child) {
            item.Child->PlaceNested(p - item.Start);
            return;
        }
        // Times are float sums, the playhead a double: allow for the rounding.
        constexpr double eps = 1e-6;
        // Excludes the old position and includes the new one, so a callback at 1.0 fires on the
        // step from 0.9 to 1.1 but not on the next one.
        const bool crossed = forward ? (m_playhead < item.Start - eps && item.Start <= p + eps)
                                     : (p - eps <= item.Start && item.Start < m_playhead - eps);
        if (crossed) item.Fn();
    };
    if (forward) {
        for (const Item& item : items) visit(item);
    } else {
        // Backwards, later items are placed before earlier ones.
        for (auto it = items.rbegin(); it != items.rend(); ++it) visit(*it);
    }
}

void Sequence::Apply(int loop, double local) {
    const bool backwards = PlaysBackwards(loop);
    const double p = backwards ? m_length - local : local;
    if (loop != m_renderLoop) {
        // A yoyo loop carries on from where the last one ended, so it needs no reset.
        if (GetLoopType() != LoopType::Yoyo) {
            // Restart: put children back to their start without firing callbacks.
            for (auto it = m_items.rbegin(); it != m_items.rend(); ++it) {
                if (it->Child && it->Child->IsStarted()) it->Child->PlaceNested(0.0);
            }
            // Lies before time 0, so a callback at 0 fires again in the new loop.
            m_playhead = -1.0;
        }
        m_renderLoop = loop;
    }
    const bool forward = p >= m_playhead;
    PlaceChildren(p, forward);
    // Updated last, because PlaceChildren compares against the previous position.
    m_playhead = p;
}

void Sequence::KilledChildren(bool silent) {
    for (const Item& item : m_items) {
        // Callback items have no child.
        if (item.Child) item.Child->KillInternal(silent);
    }
}

}  // namespace platform::tween
