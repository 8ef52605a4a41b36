#include "platform/rx/frame_scheduler.h"

#include <algorithm>

namespace platform::rx {

namespace {
FrameScheduler* g_current = nullptr;
}

FrameScheduler* FrameScheduler::Current() { return g_current; }
void FrameScheduler::SetCurrent(FrameScheduler* scheduler) { g_current = scheduler; }

FrameScheduler::~FrameScheduler() {
    if (g_current == this) g_current = nullptr;
}

double FrameScheduler::Now(Clock clock) const {
    switch (clock) {
        case Clock::Scaled: return m_scaledNow;
        case Clock::Unscaled: return m_unscaledNow;
        case Clock::Frames: return static_cast<double>(m_frame);
    }
    return 0.0;
}

FrameScheduler::TaskId FrameScheduler::Add(Clock clock, double delay, double period, Action action) {
    const TaskId id = m_nextId++;
    m_tasks.push_back(Task{id, Now(clock) + delay, period, clock, m_sequence++, std::make_shared<Action>(std::move(action))});
    return id;
}

FrameScheduler::TaskId FrameScheduler::Schedule(double delay, Action action, double period, bool unscaled) {
    return Add(unscaled ? Clock::Unscaled : Clock::Scaled, std::max(0.0, delay), period, std::move(action));
}

FrameScheduler::TaskId FrameScheduler::ScheduleFrames(int64_t delayFrames, Action action, int64_t periodFrames) {
    return Add(Clock::Frames, static_cast<double>(std::max<int64_t>(1, delayFrames)),
               static_cast<double>(std::max<int64_t>(0, periodFrames)), std::move(action));
}

void FrameScheduler::Cancel(TaskId id) {
    m_tasks.erase(std::remove_if(m_tasks.begin(), m_tasks.end(), [id](const Task& t) { return t.Id == id; }),
                  m_tasks.end());
}

bool FrameScheduler::IsScheduled(TaskId id) const {
    return std::any_of(m_tasks.begin(), m_tasks.end(), [id](const Task& t) { return t.Id == id; });
}

void FrameScheduler::Advance(double scaledDelta, double unscaledDelta) {
    m_scaledNow += scaledDelta;
    m_unscaledNow += unscaledDelta;
    ++m_frame;
    // Tasks added while running wait for the next frame; each due task runs once per
    // frame even when its period is shorter than the frame. Lateness (due minus now)
    // compares tasks on different clocks, and for tasks on one clock it is the same
    // order as their due times.
    struct Due {
        double Lateness;
        uint64_t Sequence;
        TaskId Id;
    };
    // The frame's due list keeps its room; a task that advances another scheduler (a
    // nested engine) gets a list of its own.
    thread_local std::vector<Due> kept;
    thread_local bool keptInUse = false;
    std::vector<Due> own;
    const bool useKept = !keptInUse;
    std::vector<Due>& due = useKept ? kept : own;
    due.clear();
    struct Release {
        bool Active;
        ~Release() {
            if (Active) keptInUse = false;
        }
    } release{useKept};
    keptInUse = true;
    for (const Task& t : m_tasks) {
        const double lateness = t.Due - Now(t.On);
        if (lateness <= 0.0) due.push_back(Due{lateness, t.Sequence, t.Id});
    }
    if (due.empty()) return;
    std::sort(due.begin(), due.end(), [](const Due& a, const Due& b) {
        return a.Lateness != b.Lateness ? a.Lateness < b.Lateness : a.Sequence < b.Sequence;
    });
    for (const Due& d : due) {
        auto it = std::find_if(m_tasks.begin(), m_tasks.end(), [&d](const Task& t) { return t.Id == d.Id; });
        if (it == m_tasks.end()) continue;  // cancelled by an earlier task this frame
        const std::shared_ptr<Action> run = it->Run;
        if (it->Period > 0.0) {
            it->Due += it->Period;
            const double now = Now(it->On);
            if (it->Due <= now) it->Due = now + it->Period;  // no burst after a long frame
        } else {
            m_tasks.erase(it);
        }
        if (*run) (*run)();
    }
}

}  // namespace platform::rx
