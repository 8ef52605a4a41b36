#pragma once
// One animation on the frame clock. Tweens are made by the functions in tweens.h (or
// a TweenManager), run by the manager of the frame scheduler they were made on, and
// handed out as TweenPtr; dropping the pointer does not stop a tween, Kill does.
//
// Timeline: Delay, then Loops plays of Duration each (-1 = forever). Start values are
// read when the tween first plays (after its delay, or when a sequence reaches it), so
// a tween appended after another starts from where the first one left things.
//
// Callbacks: OnUpdate after every applied frame; OnStepComplete at the end of each
// loop; OnComplete once, when the last loop ends or Complete() is called; OnKill
// once, when the tween stops for any reason other than its link dying, after
// OnComplete when both run. A tween whose link (see SetLink) is gone is killed
// silently: no callbacks, nothing more is written.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/object.h"
#include "platform/tween/ease.h"

namespace platform::tween {

// Restart jumps back to the start each loop; Yoyo plays every second loop backwards;
// Incremental starts each loop where the last one ended (value tweens; sequences
// treat it as Restart).
enum class LoopType { Restart, Yoyo, Incremental };

class Sequence;
class TweenManager;

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    // Settings. Meant to be set before the tween first plays.
    Tween& SetEase(Ease ease);
    Tween& SetEase(EaseFunction curve);
    Tween& SetDelay(float seconds);
    // count -1 loops forever; 0 and 1 both play once.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& SetId(std::string id);
    Tween& SetId(int id);  // stored as its decimal text
    Tween& SetTarget(const void* target);
    // True: runs on unscaled time, ignoring the time scale (pause menus).
    Tween& SetUpdate(bool unscaledTime);
    // The tween lives only as long as this engine object; null unlinks.
    Tween& SetLink(const Object* object);

    Tween& OnComplete(Callback fn);
    Tween& OnKill(Callback fn);
    Tween& OnUpdate(Callback fn);
    Tween& OnStepComplete(Callback fn);

    // Stops the tween where it is (or at its end when complete). Safe to call
    // repeatedly and from the tween's own callbacks. Inside a sequence only the whole
    // sequence can be completed; Kill on a nested tween only stops that tween.
    void Kill(bool complete = false);
    // Jumps to the end (of the current loop when looping forever), then completes.
    void Complete();
    void Pause() { m_paused = true; }
    void Play() { m_paused = false; }

    // Not yet completed or killed.
    bool IsActive() const { return m_active; }
    // Active and not paused (also true while waiting for its delay).
    bool IsPlaying() const { return m_active && !m_paused; }
    bool IsStarted() const { return m_started; }
    bool IsNested() const { return m_parent != nullptr; }
    // Seconds played after the delay, over all loops.
    float Elapsed() const { return static_cast<float>(m_total); }
    float Duration() const { return static_cast<float>(LoopDuration()); }
    float Delay() const { return m_delay; }
    int Loops() const { return m_loops; }
    LoopType GetLoopType() const { return m_loopType; }
    int CompletedLoops() const { return m_completedLoops; }
    const std::string& Id() const { return m_id; }
    const void* Target() const { return m_target; }
    bool UsesUnscaledTime() const { return m_unscaled; }

protected:
    explicit Tween(double duration) : m_duration(duration < 0.0 ? 0.0 : duration) {}

    // Called once, before the first Apply: read start values here.
    virtual void Startup() {}
    // Shows loop `loop` at `local` seconds into it (0..LoopDuration()); direction
    // handling for Yoyo is up to the tween (see PlaysBackwards).
    virtual void Apply(int loop, double local) = 0;
    virtual double LoopDuration() const { return m_duration; }
    virtual void KilledChildren(bool silent) { (void)silent; }

    float Eased(float t) const { return m_curve ? m_curve(t) : Evaluate(m_ease, t); }
    bool PlaysBackwards(int loop) const { return m_loopType == LoopType::Yoyo && (loop % 2) == 1; }
    bool LinkAlive() const { return m_link.Generation == 0 || detail::LookupObject(m_link) != nullptr; }

    double m_duration;

private:
    friend class Sequence;
    friend class TweenManager;

    // Loops as played: inside a sequence a forever-looping tween plays once.
    int EffectiveLoops() const;
    double FullDuration() const;  // after the delay; negative = forever
    // Moves the playhead to t seconds after the delay; true once at the end.
    bool GotoTotal(double t);
    // Places a nested tween at t seconds of its own timeline (delay included).
    void PlaceNested(double t);
    // Frame advance of a top-level tween.
    void Tick(double scaledDelta, double unscaledDelta);
    void Finish();
    void KillInternal(bool silent);

    Ease m_ease = Ease::Linear;
    EaseFunction m_curve;
    float m_delay = 0.0f;
    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    std::string m_id;
    const void* m_target = nullptr;
    bool m_unscaled = false;
    ObjectId m_link;

    Callback m_onComplete, m_onKill, m_onUpdate, m_onStepComplete;

    Sequence* m_parent = nullptr;
    bool m_active = true;
    bool m_paused = false;
    bool m_started = false;
    bool m_completeFired = false;
    double m_delayElapsed = 0.0;
    double m_total = 0.0;
    int m_loop = 0;
    int m_completedLoops = 0;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace platform::tween
