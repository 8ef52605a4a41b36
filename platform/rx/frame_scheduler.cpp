#include "platform/rx/frame_scheduler.h"

#include <algorithm>

namespace platform::rx {

namespace {
FrameScheduler* g_current = nullptr;
}

FrameScheduler* FrameScheduler::Current() { return g_current; }
void FrameScheduler::SetCurrent(FrameScheduler* scheduler) { g_current = scheduler; }

FrameScheduler::TaskId FrameScheduler::Schedule(double delay, Action action, double period, bool unscaled) {
    const TaskId id = m_nextId++;
    const double now = unscaled ? m_unscaledNow : m_scaledNow;
    m_tasks.push_back(Task{id, now + std::max(0.0, delay), period, unscaled, m_sequence++, std::move(action)});
    return id;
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
    // Tasks added while running wait for the next frame; each due task runs once per
    // frame even when its period is shorter than the frame.
    std::vector<TaskId> due;
    std::vector<std::pair<double, uint64_t>> order;
    for (const Task& t : m_tasks) {
        if (t.Due <= (t.Unscaled ? m_unscaledNow : m_scaledNow)) due.push_back(t.Id);
    }
    std::sort(due.begin(), due.end(), [this](TaskId a, TaskId b) {
        auto find = [this](TaskId id) {
            return std::find_if(m_tasks.begin(), m_tasks.end(), [id](const Task& t) { return t.Id == id; });
        };
        auto ta = find(a), tb = find(b);
        return ta->Due != tb->Due ? ta->Due < tb->Due : ta->Sequence < tb->Sequence;
    });
    for (TaskId id : due) {
        auto it = std::find_if(m_tasks.begin(), m_tasks.end(), [id](const Task& t) { return t.Id == id; });
        if (it == m_tasks.end()) continue;  // cancelled by an earlier task this frame
        Action run = it->Run;
        if (it->Period > 0.0) {
            it->Due += it->Period;
            const double now = it->Unscaled ? m_unscaledNow : m_scaledNow;
            if (it->Due <= now) it->Due = now + it->Period;  // no burst after a long frame
        } else {
            m_tasks.erase(it);
        }
        run();
    }
}

}  // namespace platform::rx
