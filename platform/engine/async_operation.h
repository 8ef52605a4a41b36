#pragma once
// Progress of a scene load or unload that completes on a later frame. Wait for it in
// a routine with `co_await WaitUntil{[op] { return op->IsDone(); }};` or subscribe to
// Completed.

#include "platform/signal/signal.h"

namespace platform {

class AsyncOperation {
public:
    bool IsDone() const { return m_done; }
    // 0 until the work ran, then 1.
    float Progress() const { return m_done ? 1.0f : 0.0f; }
    // False when the work could not be done (its error was logged).
    bool Succeeded() const { return m_succeeded; }

    Signal<AsyncOperation&> Completed;

    void Complete(bool succeeded) {
        if (m_done) return;
        m_done = true;
        m_succeeded = succeeded;
        Completed.Raise(*this);
    }

private:
    bool m_done = false;
    bool m_succeeded = false;
};

}  // namespace platform
