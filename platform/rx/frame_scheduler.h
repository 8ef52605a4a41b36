#pragma once
// Runs delayed and repeating actions on the frame clock. The engine owns one and
// advances it once per frame, so reactive timers fire in stepped, repeatable time.

#include <cstdint>
#include <functional>
#include <vector>

namespace platform::rx {

class FrameScheduler {
public:
    using Action = std::function<void()>;
    using TaskId = uint64_t;

    // Runs `action` once the chosen clock has advanced by `delay` seconds (a delay of
    // 0 runs on the next Advance). `period` > 0 repeats it every `period` seconds.
    TaskId Schedule(double delay, Action action, double period = 0.0, bool unscaled = false);
    void Cancel(TaskId id);
    bool IsScheduled(TaskId id) const;
    size_t Count() const { return m_tasks.size(); }

    // Advances both clocks and runs every task that fell due, in due-time order.
    void Advance(double scaledDelta, double unscaledDelta);

    double ScaledNow() const { return m_scaledNow; }
    double UnscaledNow() const { return m_unscaledNow; }

    // The scheduler of the running engine (set by the engine while it exists).
    static FrameScheduler* Current();
    static void SetCurrent(FrameScheduler* scheduler);

private:
    struct Task {
        TaskId Id;
        double Due;
        double Period;
        bool Unscaled;
        uint64_t Sequence;
        Action Run;
    };
    std::vector<Task> m_tasks;
    TaskId m_nextId = 1;
    uint64_t m_sequence = 0;
    double m_scaledNow = 0.0;
    double m_unscaledNow = 0.0;
};

}  // namespace platform::rx
