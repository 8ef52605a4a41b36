#include "platform/rx/composite_disposable.h"

#include <algorithm>
#include <utility>

namespace platform::rx {

void CompositeDisposable::Add(DisposablePtr item) {
    if (!item) return;
    if (m_disposed) {
        item->Dispose();
        return;
    }
    m_items.push_back(std::move(item));
}

bool CompositeDisposable::Remove(const DisposablePtr& item) {
    auto it = std::find(m_items.begin(), m_items.end(), item);
    if (it == m_items.end()) return false;
    DisposablePtr found = std::move(*it);
    m_items.erase(it);
    found->Dispose();
    return true;
}

void CompositeDisposable::Clear() {
    // Taken out first: an item may add to or clear this bag while it is disposed.
    std::vector<DisposablePtr> items = std::exchange(m_items, {});
    for (const DisposablePtr& item : items) item->Dispose();
}

void CompositeDisposable::Dispose() {
    if (m_disposed) return;
    m_disposed = true;
    Clear();
}

}  // namespace platform::rx
