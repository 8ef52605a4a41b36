/*
 * Keeps subscription handles in a list of entries, one per key, and disposes them by key or all at
 * once. Disposal can call back into the container, so the loops here hold no iterator or reference
 * into the entries while it runs.
 */
#include "core/utils/subscribers_container.h"

namespace core {

// Two empty optionals compare equal, so the default key is found like any other. The pointer is
// good only until m_entries grows.
SubscribersContainer::Entry* SubscribersContainer::Find(const std::optional<Key>& key) {
    for (auto& e : m_entries)
        if (e.K == key) return &e;
    return nullptr;
}

void SubscribersContainer::Add(platform::DisposablePtr subscription, std::optional<Key> subscriptionKey) {
    // Null handles are refused here, which lets DisposeAll call each one unchecked.
    if (!subscription) return;
    Entry* entry = Find(subscriptionKey);
    if (!entry) {
        m_entries.push_back(Entry{subscriptionKey, {}});
        entry = &m_entries.back();
    }
    entry->Handles.push_back(std::move(subscription));
}

void SubscribersContainer::DisposeAll(std::vector<platform::DisposablePtr>& handles) {
    // Taken out first: a disposal may subscribe anew under the same key.
    auto taken = std::move(handles);
    handles.clear();
    for (auto& h : taken) h->Dispose();
}

void SubscribersContainer::FreeSubscribers(std::optional<Key> subscriptionKey) {
    if (Entry* entry = Find(subscriptionKey)) DisposeAll(entry->Handles);
}

void SubscribersContainer::FreeAllSubscribers() {
    for (size_t i = 0; i < m_entries.size(); ++i) DisposeAll(m_entries[i].Handles);
    m_entries.clear();
}

bool SubscribersContainer::IsEmpty() const {
    for (const auto& e : m_entries)
        if (!e.Handles.empty()) return false;
    return true;
}

}  // namespace core
