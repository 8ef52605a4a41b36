#pragma once
// Subject: a stream you push values into by hand. Values go to the observers of the
// moment; after OnCompleted or OnError it ignores everything, and late subscribers
// get the end at once.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/rx/observable.h"

namespace platform::rx {

namespace detail {

// Observers of one source, safe to change while values go out: an observer added
// during a push waits for the next one, a removed one gets nothing more.
template <class T>
class ObserverList {
public:
    uint64_t Add(ObserverPtr<T> observer) {
        const uint64_t id = m_nextId++;
        m_entries.push_back(std::make_shared<Entry>(Entry{id, std::move(observer), true}));
        return id;
    }
    void Remove(uint64_t id) {
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if ((*it)->Id == id) {
                (*it)->Active = false;
                m_entries.erase(it);
                return;
            }
        }
    }
    bool Contains(uint64_t id) const {
        for (const auto& e : m_entries)
            if (e->Id == id) return true;
        return false;
    }
    bool Empty() const { return m_entries.empty(); }
    size_t Count() const { return m_entries.size(); }

    // Calls `fn(observer)` for each observer; the snapshot keeps every observer alive
    // through its call even when the call ends the subscription.
    template <class F>
    void ForEach(F&& fn) const {
        if (m_entries.empty()) return;
        const std::vector<std::shared_ptr<Entry>> snapshot = m_entries;
        for (const auto& e : snapshot)
            if (e->Active) fn(*e->Observer);
    }
    // Detaches everyone and returns them (for a final OnCompleted/OnError).
    std::vector<ObserverPtr<T>> TakeAll() {
        std::vector<ObserverPtr<T>> out;
        for (auto& e : m_entries) {
            e->Active = false;
            out.push_back(std::move(e->Observer));
        }
        m_entries.clear();
        return out;
    }

private:
    struct Entry {
        uint64_t Id;
        ObserverPtr<T> Observer;
        bool Active;
    };
    std::vector<std::shared_ptr<Entry>> m_entries;
    uint64_t m_nextId = 1;
};

template <class T>
class SubjectCore final : public IObservable<T>, public std::enable_shared_from_this<SubjectCore<T>> {
public:
    DisposablePtr Subscribe(ObserverPtr<T> observer) override {
        if (m_released) return MakeDisposable(nullptr);
        if (m_error) {
            observer->OnError(m_error);
            return MakeDisposable(nullptr);
        }
        if (m_completed) {
            observer->OnCompleted();
            return MakeDisposable(nullptr);
        }
        const uint64_t id = m_observers.Add(std::move(observer));
        return MakeDisposable([weak = this->weak_from_this(), id] {
            if (auto self = weak.lock()) self->m_observers.Remove(id);
        });
    }

    void OnNext(const T& value) {
        if (Stopped()) return;
        const auto keepAlive = this->shared_from_this();
        m_observers.ForEach([&value](IObserver<T>& o) { o.OnNext(value); });
    }
    void OnError(std::exception_ptr error) {
        if (Stopped()) return;
        m_error = error ? error : MakeError("unknown error");
        const auto keepAlive = this->shared_from_this();
        for (const auto& o : m_observers.TakeAll()) o->OnError(m_error);
    }
    void OnCompleted() {
        if (Stopped()) return;
        m_completed = true;
        const auto keepAlive = this->shared_from_this();
        for (const auto& o : m_observers.TakeAll()) o->OnCompleted();
    }
    // The owning Subject is gone: drop the observers without calling them (this runs
    // from a destructor).
    void Release() {
        m_released = true;
        m_observers.TakeAll();
    }

    bool Stopped() const { return m_completed || m_error || m_released; }
    bool IsCompleted() const { return m_completed; }
    bool HasError() const { return m_error != nullptr; }
    bool HasObservers() const { return !m_observers.Empty(); }
    size_t ObserverCount() const { return m_observers.Count(); }

private:
    ObserverList<T> m_observers;
    std::exception_ptr m_error;
    bool m_completed = false;
    bool m_released = false;
};

}  // namespace detail

template <class T>
class Subject final : public ObservableOps<Subject<T>, T> {
public:
    Subject() = default;
    ~Subject() {
        if (m_core) m_core->Release();
    }
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    // Moving hands the observers over; the moved-from subject starts empty.
    Subject(Subject&& other) noexcept : m_core(std::exchange(other.m_core, MakeCore())) {}
    Subject& operator=(Subject&& other) noexcept {
        if (this != &other) {
            m_core->Release();
            m_core = std::exchange(other.m_core, MakeCore());
        }
        return *this;
    }

    void OnNext(const T& value) { m_core->OnNext(value); }
    void OnNext()
        requires std::is_same_v<T, Unit>
    {
        m_core->OnNext(Unit{});
    }
    void OnError(std::exception_ptr error) { m_core->OnError(std::move(error)); }
    void OnError(const std::string& message) { m_core->OnError(MakeError(message)); }
    void OnCompleted() { m_core->OnCompleted(); }

    bool HasObservers() const { return m_core->HasObservers(); }
    size_t ObserverCount() const { return m_core->ObserverCount(); }
    // True after OnCompleted or OnError.
    bool IsStopped() const { return m_core->Stopped(); }

    Stream<T> AsObservable() const { return Stream<T>(m_core); }
    // Feeds this subject from another stream. The observer holds the subject weakly,
    // so it goes quiet once the subject is destroyed.
    ObserverPtr<T> AsObserver() const {
        std::weak_ptr<detail::SubjectCore<T>> weak = m_core;
        return MakeObserver<T>(
            [weak](const T& v) {
                if (auto c = weak.lock()) c->OnNext(v);
            },
            [weak](std::exception_ptr e) {
                if (auto c = weak.lock()) c->OnError(e);
            },
            [weak] {
                if (auto c = weak.lock()) c->OnCompleted();
            });
    }

private:
    static std::shared_ptr<detail::SubjectCore<T>> MakeCore() { return std::make_shared<detail::SubjectCore<T>>(); }
    std::shared_ptr<detail::SubjectCore<T>> m_core = MakeCore();
};

}  // namespace platform::rx
