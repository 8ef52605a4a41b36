/*
 * Covers the bus work that needs no signal type: reporting unheard signals, throwing for
 * undeclared ones and ending all subscriptions.
 */
#include "platform/di/signal_bus.h"

#include "platform/log/log.h"

namespace platform::di {

void SignalBus::ReportNoSubscriber(const EntryBase& entry) {
    if (entry.Policy == SubscriberPolicy::Required) {
        Log::Error(Str("signal ", *entry.Name, " fired with no subscriber, but it requires one"));
    } else {
        Log::Warning(Str("signal ", *entry.Name, " fired with no subscriber"));
    }
}

void SignalBus::ThrowUndeclared(const std::string& name, const char* action) {
    throw SignalError(Str("di: signal ", name, " ", action, " but never declared"));
}

void SignalBus::Dispose() {
    if (m_disposed) return;
    // Set before any handler is dropped, so a call back into this bus from below finds it already
    // disposed.
    m_disposed = true;
    for (Forwarded& f : std::exchange(m_forwarded, {})) f.Unsubscribe();
    for (auto& [type, entry] : m_entries) entry->Clear();
}

}  // namespace platform::di
