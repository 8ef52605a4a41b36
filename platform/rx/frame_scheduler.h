#pragma once
// Runs delayed and repeating actions on the frame clock. The engine owns one and
// advances it once per frame, so reactive timers fire in stepped, repeatable time.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace platform::rx {

class FrameScheduler {
public:
    using Action = std::function<void()>;
    using TaskId = uint64_t;

    FrameScheduler() = default;
    ~FrameScheduler();
    // Tasks hold callbacks bound to this scheduler's clocks; copies would fire twice.
    FrameScheduler(const FrameScheduler&) = delete;
    FrameScheduler& operator=(const FrameScheduler&) = delete;

    // Runs `action` once the chosen clock has advanced by `delay` seconds (a delay of
    // 0 runs on the next Advance). `period` > 0 repeats it every `period` seconds.
    TaskId Schedule(double delay, Action action, double period = 0.0, bool unscaled = false);
    // Runs `action` after `delayFrames` calls of Advance (0 and 1 both mean the next
    // one); `periodFrames` > 0 repeats it every that many frames.
    TaskId ScheduleFrames(int64_t delayFrames, Action action, int64_t periodFrames = 0);
    void Cancel(TaskId id);
    bool IsScheduled(TaskId id) const;
    size_t Count() const { return m_tasks.size(); }

    // Advances both clocks and the frame count, then runs every task that fell due:
    // the one that has been due longest first, ties in the order they were scheduled.
    void Advance(double scaledDelta, double unscaledDelta);

    double ScaledNow() const { return m_scaledNow; }
    double UnscaledNow() const { return m_unscaledNow; }
    int64_t FrameCount() const { return m_frame; }

    // Expires when this scheduler is destroyed, so holders of a TaskId (timer
    // subscriptions) can tell whether Cancel is still safe to call.
    std::weak_ptr<const void> Lifetime() const { return m_lifetime; }

    // The scheduler of the running engine (set by the engine while it exists; a
    // scheduler that is destroyed while current unsets itself).
    static FrameScheduler* Current();
    static void SetCurrent(FrameScheduler* scheduler);

private:
    enum class Clock : uint8_t { Scaled, Unscaled, Frames };
    struct Task {
        TaskId Id;
        double Due;
        double Period;
        Clock On;
        uint64_t Sequence;
        // Shared so a repeating action keeps its own state between runs and stays alive
        // while it runs even if it cancels itself.
        std::shared_ptr<Action> Run;
    };
    TaskId Add(Clock clock, double delay, double period, Action action);
    double Now(Clock clock) const;

    std::vector<Task> m_tasks;
    TaskId m_nextId = 1;
    uint64_t m_sequence = 0;
    double m_scaledNow = 0.0;
    double m_unscaledNow = 0.0;
    int64_t m_frame = 0;
    std::shared_ptr<const void> m_lifetime = std::make_shared<int>(0);
};

}  // namespace platform::rx
