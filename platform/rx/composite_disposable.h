#pragma once
// A bag of subscriptions that end together (typically a view's or a model's
// lifetime). Disposing ends them in the order they were added; anything added after
// that is disposed at once.

#include <vector>

#include "platform/common/disposable.h"

namespace platform::rx {

class CompositeDisposable final : public IDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    // Dropping the bag does not end what is in it (as with any handle); call Dispose.
    ~CompositeDisposable() override = default;

    void Add(DisposablePtr item);
    // Disposes and forgets `item`; false if it is not in the bag.
    bool Remove(const DisposablePtr& item);
    // Disposes everything held so far; the bag stays usable.
    void Clear();
    // Disposes everything held and everything added later.
    void Dispose() override;

    bool IsDisposed() const { return m_disposed; }
    size_t Count() const { return m_items.size(); }

private:
    std::vector<DisposablePtr> m_items;
    bool m_disposed = false;
};

// `Subscribe(...)` chains: `AddTo(stream.Subscribe(...), bag);`
inline DisposablePtr AddTo(DisposablePtr item, CompositeDisposable& bag) {
    bag.Add(item);
    return item;
}

}  // namespace platform::rx
