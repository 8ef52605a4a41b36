#pragma once
// A timeline of tweens, intervals and callbacks that plays as one tween (and loops,
// eases are ignored). Build it before it first plays:
//
//   auto seq = manager.CreateSequence();
//   seq->Append(MoveX).Join(FadeIn).AppendInterval(0.5f).AppendCallback([] { ... });
//
// Nested tweens stop ticking on their own; their delay counts as part of their
// span, forever-looping ones play once. Callbacks fire whenever the playhead passes
// their time (also backwards, in Yoyo loops); a callback at 0 fires on the first
// frame. Incremental loops behave as Restart.

#include <functional>
#include <vector>

#include "platform/tween/tween.h"

namespace platform::tween {

class Sequence : public Tween {
public:
    Sequence() : Tween(0.0) {}

    // At the end of the sequence so far.
    Sequence& Append(TweenPtr tween);
    // At the same start as the last Append / Insert (0 when none).
    Sequence& Join(TweenPtr tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback fn);
    Sequence& Insert(float atSeconds, TweenPtr tween);
    Sequence& InsertCallback(float atSeconds, Callback fn);

    size_t ItemCount() const { return m_items.size(); }

protected:
    void Apply(int loop, double local) override;
    double LoopDuration() const override { return m_length; }
    void KilledChildren(bool silent) override;

private:
    struct Item {
        double Start;
        TweenPtr Child;  // null for callbacks
        Callback Fn;
    };
    bool CanAdd(const TweenPtr& tween) const;
    void Add(double start, TweenPtr tween);
    static double Span(const Tween& t);
    void PlaceChildren(double p, bool forward);

    std::vector<Item> m_items;  // kept ordered by Start, ties in insertion order
    double m_length = 0.0;
    double m_lastAppendStart = 0.0;
    double m_playhead = -1.0;  // below 0: before the start
    int m_renderLoop = 0;
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace platform::tween
