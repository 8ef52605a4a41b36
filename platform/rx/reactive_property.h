#pragma once
// ReactiveProperty: a value that tells its observers when it changes. Subscribing
// pushes the current value at once (use Skip(1) for changes only); setting an equal
// value is not a change. Code that may only watch takes IReadOnlyReactiveProperty.

#include <concepts>
#include <memory>
#include <utility>

#include "platform/rx/subject.h"

namespace platform::rx {

template <class T>
class IReadOnlyReactiveProperty : public ObservableOps<IReadOnlyReactiveProperty<T>, T> {
public:
    virtual ~IReadOnlyReactiveProperty() = default;
    virtual const T& Value() const = 0;
    // Always true: a property is born with a value (kept for the saved-data form).
    bool HasValue() const { return true; }
    virtual Stream<T> AsObservable() const = 0;
};

namespace detail {

template <class T>
class PropertyCore final : public IObservable<T>, public std::enable_shared_from_this<PropertyCore<T>> {
public:
    explicit PropertyCore(T value) : m_value(std::move(value)) {}

    DisposablePtr Subscribe(ObserverPtr<T> observer) override {
        if (m_released) return MakeDisposable(nullptr);
        const uint64_t id = m_observers.Add(observer);
        auto subscription = MakeDisposable([weak = this->weak_from_this(), id] {
            if (auto self = weak.lock()) self->m_observers.Remove(id);
        });
        // Added before the push, so a value set from inside this call reaches it too.
        const auto keepAlive = this->shared_from_this();
        const T current = m_value;
        observer->OnNext(current);
        return subscription;
    }

    const T& Value() const { return m_value; }
    void Set(T value, bool force) {
        if constexpr (std::equality_comparable<T>) {
            if (!force && m_value == value) return;
        }
        m_value = std::move(value);
        Notify();
    }
    void Notify() {
        if (m_observers.Empty()) return;
        const auto keepAlive = this->shared_from_this();
        // A copy: an observer that sets the value again must not change what the
        // remaining observers of this round see.
        const T current = m_value;
        m_observers.ForEach([&current](IObserver<T>& o) { o.OnNext(current); });
    }
    void Release() {
        m_released = true;
        m_observers.TakeAll();
    }
    bool HasObservers() const { return !m_observers.Empty(); }
    size_t ObserverCount() const { return m_observers.Count(); }

private:
    T m_value;
    ObserverList<T> m_observers;
    bool m_released = false;
};

}  // namespace detail

template <class T>
class ReactiveProperty final : public IReadOnlyReactiveProperty<T> {
public:
    ReactiveProperty() : m_core(MakeCore(T{})) {}
    explicit ReactiveProperty(T value) : m_core(MakeCore(std::move(value))) {}
    ~ReactiveProperty() override {
        if (m_core) m_core->Release();
    }

    // A copy has the same value and no observers; assigning sets the value (and
    // notifies this property's observers if it changed).
    ReactiveProperty(const ReactiveProperty& other) : m_core(MakeCore(other.Value())) {}
    ReactiveProperty& operator=(const ReactiveProperty& other) {
        if (this != &other) SetValue(other.Value());
        return *this;
    }
    // Moving hands the observers over with the value, so subscribers follow their item
    // when a vector of records grows or erases; the moved-from property is left with a
    // default value, and the observers the target had are dropped. (noexcept so that
    // vectors move rather than copy; running out of memory here ends the game anyway.)
    ReactiveProperty(ReactiveProperty&& other) noexcept : m_core(std::exchange(other.m_core, MakeCore(T{}))) {}
    ReactiveProperty& operator=(ReactiveProperty&& other) noexcept {
        if (this != &other) {
            m_core->Release();
            m_core = std::exchange(other.m_core, MakeCore(T{}));
        }
        return *this;
    }

    const T& Value() const override { return m_core->Value(); }
    void SetValue(T value) { m_core->Set(std::move(value), false); }
    void SetValueAndForceNotify(T value) { m_core->Set(std::move(value), true); }

    bool HasObservers() const { return m_core->HasObservers(); }
    size_t ObserverCount() const { return m_core->ObserverCount(); }

    Stream<T> AsObservable() const override { return Stream<T>(m_core); }

private:
    static std::shared_ptr<detail::PropertyCore<T>> MakeCore(T value) {
        return std::make_shared<detail::PropertyCore<T>>(std::move(value));
    }
    std::shared_ptr<detail::PropertyCore<T>> m_core;
};

}  // namespace platform::rx
